// Drawing a recruit's traits (scripted and seeded draws), the start gold, and the confirmation through
// the shipped book: the adventurer it brings in and the record it saves.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/AccountManager.h"
#include "core/SaveManager.h"
#include "engine/core/Random.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "player/PlayerSkin.h"
#include "traits/CharacterSkinCreator.h"
#include "traits/PointsManager.h"
#include "traits/TraitsGenerator.h"
#include "traits/TraitsStageControll.h"
#include "TraitsWorld.h"

namespace traitstest {
namespace {

// A generator over six small lists made here: list "P6" holds P6a, P6b, P6c, each trait a group of its own.
class Drawing : public TraitsWorld {
  protected:
    void SetUp() override {
        TraitsWorld::SetUp();
        generator = engine::GameObject::Create("Recruitment")->AddComponent<TraitsGenerator>();
        int group = 20;
        for (auto [name, list] : std::vector<std::pair<std::string, std::vector<Trait*>*>>{
                 {"P6", &generator->P_Traits_6}, {"P4", &generator->P_Traits_4}, {"P2", &generator->P_Traits_2},
                 {"N6", &generator->N_Traits_6}, {"N4", &generator->N_Traits_4}, {"N2", &generator->N_Traits_2}}) {
            for (const char* suffix : {"a", "b", "c"}) list->push_back(Make(name + suffix, group++));
        }
    }
    Trait* Make(const std::string& name, int group) {
        auto t = std::make_unique<Trait>();
        t->_name = name;
        t->ID = 1000 + group;
        t->Type = static_cast<Trait::TraitType>(group);
        owned.push_back(std::move(t));
        return owned.back().get();
    }
    std::string Drawn() const {
        std::string out;
        for (const Trait* t : generator->OutcomeTraits) out += (out.empty() ? "" : " ") + (t ? t->_name : "-");
        return out;
    }
    std::vector<std::unique_ptr<Trait>> owned;
    TraitsGenerator* generator = nullptr;
};

TEST_F(Drawing, ListsOrdersAndRestartFollowTheScriptedDraws) {
    struct Case {
        int level;
        std::vector<double> draws;  // even list choices, r, trait, s, trait, trait
        const char* drawn;
    };
    const std::vector<Case> cases = {
        {1, {0, 0, 0, 0, 0}, "N6a N4a P2a"},         // r 0, s 0: lists 1, 2, 3
        {1, {0, 1, 1, 2, 0}, "N6b P2c N4a"},         // r 0, s 1: 1, 3, 2
        {1, {2, 1, 0, 0, 2}, "P2b N4a N6c"},         // r 2, s 0: 3, 2, 1
        {1, {2, 0, 1, 1, 1}, "P2a N6b N4b"},         // r 2, s 1: 3, 1, 2
        {2, {1, 0, 0, 0, 0, 0}, "N6a P4a P2a"},      // list 2 is P4 on a 1
        {2, {0, 0, 0, 0, 0, 0}, "N6a N4a P2a"},
        {3, {0, 1, 1, 0, 0, 0, 0, 0}, "P6a N4a N2a"},
        {3, {1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0}, "P2a P4a P6a"},  // r 1 twice: lists chosen anew
        {4, {1, 2, 0, 1, 0, 0}, "N2a N6a P4a"},
        {4, {0, 0, 2, 0, 1, 0}, "P6c P4b N2a"},
        {5, {0, 0, 0, 0, 0, 0}, "P6a N4a P2a"},
        {5, {1, 2, 1, 0, 1, 1}, "P2b P4b P6b"},
    };
    for (const Case& c : cases) {
        for (double d : c.draws) hw->random().Push(d);
        generator->DrawTraits(c.level);
        EXPECT_EQ(Drawn(), c.drawn) << "level " << c.level;
        EXPECT_EQ(hw->random().Remaining(), 0u) << "level " << c.level;
        EXPECT_EQ(hw->random().Overdrawn(), 0) << "level " << c.level;
    }
}

TEST_F(Drawing, LevelsOutsideOneToFiveDrawNothingButTheScreenRecruitsThemAsScum) {
    for (int level : {0, 6, -3}) {
        generator->DrawTraits(level);
        EXPECT_TRUE(generator->OutcomeTraits.empty()) << level;
    }
    auto* account = engine::GameObject::Create("Account")->AddComponent<AccountManager>();
    hw->Step();
    for (int level : {0, 6}) {
        account->SetMasterLevel(level);
        auto* screen = engine::GameObject::Create("Screen")->AddComponent<TraitsGenerator>();
        screen->N_Traits_6 = generator->N_Traits_6;
        screen->N_Traits_4 = generator->N_Traits_4;
        screen->P_Traits_2 = generator->P_Traits_2;
        hw->log().Clear();
        screen->EnsureDrawn();
        EXPECT_TRUE(hw->log().Contains("Master level " + std::to_string(level) + " is outside 1 to 5"));
        EXPECT_EQ(screen->Level, TraitsGenerator::RenownLevel::Scum);
        ASSERT_EQ(screen->OutcomeTraits.size(), 3u);
        EXPECT_EQ(screen->StartGold(static_cast<int>(screen->Level)), 100);
    }
}

TEST_F(Drawing, StartGoldByLevel) {
    const std::map<int, int> gold = {{0, 100}, {1, 100}, {2, 240}, {3, 400}, {4, 600}, {5, 850}, {6, 100}};
    for (auto [level, expected] : gold) EXPECT_EQ(generator->StartGold(level), expected) << level;
}

TEST_F(Drawing, ATakenGroupDrawsAgainThenFallsBackOnAFreeTraitAndOnlyAListWithNoneLogs) {
    // N6 holds one group-7 trait; N4 holds two of group 7 and one free.
    Trait* taken = Make("N6x", 7);
    Trait* same1 = Make("N4x", 7);
    Trait* same2 = Make("N4y", 7);
    Trait* free = Make("N4z", 8);
    generator->N_Traits_6 = {taken};
    generator->N_Traits_4 = {same1, same2, free};
    // r 0, N6x, s 0, then N4's first draw and ten more all land on taken traits, then the free one.
    std::vector<double> draws = {0, 0, 0};
    for (int i = 0; i < 11; ++i) draws.push_back(i % 2);
    draws.push_back(0);  // among the free ones: N4z
    draws.push_back(0);  // P2a
    for (double d : draws) hw->random().Push(d);
    generator->DrawTraits(1);
    EXPECT_EQ(Drawn(), "N6x N4z P2a");
    EXPECT_FALSE(hw->log().Contains("Could not find appropriate Trait"));
    EXPECT_EQ(hw->random().Remaining(), 0u);

    // A retry that finds a free trait before the tenth extra draw stops there.
    hw->random().Push({0, 0, 0, 0, 1, 2, 0});
    generator->DrawTraits(1);
    EXPECT_EQ(Drawn(), "N6x N4z P2a");
    EXPECT_EQ(hw->random().Remaining(), 0u);

    // No free trait at all: the last drawn stays, with the message.
    generator->N_Traits_4 = {same1, same2};
    draws = {0, 0, 0};
    for (int i = 0; i < 11; ++i) draws.push_back(1);
    draws.push_back(0);
    for (double d : draws) hw->random().Push(d);
    generator->DrawTraits(1);
    EXPECT_EQ(Drawn(), "N6x N4y P2a");
    EXPECT_TRUE(hw->log().Contains("Could not find appropriate Trait"));
}

// The shipped book's lists, drawn many times with the seeded generator.
class ShippedLists : public TraitsWorld {
  protected:
    void SetUp() override {
        TraitsWorld::SetUp();
        book = Make("traits/RecruitBook");
        generator = book->GetComponent<TraitsGenerator>();
        hw->Step();
    }
    // 6, 4 or 2: the tier of the list a trait comes from, and whether it is a favourable one.
    std::pair<int, bool> Tier(const Trait* t) const {
        const std::array<std::pair<const std::vector<Trait*>*, std::pair<int, bool>>, 6> lists = {{
            {&generator->P_Traits_6, {6, true}}, {&generator->P_Traits_4, {4, true}}, {&generator->P_Traits_2, {2, true}},
            {&generator->N_Traits_6, {6, false}}, {&generator->N_Traits_4, {4, false}}, {&generator->N_Traits_2, {2, false}}}};
        for (const auto& [list, tier] : lists)
            if (std::find(list->begin(), list->end(), t) != list->end()) return tier;
        return {0, false};
    }
    engine::GameObject* book = nullptr;
    TraitsGenerator* generator = nullptr;
};

TEST_F(ShippedLists, EveryTraitIsInOneListAndEachListHoldsFiveOfThreeGroups) {
    std::map<const Trait*, int> seen;
    for (const auto* list : {&generator->P_Traits_6, &generator->P_Traits_4, &generator->P_Traits_2,
                             &generator->N_Traits_6, &generator->N_Traits_4, &generator->N_Traits_2}) {
        std::set<Trait::TraitType> groups;
        for (const Trait* t : *list) {
            ++seen[t];
            groups.insert(t->Type);
        }
        EXPECT_GE(list->size(), 5u);
        EXPECT_GE(groups.size(), 3u);
    }
    EXPECT_EQ(seen.size(), database->allTraits.size());
    for (const Trait* t : database->allTraits) EXPECT_EQ(seen[t], 1) << t->_name;
}

TEST_F(ShippedLists, TenThousandRecruitsPerLevelFallEvenlyOnTheFourOrdersWithDistinctGroups) {
    engine::Random::InitState(20261231);
    const int n = 10000;
    // The favourable side each tier must (1) or may (-1) come from, or never (0), per level.
    const std::map<int, std::array<int, 3>> sides = {
        {1, {0, 0, 1}}, {2, {0, -1, 1}}, {3, {-1, -1, -1}}, {4, {-1, 1, 0}}, {5, {1, -1, 1}}};
    for (const auto& [level, side] : sides) {
        std::map<std::string, int> orders;
        for (int i = 0; i < n; ++i) {
            generator->DrawTraits(level);
            ASSERT_EQ(generator->OutcomeTraits.size(), 3u);
            std::string order;
            std::set<Trait::TraitType> groups;
            for (const Trait* t : generator->OutcomeTraits) {
                const auto [tier, favourable] = Tier(t);
                order += std::to_string(tier);
                groups.insert(t->Type);
                const int wanted = side[tier == 6 ? 0 : tier == 4 ? 1 : 2];
                if (wanted >= 0) {
                    ASSERT_EQ(favourable, wanted == 1) << "level " << level << " " << t->_name;
                }
            }
            ASSERT_EQ(groups.size(), 3u) << "level " << level;
            ASSERT_NE(order[0], '4') << "the first trait never comes from list 2";
            ++orders[order];
        }
        ASSERT_EQ(orders.size(), 4u) << "level " << level;
        for (const char* o : {"642", "624", "246", "264"})
            EXPECT_NEAR(orders[o] / static_cast<double>(n), 0.25, 0.02) << "level " << level << " order " << o;
    }
}

// The confirmation through the shipped book and player interface.
class Confirmation : public ShippedLists {
  protected:
    void SetUp() override {
        // The book's interface is its own: without the fixture's inventory screen in the way.
        ShippedLists::SetUp();
        engine::DestroyImmediate(&manager->gameObject());
        engine::DestroyImmediate(adventurer);
        adventurer = nullptr;
        CharacterManager::Instance = nullptr;
        account = engine::GameObject::Create("Account")->AddComponent<AccountManager>();
        ui = Make("traits/PlayerInterface");
        ui->SetActive(false);
        generator->Interface = ui;
        hw->Step();
    }
    std::vector<PlayerStat*> Adventurers() {
        std::vector<PlayerStat*> out;
        for (engine::GameObject* go : engine::World::Current()->FindGameObjectsWithTag("Player"))
            if (auto* s = go->GetComponent<PlayerStat>(); s && !go->IsDestroying()) out.push_back(s);
        return out;
    }
    AccountManager* account = nullptr;
    engine::GameObject* ui = nullptr;
};

TEST_F(Confirmation, OnePressBringsOneAdventurerWithGoldTraitsPointsSkinNameAndASavedRecord) {
    auto* stages = book->GetComponent<TraitsStageControll>();
    stages->TurnOFFStage1();
    stages->TurnONStage2();
    hw->Step();
    // Level 2 start gold, and a loan on top of it.
    generator->Level = TraitsGenerator::RenownLevel::MurderHobo;
    generator->OutcomeTraits = {T("Loan"), T("Tough"), T("Lame")};
    PointsManager* points = generator->pointsManager.Get();
    points->IncrementStrength();
    points->IncrementStrength();
    points->IncrementIntelligence();
    stages->TurnOFFStage2();
    stages->TurnONStage3();
    hw->Step();
    generator->skinCreator->NextSkin();
    generator->_currentName->SetText("Rowena of the Hollow, called the Brave");  // cut at 20 characters
    generator->CloseMenu();
    generator->CloseMenu();
    hw->StepSeconds(0.5f);

    const auto adventurers = Adventurers();
    ASSERT_EQ(adventurers.size(), 1u);
    PlayerStat* recruit = adventurers[0];
    EXPECT_EQ(recruit->CharacterName(), "Rowena of the Hollow");
    const auto* holder = dynamic_cast<TraitHolder*>(recruit->PlayerTraits.get());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Traits, (std::vector<Trait*>{T("Loan"), T("Tough"), T("Lame")}));
    ASSERT_TRUE(CharacterManager::Instance);
    EXPECT_EQ(CharacterManager::Instance->Inventory()->Gold, 340);
    EXPECT_FLOAT_EQ(recruit->Strength.GetBaseValue(), 2.0f);
    EXPECT_FLOAT_EQ(recruit->Agility.GetBaseValue(), 0.0f);
    EXPECT_FLOAT_EQ(recruit->Intelligence.GetBaseValue(), 1.0f);
    EXPECT_EQ(recruit->StatPoints(), 0);
    EXPECT_FLOAT_EQ(recruit->Strength.MaxHealth.Value(), 30.0f);  // (6 * 2 + 8) * 1.5
    EXPECT_FLOAT_EQ(recruit->CurrentHealth(), recruit->Strength.MaxHealth.Value());
    EXPECT_FLOAT_EQ(recruit->gameObject().GetComponent<PlayerMovement>()->GetCurentMovementSpeed(), 2.5f);
    EXPECT_EQ(recruit->gameObject().GetComponent<PlayerSkin>()->GetID(), 1);
    EXPECT_TRUE(ui->activeSelf());
    EXPECT_FALSE(book->activeSelf());
    EXPECT_TRUE(hw->log().Contains("Adventurer Rowena of the Hollow: traits Loan, Tough, Lame; gold 340; "
                                   "Strength 2, Agility 0, Intelligence 1"));

