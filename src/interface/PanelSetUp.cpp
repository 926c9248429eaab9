/*
 * Wakes groups out of sight by activating them at alpha 0, then restores and hides them in one
 * delayed callback.
 */
#include "interface/PanelSetUp.h"

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

void PanelSetUp::ShowBriefly(engine::Component& owner, const std::vector<engine::Ref<engine::GameObject>>& groups,
                             Hide hide) {
    struct Shown {
        engine::Ref<engine::GameObject> group;
        engine::Ref<engine::ui::CanvasGroup> fade;
        float alpha;
    };
    std::vector<Shown> shown;
    for (const auto& group : groups) {
        if (!group) continue;
        // A group without a fade gets one and keeps it (at full alpha afterwards).
        engine::ui::CanvasGroup* fade = group->GetComponent<engine::ui::CanvasGroup>();
        if (!fade) fade = group->AddComponent<engine::ui::CanvasGroup>();
        // The alpha is saved before it is zeroed, and zeroed before activation, so the group does
        // not appear at its old alpha.
        shown.push_back({group, fade, fade->alpha});
        fade->alpha = 0.0f;
        group->SetActive(true);
    }
    owner.InvokeRealtime(
        [shown, hide] {
            for (const Shown& s : shown) {
                // The callback holds its own copies of the Refs, so a group destroyed during the
                // wait is skipped.
                if (!s.group) continue;
                // Restored before hiding, so a hide function that sets alpha itself has the last
                // word.
                if (s.fade) s.fade->alpha = s.alpha;
                if (hide) {
                    hide(*s.group);
                } else {
                    s.group->SetActive(false);
                }
            }
        },
        kSeconds);
}
