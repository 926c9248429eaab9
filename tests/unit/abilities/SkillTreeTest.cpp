// Learning in the trees, the node states, switching trees, the quick bar's drag rules and cooldowns,
// restoring a record, and the same moves by keys.
#include <map>
#include <string>
#include <vector>

#include "SkillWindowWorld.h"
#include "abilities/BookButton.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "items/AbilityRecordLink.h"
#include "items/ItemsDatabase.h"

using namespace abilitytest;

namespace {

// Locked, available or learned, as the node shows it.
std::string State(const AbilitySlot& n) {
    if (!n._image) return "no icon";
    const bool outline = n._outline && n._outline->enabled();
    const engine::Color c = n._image->color;
    if (n.IsUpgraded()) return c.r == 1 && !outline ? "learned" : "learned?";
    if (!n.IsLocked()) return c.r == 0.5f && outline ? "available" : "available?";
    return c.r == 0.5f && !outline ? "locked" : "locked?";
}

// An ability that cannot be cast.
class Passive : public Ability {
  public:
    Passive() {
        ID = 999;
        abilityName = "Passive";
    }
};

}  // namespace

TEST(SkillTree, ANewAdventurerSeesOnlyTheRootsAvailable) {
    SkillWindowWorld w;
    EXPECT_EQ(w.Counter(), "3");
    EXPECT_EQ(w.manager->ShownTree(), SkillTreeType::Fire);
    for (SkillTree* tree : w.manager->SkillTrees()) {
        w.manager->OnTreeChanged(tree->Type());
        w.Steps(1);
        for (AbilitySlot* node : tree->Nodes())
            EXPECT_EQ(State(*node), node == tree->FirstAbility() ? "available" : "locked") << node->gameObject().name;
    }
}

// With one point: the root learned, 0 left, its children available but not learnable; a second press of
// the learn button spends nothing.
TEST(SkillTree, LearningSpendsOnePointAndOpensTheChildren) {
    SkillWindowWorld w(1);
    AbilitySlot* root = w.Node("FireBall");
    w.Click(root);
    EXPECT_TRUE(w.LearnUsable());
    w.Learn();
    EXPECT_EQ(State(*root), "learned");
    EXPECT_EQ(w.player->stats->SkillPoints(), 0);
    EXPECT_EQ(w.Counter(), "0");
    EXPECT_FALSE(w.LearnUsable());
    w.Learn();
    EXPECT_EQ(w.player->stats->SkillPoints(), 0);
    EXPECT_EQ(w.manager->GetUnlockedAbilities().size(), 1u);
    for (const char* child : {"FireShield", "FireTrap"}) {
        EXPECT_EQ(State(*w.Node(child)), "available") << child;
        w.Click(w.Node(child));
        EXPECT_FALSE(w.LearnUsable()) << "no point left for " << child;
    }
    EXPECT_EQ(State(*w.Node("BlazingShield")), "locked");
}

TEST(SkillTree, UnlockAbilityRefusesLockedLearnedAndPointlessNodes) {
    struct Case {
        const char* node;
        int points;
        bool learnRootFirst;
        bool learned;
    };
    for (const Case& c : {Case{"FireShield", 2, false, false}, Case{"FireBall", 2, true, false},
                          Case{"FireBall", 0, false, false}, Case{"FireShield", 2, true, true}}) {
        SkillWindowWorld w(c.points);
        if (c.learnRootFirst) {
            ASSERT_TRUE(w.manager->UnlockAbility(w.Node("FireBall")));
        }
        const int before = w.player->stats->SkillPoints();
        EXPECT_EQ(w.manager->UnlockAbility(w.Node(c.node)), c.learned) << c.node << " with " << c.points;
        EXPECT_EQ(w.player->stats->SkillPoints(), before - (c.learned ? 1 : 0));
        EXPECT_EQ(w.manager->UnlockAbility(w.Quick(0)), false) << "a quick slot never learns";
    }
}

TEST(SkillTree, SwitchingShowsOneTreeAndRecoloursTheTabs) {
    SkillWindowWorld w;
    for (SkillTreeType type : {SkillTreeType::Rober, SkillTreeType::Berserk, SkillTreeType::Fire}) {
        w.manager->OnTreeChanged(type);
        for (SkillTree* tree : w.manager->SkillTrees())
            EXPECT_EQ(tree->gameObject().activeSelf(), tree->Type() == type);
        for (BookButton* tab : w.canvas->GetComponentsInChildren<BookButton>(true))
            EXPECT_EQ(tab->sprite->color.r, tab->_treeType == type ? 1.0f : 0.5f);
    }
}

