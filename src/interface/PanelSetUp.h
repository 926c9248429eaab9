#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
}

/// Shows groups for a moment so that what they hold wakes and starts, then hides them again. They stay
/// out of sight meanwhile (their CanvasGroup at alpha 0) and the wait is on real time, so a stopped game
/// clock cannot keep them open.
class PanelSetUp {
  public:
    static constexpr float kSeconds = 0.01f;
    /// How a group is hidden at the end (SetActive(false) when none is given).
    using Hide = std::function<void(engine::GameObject&)>;
    static void ShowBriefly(engine::Component& owner, const std::vector<engine::Ref<engine::GameObject>>& groups,
                            Hide hide = {});
};
