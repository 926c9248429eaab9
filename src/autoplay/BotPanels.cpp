/*
 * Reads the interface on screen as plain data for the bot. Look takes a new snapshot of the
 * buttons at each call, Pick chooses from such a snapshot by the caller's order of preference, and
 * Counter reads the texts of the world directly. Nothing is kept between calls. Pick returns a
 * pointer into the vector it was given, so that vector must outlive the result and stay unchanged.
 */
#include "autoplay/BotPanels.h"

#include <charconv>

#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

std::vector<BotPanels::SeenButton> BotPanels::Look(const engine::World& world) {
    std::vector<SeenButton> out;
    for (engine::ui::Button* button : world.FindObjectsOfType<engine::ui::Button>()) {
        if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
        auto* rect = button->gameObject().GetComponent<engine::ui::RectTransform>();
        engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
        // The corners are used as screen points further down, which fits an overlay canvas only.
        if (!canvas || canvas->renderMode != engine::ui::RenderMode::ScreenSpaceOverlay) continue;
        SeenButton seen;
        if (auto* text = button->gameObject().GetComponentInChildren<engine::ui::Text>()) seen.label = text->text;
        if (auto* image = button->gameObject().GetComponent<engine::ui::Image>(); image && image->sprite)
            seen.icon = image->sprite->name;
        engine::Vec2 corners[4];
        rect->GetWorldCorners(corners);
        // Opposite corners: (100, 40) and (180, 80) give the middle (140, 60).
        seen.middle = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        out.push_back(std::move(seen));
    }
    return out;
}

const BotPanels::SeenButton* BotPanels::Pick(const std::vector<SeenButton>& buttons,
                                             const std::vector<std::string>& wanted) {
    static constexpr std::string_view kIcon = "icon:";
    // The wishes form the outer loop, so an earlier wish wins over the order of the buttons:
    // {"Yes", "OK"} picks Yes even when OK stands first on screen.
    for (const std::string& w : wanted) {
        const bool icon = w.rfind(kIcon, 0) == 0;
        for (const SeenButton& b : buttons) {
            // An empty wish is skipped, or it would match each button that has no text.
            if (icon ? b.icon == w.substr(kIcon.size()) : !w.empty() && b.label == w) return &b;
        }
    }
    return nullptr;
}

std::optional<int> BotPanels::Counter(const engine::World& world, const std::string& label) {
    for (engine::ui::Text* text : world.FindObjectsOfType<engine::ui::Text>()) {
        if (text->text != label) continue;
        engine::Transform* parent = text->transform().parent();
        if (!parent) continue;
        for (engine::ui::Text* other : parent->gameObject().GetComponentsInChildren<engine::ui::Text>()) {
            const std::string& t = other->text;
            int n = 0;
            auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
            // The number must fill the whole text: "3" counts, "3/5" does not. The label itself is
            // left out, even if it is a number.
            if (other != text && !t.empty() && ec == std::errc() && end == t.data() + t.size()) return n;
        }
    }
    return std::nullopt;
}
