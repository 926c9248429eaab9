/*
 * Lays the interface out on several screens at two text scales and checks the resulting
 * rectangles. Each round sets the scale and the screen, builds a new interface and takes it
 * through play, player panel, quick panel and map view, stepping frames before Check measures it.
 * Buttons that belong to borrowed templates must still lie in the safe area, but are excused from
 * the size and overlap rules; borrowed texts are skipped altogether.
 */
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/InteractionUI.h"
#include "InterfaceWorld.h"
#include "interface/VitalBar.h"

namespace {

// Edges in the order left, bottom, right, top. Overlaps allows one unit of contact: a box ending
// at 100 does not overlap one starting at 99.5, but does overlap one starting at 98 if their
// heights also cross.
struct Box {
    float l, b, r, t;
    bool Overlaps(const Box& o) const { return l < o.r - 1 && o.l < r - 1 && b < o.t - 1 && o.b < t - 1; }
};

// Corners 0 and 2 are opposite, bottom left and top right, so they give all four edges. The object
// must have a RectTransform.
Box ScreenBox(engine::GameObject& go) {
    engine::Vec2 c[4];
    go.GetComponent<engine::ui::RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// The root's name is left out and each part ends in a slash, so a Button under a Panel under the
// root gives "Panel/Button/". The root itself gives an empty path.
std::string PathOf(const engine::GameObject& go) {
    std::string path;
    for (const engine::GameObject* g = &go; g && g->parent(); g = g->parent()) path = g->name + "/" + path;
    return path;
}

// What other parts of the game lay out inside their own templates: the display places them (safe area)
// but their texts and buttons are theirs.
bool Borrowed(const std::string& path) {
    // A match anywhere in the path counts, so whatever lies below a listed object is borrowed too.
    // Entries ending in "/Content" leave the window's own frame under the rules.
    for (const char* nested : {"CombatControls", "InventoryScreen", "EffectsUI", "StatsWindow/Content",
                               "SkillsWindow/Content", "QuestWindow/Content", "TavernUI/Controls", "DeathScreen",
                               "LowHealthWarning"})
        if (path.find(nested) != std::string::npos) return true;
    return false;
}

struct Screen {
    int w, h;
    engine::ScreenInsets insets;
};

class Layout : public InterfaceWorld {
  protected:
    // The safe area is static and the base fixture does not reset it, so it is cleared here for
    // the tests that follow.
    void TearDown() override {
        engine::Screen::SetSafeArea({});
        InterfaceWorld::TearDown();
    }

    // Every shown button and text of the display, checked against the screen's safe area and the rules.
    void Check(InterfaceManager& m, const char* state, bool corners) {
        const engine::ScreenRect safe = engine::Screen::safeArea();
        // Holds the display's own buttons seen so far. Each new one is compared with these, so
        // every pair is tested once.
        std::vector<std::pair<std::string, Box>> buttons;
        for (engine::ui::Button* b : m.gameObject().GetComponentsInChildren<engine::ui::Button>(false)) {
            const std::string path = PathOf(b->gameObject());
            const Box box = ScreenBox(b->gameObject());
            const bool theirs = Borrowed(path);
            // The size rule uses the rectangle's own units and its shorter side, while box holds
            // the world corners used for position.
            const engine::ui::Rect r = b->gameObject().GetComponent<engine::ui::RectTransform>()->rect();
            if (!theirs) {
                EXPECT_GE(std::min(r.width, r.height), 128.0f) << state << ": button " << path << " is small";
            }
            // Half a unit is allowed for rounding: with a safe area starting at x = 90, a left
            // edge of 89.5 still passes.
            if (corners) {
                EXPECT_GE(box.l, safe.x - 0.5f) << state << ": " << path << " outside the safe area";
                EXPECT_GE(box.b, safe.y - 0.5f) << state << ": " << path;
                EXPECT_LE(box.r, safe.x + safe.width + 0.5f) << state << ": " << path;
                EXPECT_LE(box.t, safe.y + safe.height + 0.5f) << state << ": " << path;
            }
            if (theirs) continue;
            for (const auto& [other, otherBox] : buttons)
                EXPECT_FALSE(box.Overlaps(otherBox)) << state << ": " << path << " overlaps " << other;
            buttons.emplace_back(path, box);
        }
        for (engine::ui::Text* t : m.gameObject().GetComponentsInChildren<engine::ui::Text>(false)) {
            const std::string path = PathOf(t->gameObject());
            if (Borrowed(path)) continue;
            // A text directly under a vital bar needs a font size of at least 40; the others need
            // 32.
            const bool barValue = t->gameObject().parent() &&
                                  t->gameObject().parent()->GetComponent<VitalBar>() != nullptr;
            EXPECT_GE(t->fontSize, barValue ? 40 : 32) << state << ": text " << path;
            EXPECT_EQ(t->effect, engine::ui::TextEffect::Outline) << state << ": text " << path;
            if (!corners) continue;
            const Box box = ScreenBox(t->gameObject());
            EXPECT_GE(box.l, safe.x - 0.5f) << state << ": text " << path << " outside the safe area";
            EXPECT_LE(box.r, safe.x + safe.width + 0.5f) << state << ": text " << path;
            EXPECT_LE(box.t, safe.y + safe.height + 0.5f) << state << ": text " << path;
            EXPECT_GE(box.b, safe.y - 0.5f) << state << ": text " << path;
        }
    }
};

// At both text sizes: large text grows only inside its rectangle, so every rule must hold there too.
TEST_F(Layout, TheDisplayFitsEveryScreenItIsMadeFor) {
    for (float textScale : {1.0f, 1.25f})
    for (const Screen& s : std::vector<Screen>{{1280, 720, {}},
                                               {1920, 1080, {}},
                                               {2400, 1080, {.left = 90}},
                                               {1024, 768, {}}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + " text x" + std::to_string(textScale));
        // Set before the interface is built, so its texts are laid out at this scale from their
        // first frame.
        engine::ui::Text::sizeScale = textScale;
        engine::Screen::SetSize(s.w, s.h);
        engine::Screen::SetSafeArea(s.insets);
        InterfaceManager& m = Interface();
        m.HideTavernUI();
        InteractionUI* ui = m.gameObject().GetComponentInChildren<InteractionUI>(true);
        // Nothing is in reach here, so both buttons are forced on to put the fullest play display
        // through the overlap check.
        ui->_interactButton->SetActive(true);
        ui->_talkButton->SetActive(true);
        hw->Step(2);
        Check(m, "play", true);
        m.ShowPlayerPanel();
        hw->Step(2);
        Check(m, "player panel", true);
        m.HidePlayerPanel();
        m.ShowQuickPanel();
        hw->Step(2);
        Check(m, "quick panel", true);
        m.HideQuickPanel();
        m.OpenMapView();
        hw->Step(2);
        Check(m, "map view", true);
        // The old interface is gone before the next round builds its own, so two never share the
        // screen.
        engine::Destroy(&m.gameObject());
        hw->Step(2);
    }
    engine::ui::Text::sizeScale = 1.0f;
}

}  // namespace