TEST(SkillTree, ARestoredDeepNodeLearnsItsWholePathAndTheStartUpWaits) {
    SkillWindowWorld w(0, false);
    ItemsDatabase* catalogue = ItemsDatabase::Instance.Get();
    ASSERT_NE(catalogue, nullptr);
    // The record arrives with the adventurer; the trees follow at 0.3 s.
    AbilityRecordLink::Current()->LoadAbilities({313, 424242, 313, 305}, {305, 305, 777, 9});
    EXPECT_FALSE(w.Node("VenomousStab")->IsUpgraded()) << "not before the start-up";
    w.Seconds(0.35f);
    for (const char* n : {"Dash", "PoisonedStab", "VenomousStab", "FireBall", "FireTrap", "InfernoTrap"})
        EXPECT_EQ(State(*w.Node(n)), "learned") << n;
    EXPECT_EQ(State(*w.Node("Backstab")), "available");
    EXPECT_EQ(State(*w.Node("FireShield")), "available");
    EXPECT_EQ(w.manager->UnlockedAbilities(), (std::vector<int32_t>{313, 305})) << "unknown and repeated IDs skipped";
    EXPECT_EQ(w.Bar(), "Inferno Trap - -") << "a repeated or unknown quick-slot ID leaves its slot empty";
    const auto saved = w.manager->AbilityQuickSlots();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0], std::optional<int32_t>(305));
    EXPECT_EQ(saved[1], std::nullopt);

    // A shorter quick bar uses what is there; another adventurer's record starts the trees over.
    AbilityRecordLink::Current()->LoadAbilities({311}, {0, 311});
    EXPECT_EQ(w.Bar(), "- Dash -");
    EXPECT_EQ(State(*w.Node("Dash")), "learned");
    EXPECT_EQ(State(*w.Node("VenomousStab")), "locked");
    EXPECT_EQ(State(*w.Node("FireBall")), "available");
}

TEST(QuickBar, DropRules) {
    SkillWindowWorld w(6);
    for (const char* n : {"FireBall", "FireShield", "FireTrap"}) {
        w.Click(w.Node(n));
        w.Learn();
    }
    // From an unlearned node nothing starts.
    w.Drag(w.Node("BlazingShield"), w.Quick(0));
    EXPECT_EQ(w.Bar(), "- - -");
    // A drop outside the bar changes nothing.
    w.Drag(w.Node("FireBall"), w.Node("FireTrap"));
    w.Drag(w.Node("FireBall"), nullptr);
    EXPECT_EQ(w.Bar(), "- - -");
    w.Drag(w.Node("FireBall"), w.Quick(2));
    w.Drag(w.Node("FireShield"), w.Quick(1));
    EXPECT_EQ(w.Bar(), "- Fire Shield Fire Ball");
    // Already on the bar: nothing changes.
    w.Drag(w.Node("FireBall"), w.Quick(0));
    EXPECT_EQ(w.Bar(), "- Fire Shield Fire Ball");
    // A tree slot replaces what a quick slot held.
    w.Drag(w.Node("FireTrap"), w.Quick(1));
    EXPECT_EQ(w.Bar(), "- Fire Trap Fire Ball");
    // Quick to quick swaps; onto an empty one leaves the source empty and its button clear.
    w.Drag(w.Quick(1), w.Quick(2));
    EXPECT_EQ(w.Bar(), "- Fire Ball Fire Trap");
    w.Drag(w.Quick(2), w.Quick(0));
    EXPECT_EQ(w.Bar(), "Fire Trap Fire Ball -");
    EXPECT_FALSE(w.Button(2)->ShowsIcon());
    EXPECT_TRUE(w.Button(0)->ShowsIcon());
    EXPECT_EQ(w.manager->DraggedSlot(), nullptr);
    EXPECT_FALSE(w.manager->draggableAbility->gameObject().activeSelf());
}

