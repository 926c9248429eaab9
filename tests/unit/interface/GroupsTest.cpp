/*
 * Drives the player interface as a whole and checks which groups are visible, how the clock runs
 * and what is reported when a template lacks something. The tests take the manager from
 * Interface(), call its show and hide operations, read the groups back as six letters through
 * Groups, and watch two shared values, Time::timeScale and NavigationFocus::Shown. The load error
 * tests register an incomplete template, instantiate it, step the world, and then look at the
 * number and text of the errors.
 */
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/FlowInterfaceLink.h"
#include "core/NavigationFocus.h"
#include "effects/EffectSlot.h"
#include "effects/EffectsUI.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadError.h"
#include "stats/Effect.h"
#include "interface/InterfaceManager.h"
#include "InterfaceWorld.h"
#include "interface/PlayerButtonCallBack.h"
#include "items/HudLink.h"
#include "stats/InterfaceLink.h"

namespace {

// The groups as a line: face, quick, bars, tavern, slots, panel; upper case when shown.
std::string Groups(InterfaceManager& m) {
    // Subtracting 32 turns a lower-case ASCII letter into its capital, so "FqbTsp" means that only
    // the face elements and the tavern controls are shown. The group objects are dereferenced
    // unchecked, so the manager must be fully set up.
    auto mark = [](bool on, char c) { return std::string(1, on ? static_cast<char>(c - 32) : c); };
    return mark(m.faceElements->activeSelf(), 'f') + mark(m.quickPanel->activeSelf(), 'q') +
           mark(m.Bars->activeSelf(), 'b') + mark(m.TavernUI->activeSelf(), 't') +
           mark(m.QuickSlots->activeSelf(), 's') + mark(m.PlayerPanelShown(), 'p');
}

TEST_F(InterfaceWorld, SetUpHidesTheQuickPanelAgainShowsTheTavernAndRegistersTheLinks) {
    InterfaceManager& m = Interface();
    EXPECT_EQ(InterfaceManager::Instance.Get(), &m);
    EXPECT_EQ(Groups(m), "FqbTsp") << "tavern controls shown; quick panel set up and hidden again";
    EXPECT_NE(FlowInterfaceLink::Current(), nullptr);
    EXPECT_NE(InterfaceLink::Current(), nullptr);
    EXPECT_NE(HudLink::Current(), nullptr);
    EXPECT_FALSE(m.playerPanelManager->IsOpen());
    EXPECT_EQ(hw->loadErrorCount(), 0) << (hw->lastError() ? hw->lastError()->ToString() : "");
    EXPECT_NE(m.fixedJoystick.Get(), nullptr);
}

TEST_F(InterfaceWorld, ASecondInterfaceRemovesItself) {
    InterfaceManager& first = Interface();
    engine::GameObject* second = engine::Instantiate(engine::TemplateLibrary::Get("interface/PlayerInterface"));
    // The duplicate gets two steps to remove itself. Its pointer is only compared with null
    // afterwards and not followed, as the object may be gone by then.
    hw->Step(2);
    EXPECT_EQ(InterfaceManager::Instance.Get(), &first);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(hw->world().FindObjectsOfType<InterfaceManager>(true).size(), 1u);
}

TEST_F(InterfaceWorld, EveryGroupOperationLeavesTheGroupsAndTheClockAsExpected) {
    InterfaceManager& m = Interface();
    struct Case {
        const char* name;
        std::function<void()> op;
        std::string groups;
        float timeScale;
    };
    // The rows run in order on one manager, and each starts from the state the row before it left,
    // so inserting or moving a row changes what later rows must expect. ShowQuickPanel, for
    // example, turns "FqBtSp" into "fQBtSp" and stops the clock, and the next row has to bring
    // both back. After ShowAll two panels are open at once, and a single HideAll must still
    // restart the clock.
    const std::vector<Case> cases = {
        {"HideTavernUI", [&] { m.HideTavernUI(); }, "FqBtSp", 1},
        {"ShowTavernUI", [&] { m.ShowTavernUI(); }, "FqbTsp", 1},
        {"HideTavernUI again", [&] { m.HideTavernUI(); }, "FqBtSp", 1},
        {"HideSkillSlots", [&] { m.HideSkillSlots(); }, "FqBtsp", 1},
        {"ShowSkillSlots", [&] { m.ShowSkillSlots(); }, "FqBtSp", 1},
        {"ShowQuickPanel", [&] { m.ShowQuickPanel(); }, "fQBtSp", 0},
        {"HideQuickPanel", [&] { m.HideQuickPanel(); }, "FqBtSp", 1},
        {"ShowPlayerPanel", [&] { m.ShowPlayerPanel(); }, "fqBtSP", 0},
        {"HidePlayerPanel", [&] { m.HidePlayerPanel(); }, "FqBtSp", 1},
        {"HideFaceElements", [&] { m.HideFaceElements(); }, "fqBtSp", 1},
        {"ShowFaceElements", [&] { m.ShowFaceElements(); }, "FqBtSp", 1},
        {"ShowAll", [&] { m.ShowAll(); }, "FQBtSP", 0},
        {"HideAll over both panels", [&] { m.HideAll(); }, "fqBtSp", 1},
        {"DisableView", [&] { m.DisableView(); }, "fqBtSp", 1},
    };
    for (const Case& c : cases) {
        c.op();
        EXPECT_EQ(Groups(m), c.groups) << c.name;
        EXPECT_EQ(engine::Time::timeScale, c.timeScale) << c.name;
    }
}

TEST_F(InterfaceWorld, PanelsCountAsShownForTheNavigationSwitch) {
    InterfaceManager& m = Interface();
    // The count is shared, so the checks measure the change from here and not an absolute number.
    const int before = NavigationFocus::Shown();
    m.ShowPlayerPanel();
    EXPECT_EQ(NavigationFocus::Shown(), before + 1);
    // Had closing the player panel not taken its count back, opening the quick panel would now
    // give before + 2.
    m.HidePlayerPanel();
    m.ShowQuickPanel();
    EXPECT_EQ(NavigationFocus::Shown(), before + 1);
    m.HideQuickPanel();
    m.OpenMapView();
    EXPECT_EQ(NavigationFocus::Shown(), before + 1);
    EXPECT_FALSE(m.faceElements->activeSelf()) << "the map view hides the display";
    EXPECT_EQ(NavigationFocus::Shown() - before, 1);
}

TEST_F(InterfaceWorld, ThePlayerButtonOpensThePanelAndReturnClosesIt) {
    InterfaceManager& m = Interface();
    m.HideTavernUI();
    m.playerButton->ChangeState();
    EXPECT_TRUE(m.PlayerPanelShown());
    EXPECT_FALSE(m.faceElements->activeSelf());
    // Compared with the manager's own field, so this test follows the setting if the panel's clock
    // speed is changed.
    EXPECT_EQ(engine::Time::timeScale, m.panelTimeScale);
    m.playerPanelManager->ChangeWindow(WindowType::ReturnOption, nullptr);
    EXPECT_FALSE(m.PlayerPanelShown());
    EXPECT_TRUE(m.faceElements->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace

namespace {

TEST_F(InterfaceWorld, ATemplateMissingARequiredReferenceIsALoadErrorNamingTheObjectAndTheFields) {
    // In nlohmann's brace syntax a list made up only of pairs that start with a string becomes an
    // object, and other lists become arrays; the extra braces make components an array of objects.
    nlohmann::json bar = {{"name", "BrokenBar"},
                          {"components", {{{"type", "RectTransform"}}, {{"type", "HealthBar"}}}}};
    engine::LoadError error;
    // Registering succeeds even though the bar has no sliders. The missing references are reported
    // only once an instance exists and has been stepped.
    const engine::Template* t = engine::TemplateLibrary::Add("test/BrokenBar", bar, error);
    ASSERT_NE(t, nullptr) << error.message;
    const int before = hw->loadErrorCount();
    engine::Instantiate(t);
    hw->Step(2);
    // A fatal check, because lastError() may be null when nothing was recorded and is followed on
    // the next line.
    ASSERT_EQ(hw->loadErrorCount(), before + 1);
    const std::string line = hw->lastError()->ToString();
    EXPECT_NE(line.find("BrokenBar"), std::string::npos) << line;
    EXPECT_NE(line.find("components[HealthBar]"), std::string::npos) << line;
    EXPECT_NE(line.find("slider, changedslider"), std::string::npos) << line;
}

TEST_F(InterfaceWorld, APoisonShowsItsSlotInTheEffectsRow) {
    InterfaceManager& m = Interface();
    m.HideTavernUI();
    PlayerStat& p = Player();
    // These steps let the effects row start up before the poison is added.
    hw->Step(2);
    EffectsUI* row = m.gameObject().GetComponentInChildren<EffectsUI>(true);
    ASSERT_NE(row, nullptr) << "the effects row is placed in the display";
    const Effect* poison = engine::AssetDatabase::Get<Effect>("effects/goblin_poison");
    ASSERT_NE(poison, nullptr);
    // The database hands out a const effect, so the player gets a clone to run and the asset stays
    // as loaded.
    p.EffectController.AddEffect(poison->Clone(), &p);
    hw->Step(1);
    // Has to be fatal: the lines below index slot 0.
    ASSERT_EQ(row->Slots().size(), 1u);
    EXPECT_TRUE(row->Slots()[0]->gameObject().activeInHierarchy());
    EXPECT_EQ(row->Slots()[0]->EffectName(), poison->EffectName);
}

}  // namespace

namespace {

TEST_F(InterfaceWorld, AManagerMissingWhatItFindsBelowItNamesEverythingMissingInOneLine) {
    nlohmann::json bare = {{"name", "BareInterface"},
                           {"components", {{{"type", "RectTransform"}}, {{"type", "InterfaceManager"}}}}};
    engine::LoadError error;
    const engine::Template* t = engine::TemplateLibrary::Add("test/BareInterface", bare, error);
    ASSERT_NE(t, nullptr) << error.message;
    const int before = hw->loadErrorCount();
    engine::GameObject* made = engine::Instantiate(t);
    hw->Step(2);
    // Exactly one more error, though at least two things are missing: the manager must gather its
    // gaps and report them together instead of one line for each.
    ASSERT_EQ(hw->loadErrorCount(), before + 1) << "one line";
    const std::string line = hw->lastError()->ToString();
    EXPECT_NE(line.find("BareInterface"), std::string::npos) << line;
    EXPECT_NE(line.find("PlayerPanelManager"), std::string::npos) << line;
    EXPECT_NE(line.find("Joystick"), std::string::npos) << line;
    InterfaceManager* m = made->GetComponent<InterfaceManager>();
    // The groups were never set on this manager, so both calls have to cope with absent objects.
    // HideAll must also leave the clock running at 1, whatever ShowAll did to it.
    m->ShowAll();  // what it has still works: nothing to show, no crash
    m->HideAll();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
