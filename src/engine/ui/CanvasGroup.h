#pragma once
#include "engine/core/Component.h"
#include "engine/render/Animatable.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::ui {

/// Fades and locks a whole subtree: alpha multiplies every graphic below; with interactable off the
/// selectables below act as not interactable; with blocksRaycasts off pointers pass through it.
/// ignoreParentGroups stops groups above from applying. Clips fade it through "alpha".
class CanvasGroup : public Component, public Animatable {
  public:
    EH_COMPONENT(CanvasGroup)
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Whether the groups at and above `go` let selectables be interactable.
    static bool AllowsInteraction(const GameObject& go);

    bool SetAnimatedFloat(std::string_view property, float value) override;
    bool GetAnimatedFloat(std::string_view property, float& value) const override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine::ui
