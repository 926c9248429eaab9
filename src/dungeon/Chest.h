#pragma once
#include <string>

#include "audio/ChestAudio.h"
#include "core/IInteractable.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

class Item;

/// A chest holding one item of the adventurer's level + 1, drawn when it is first active. Opened once:
/// the lid opens with its sound, the sparkle follows, and the item comes out; the open chest stays.
/// A chest for which no item could be drawn opens empty.
class Chest : public engine::Component, public IInteractable {
  public:
    EH_COMPONENT(Chest)

    static constexpr float kEffectAfter = 0.34f;
    static constexpr float kItemAfter = 0.24f;

    Item* itemToDrop = nullptr;
    bool _isDropped = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<ChestAudio> OpenAudio;
    engine::Ref<engine::ParticleSystem> openEffect;

    /// The item is drawn here (the parts left unset are found on the object).
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    void Interact() override;
    std::string GetActionName() const override { return "Open"; }

  private:
    engine::Coroutine Open();
};