    const auto saved = SaveManager::LoadPlayer();
    ASSERT_TRUE(saved.record) << saved.error;
    EXPECT_EQ(saved.record->traitsData, (std::vector<int32_t>{T("Loan")->ID, T("Tough")->ID, T("Lame")->ID}));
    EXPECT_EQ(saved.record->statsData, (std::vector<float>{2.0f, 0.0f, 1.0f}));
    EXPECT_EQ(saved.record->statPoints, 0);
    EXPECT_EQ(saved.record->gold, 340);
    EXPECT_EQ(saved.record->avatarName, "Rowena of the Hollow");
    EXPECT_EQ(saved.record->avatarSkinID, 1);
    EXPECT_EQ(saved.record->gameObjectName, "Adventurer(Clone)");
    EXPECT_TRUE(SaveManager::AccountFileExists());
}

TEST_F(Confirmation, AnEmptyNameTakesTheSuggestedOne) {
    const std::string suggested = generator->SuggestedName();
    EXPECT_FALSE(suggested.empty());
    EXPECT_EQ(generator->_currentName->text(), suggested);
    generator->_currentName->SetText("   ");
    generator->CloseMenu();
    hw->StepSeconds(0.5f);
    ASSERT_EQ(Adventurers().size(), 1u);
    EXPECT_EQ(Adventurers()[0]->CharacterName(), suggested);
}

TEST_F(Confirmation, TheSkinPickerPagesRoundBothWays) {
    CharacterSkinCreator* skins = generator->skinCreator.Get();
    const int count = skins->SkinCount();
    ASSERT_GT(count, 1);
    skins->PrevSkin();
    EXPECT_EQ(skins->GetSkinID(), count - 1);
    skins->NextSkin();
    EXPECT_EQ(skins->GetSkinID(), 0);
    for (int i = 0; i < count; ++i) skins->NextSkin();
    EXPECT_EQ(skins->GetSkinID(), 0);
}

}  // namespace
}  // namespace traitstest
