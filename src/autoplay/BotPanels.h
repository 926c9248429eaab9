#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {
class World;
}

/// The buttons a player sees on the screen's panels: each interactable button shown on a screen canvas,
/// with the text on it and its middle in screen pixels (origin at the bottom left, as pointers give it).
class BotPanels {
  public:
    struct SeenButton {
        std::string label;  ///< the text shown on the button
        std::string icon;   ///< the picture on it ("ui/button_plus"), for buttons without a text
        engine::Vec2 middle;
    };
    static std::vector<SeenButton> Look(const engine::World& world);

    /// The first button, in the order of `wanted`, that is on screen; null when none. A wanted entry is
    /// the text shown, or "icon:" and the picture's name.
    static const SeenButton* Pick(const std::vector<SeenButton>& buttons, const std::vector<std::string>& wanted);

    /// The number shown beside a label on a panel ("Points  3"): the first whole number among the texts
    /// next to the text `label` (under the same parent); none when the label or the number is not shown.
    static std::optional<int> Counter(const engine::World& world, const std::string& label);
};
