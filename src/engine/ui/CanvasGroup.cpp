/*
 * Answers whether a subtree may be interacted with by walking from an object up through its
 * parents, and exposes the group's alpha to animation by name.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

REGISTER_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    for (const GameObject* g = &go; g; g = g->parent()) {
        for (CanvasGroup* group : UiParts::Of(*g).groups) {
            // A disabled group neither locks what is below it nor stops the walk.
            if (!group->isActiveAndEnabled()) continue;
            if (!group->interactable) return false;
            // Tested after interactable, so a group that ignores its parents still applies its own
            // lock.
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

bool CanvasGroup::SetAnimatedFloat(std::string_view property, float value) {
    // False tells the caller that the name is unknown and nothing was changed.
    if (property != "alpha") return false;
    alpha = value;
    return true;
}

bool CanvasGroup::GetAnimatedFloat(std::string_view property, float& value) const {
    if (property != "alpha") return false;
    value = alpha;
    return true;
}

void CanvasGroup::Fields(FieldVisitor& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine::ui