// A press casts and starts coolDownTime; presses while cooling are ignored; after it, the next casts.
// A moved ability takes its remaining cooldown along; a passive one casts nothing and starts none.
TEST(QuickBar, CooldownsBelongToTheAbilityOnItsButton) {
    SkillWindowWorld w(2);
    w.Click(w.Node("Windblow"));
    w.Learn();
    w.Drag(w.Node("Windblow"), w.Quick(0));
    const float cooldown = AbilityWorld::Get("Windblow")->coolDownTime;
    engine::LogCapture& log = w.headless.log();
    auto casts = [&] { return log.Count("Ability cast: Wind Blow"); };
    w.Button(0)->Press();
    EXPECT_EQ(casts(), 1);
    EXPECT_FLOAT_EQ(w.Button(0)->CooldownLeft(), cooldown);
    w.Seconds(cooldown * 0.5f);
    engine::InputActions::InjectTap("Ability1");
    w.Steps(1);
    EXPECT_EQ(casts(), 1) << "still cooling";
    EXPECT_NEAR(w.Button(0)->_slider->value(), w.Button(0)->CooldownLeft(), 1e-3f);
    w.Drag(w.Quick(0), w.Quick(2));
    EXPECT_NEAR(w.Button(2)->CooldownLeft(), cooldown * 0.5f, 0.1f) << "the cooldown moved with it";
    EXPECT_EQ(w.Button(0)->CooldownLeft(), 0.0f);
    w.Button(2)->Press();
    EXPECT_EQ(casts(), 1);
    w.Seconds(cooldown * 0.5f + 0.1f);
    engine::InputActions::InjectTap("Ability3");
    w.Steps(1);
    EXPECT_EQ(casts(), 2);

    Passive passive;
    w.manager->AddQuickSlotAbility(&passive, 1);
    w.Button(1)->Press();
    EXPECT_EQ(w.Button(1)->CooldownLeft(), 0.0f);
}

TEST(QuickBar, ADyingAdventurerCastsNothing) {
    SkillWindowWorld w(1);
    w.Click(w.Node("FireBall"));
    w.Learn();
    w.Drag(w.Node("FireBall"), w.Quick(0));
    w.Face({1, 0});
    w.player->stats->TakeDamage(100000.0f, 0.0f);
    ASSERT_TRUE(w.player->stats->IsDeathStarted());
    w.Button(0)->Press();
    EXPECT_EQ(w.Button(0)->CooldownLeft(), 0.0f);
}

// Keys and pads: Submit on a learned node picks it up, Submit on a quick slot sets it down; Cancel puts
// it back.
TEST(QuickBar, SubmitOnANodeThenOnAQuickSlotMovesIt) {
    SkillWindowWorld w(2);
    w.Click(w.Node("FireBall"));
    w.Learn();
    auto* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    auto submit = [&](AbilitySlot* slot) {
        events->SetSelectedGameObject(&slot->gameObject());
        w.Steps(1);
        engine::InputActions::InjectTap("Submit");
        w.Steps(1);
    };
    submit(w.Node("FireBall"));
    EXPECT_EQ(w.manager->DraggedSlot(), w.Node("FireBall"));
    engine::InputActions::InjectTap("Cancel");
    w.Steps(1);
    EXPECT_EQ(w.manager->DraggedSlot(), nullptr);
    submit(w.Node("FireBall"));
    submit(w.Quick(1));
    EXPECT_EQ(w.Bar(), "- Fire Ball -");
    EXPECT_EQ(w.manager->DraggedSlot(), nullptr);
    submit(w.Quick(1));
    submit(w.Quick(0));
    EXPECT_EQ(w.Bar(), "Fire Ball - -");
}

// Every shipped ability stands in exactly one node of its own tree; each tree is rooted, has a fork and
// at least four nodes.
TEST(SkillWindowData, EveryAbilityInOneNodeOfItsTree) {
    SkillWindowWorld w;
    EXPECT_EQ(w.headless.loadErrorCount(), 0);
    std::map<const Ability*, int> seen;
    ASSERT_EQ(w.manager->SkillTrees().size(), 3u);
    for (SkillTree* tree : w.manager->SkillTrees()) {
        const auto nodes = tree->Nodes();
        EXPECT_GE(nodes.size(), 4u);
        bool fork = false;
        for (AbilitySlot* n : nodes) {
            fork |= n->NextAbilities.size() >= 2;
            ASSERT_NE(n->Ability(), nullptr);
            EXPECT_EQ(n->Ability()->Type, tree->Type()) << n->gameObject().name;
            ++seen[n->Ability()];
        }
        EXPECT_TRUE(fork);
    }
    const auto all = engine::AssetDatabase::All<Ability>();
    EXPECT_GE(all.size(), 12u);
    for (const Ability* a : all) {
        EXPECT_EQ(seen[a], 1) << a->name();
        EXPECT_EQ(ItemsDatabase::Instance->GetAbilityByID(a->ID), a) << a->name();
        EXPECT_FALSE(a->AbilityName().empty());
        EXPECT_FALSE(a->Description().empty()) << a->name();
    }
}

