#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

class IInteractable;
class ITalkable;
class InteractionUI;

/// The adventurer's trigger area for what can be used or talked to. A touched object is outlined and its
/// button shown; leaving it clears its own outline and hides only the button it offered.
class InteractDetaction : public engine::Component {
  public:
    EH_COMPONENT(InteractDetaction)

    static constexpr float kOutlineThickness = 0.007f;

    /// The display's buttons (found when first needed when not given).
    engine::Ref<InteractionUI> interactionUI;
    IInteractable* interactable = nullptr;
    ITalkable* talkable = nullptr;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Update() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    /// Forgets both objects, clears both outlines and hides both buttons (scene flow calls it on loads).
    void DeleteInteractionData();
    /// Interact() on the touched object, then the data cleared.
    void CallInteraction();
    /// Talk() on the touched character, then the data cleared.
    void CallTalkAction();

    engine::SpriteRenderer* interactableRenderer() const { return _interactRenderer.Get(); }
    engine::SpriteRenderer* talkableRenderer() const { return _talkRenderer.Get(); }

  private:
    InteractionUI* UI();
    static void SetOutline(engine::SpriteRenderer* renderer, float thickness);

    // The objects the pointers above live on: a destroyed one is forgotten, never called.
    engine::Ref<engine::GameObject> _interactObject;
    engine::Ref<engine::GameObject> _talkObject;
    engine::Ref<engine::SpriteRenderer> _interactRenderer;
    engine::Ref<engine::SpriteRenderer> _talkRenderer;
};
