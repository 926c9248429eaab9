#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class Effect;
class EffectSlot;
class PlayerStat;
namespace engine {
class Template;
}

/// The head-up row of the adventurer's active effects: one slot per effect added, its ticks kept up to
/// date, taken away when the effect goes. Slots are matched to effects by effect name.
class EffectsUI : public engine::Component {
  public:
    EH_COMPONENT(EffectsUI)

    /// Listens to the adventurer's effects.
    void Start() override;
    /// Listens again when the adventurer it listened to is gone and another is there.
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    /// Slots in the row, in order of addition (transient).
    std::vector<EffectSlot*> Slots() const;

    /// Object template of one slot (an EffectSlot on its root); a bare slot object when none.
    const engine::Template* Template = nullptr;

  private:
    void Listen();
    void OnStateChanged(Effect* effect, bool added);
    void OnTicksChanged(Effect* effect);
    /// The first slot made for an effect of that name, as an index into _effectsUI, or -1.
    int FindSlot(const Effect& effect) const;

    std::vector<engine::Ref<EffectSlot>> _effectsUI;
    engine::Ref<PlayerStat> _player;
    engine::EventSubscription _stateChanged;
    engine::EventSubscription _ticksChanged;
};