// Keys and pads reach every part of the window by Navigate: the tabs, the nodes, the learn button (while
// it can be pressed) and the quick slots.
TEST(SkillWindowFocus, NavigateReachesTabsNodesLearnButtonAndQuickSlots) {
    SkillWindowWorld w(2);
    w.Click(w.Node("FireBall"));  // the learn button usable
    auto* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    for (BookButton* tab : w.canvas->GetComponentsInChildren<BookButton>()) {
        if (tab->_treeType == SkillTreeType::Fire) events->SetSelectedGameObject(&tab->gameObject());
    }
    w.Steps(1);
    std::map<std::string, int> reached;
    std::string path;
    auto note = [&] {
        if (engine::GameObject* at = events->currentSelectedGameObject()) {
            ++reached[at->name];
            path += " " + at->name;
        }
    };
    const engine::Vec2 moves[] = {{1, 0}, {1, 0}, {0, -1}, {0, -1}, {-1, 0}, {0, -1}, {1, 0}, {1, 0}, {1, 0},
                                  {0, 1}, {0, 1}, {0, -1}, {0, -1}, {0, -1}, {1, 0}, {1, 0}, {-1, 0}, {-1, 0}};
    note();
    for (engine::Vec2 m : moves) {
        engine::InputActions::InjectValue("Navigate", m);
        w.Steps(1);
        engine::InputActions::InjectValue("Navigate", {});
        w.Steps(1);
        note();
    }
    std::string seen;
    for (const auto& [name, n] : reached) seen += name + " ";
    seen += "| path:" + path;
    for (const char* part : {"FireTab", "RoberTab", "FireTrap", "BlazingShield", "Learn", "QuickSlot1", "QuickSlot2"})
        EXPECT_TRUE(reached.count(part)) << part << " not reached; reached: " << seen;
}

// A tree node without an ability, an ability in two nodes or in another tree's node: load errors naming
// the node's path.
TEST(SkillWindowData, FaultyTreesAreLoadErrorsNamingTheNode) {
    AbilityWorld w;
    engine::GameObject* root = engine::GameObject::Create("Window");
    root->SetActive(false);
    root->AddComponent<AbilityManager>();
    engine::GameObject* treeObject = engine::GameObject::Create("Tree");
    treeObject->transform().SetParent(&root->transform());
    auto* tree = treeObject->AddComponent<SkillTree>();
    tree->_type = SkillTreeType::Fire;
    auto node = [&](const char* name, Ability* ability) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetParent(&treeObject->transform());
        auto* slot = go->AddComponent<AbilitySlot>();
        slot->Ability(ability);
        return slot;
    };
    AbilitySlot* first = node("Root", AbilityWorld::Get("FireBall"));
    AbilitySlot* empty = node("Empty", nullptr);
    AbilitySlot* again = node("Again", AbilityWorld::Get("FireBall"));
    AbilitySlot* other = node("Other", AbilityWorld::Get("Dash"));
    first->NextAbilities = {empty, again, other};
    tree->_firstAbility = first;
    std::vector<std::string> faults;
    auto listening = engine::LoadErrors::reported().Subscribe(
        [&](const engine::LoadError& e) { faults.push_back(e.path + ": " + e.message); });
    engine::LogCapture quiet;
    root->SetActive(true);
    w.Steps(1);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0], "Window/Tree/Empty/AbilitySlot._ability: a tree node needs an ability");
    EXPECT_EQ(faults[1], "Window/Tree/Again/AbilitySlot._ability: the ability Fire Ball already stands in Window/Tree/Root");
    EXPECT_EQ(faults[2], "Window/Tree/Other/AbilitySlot._ability: the ability Dash belongs to another tree");
}

// A player panel that shows the window for a moment and hides it before the start-up step: a record
// handed over meanwhile is restored at once, the bar casts, and showing the window again shows it all.
TEST(SkillTree, AWindowHiddenByItsPanelStillRestoresAndItsBarCasts) {
    SkillWindowWorld w(0, false);
    engine::GameObject& window = w.manager->gameObject();
    window.SetActive(false);
    w.Seconds(0.5f);
    AbilityRecordLink::Current()->LoadAbilities({306, 307}, {307, 0, 306});
    w.player->stats->SkillPoints(2);
    EXPECT_TRUE(w.Node("Berserk")->IsUpgraded());
    EXPECT_EQ(w.Bar(), "Berserk - Wind Blow");
    engine::InputActions::InjectTap("Ability1");
    w.Steps(1);
    EXPECT_EQ(w.headless.log().Count("Ability cast: Berserk"), 1);
    window.SetActive(true);
    w.Steps(1);
    EXPECT_EQ(w.Counter(), "2");
    w.manager->OnTreeChanged(SkillTreeType::Berserk);
    w.Steps(1);
    EXPECT_EQ(State(*w.Node("Rage")), "available");
    EXPECT_EQ(State(*w.Node("Recklessness")), "available");
}
