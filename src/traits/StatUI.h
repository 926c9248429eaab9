#pragma once
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class PlayerStat;
namespace engine::ui {
class Text;
}

/// The player panel's combat statistics: damage, protection, attack and cast speed, the movement's base
/// speed, level and name, refreshed on every change of the adventurer's statistics.
class StatUI : public engine::Component {
  public:
    EH_COMPONENT(StatUI)
    /// A moment later (the adventurer may be handed over in the same frame) it follows the statistics.
    void OnEnable() override;
    void Fields(engine::FieldVisitor& v) override;
    /// Follows these statistics (none: the adventurer found by the locator).
    void Follow(PlayerStat* stats);
    void Refresh();

    engine::Ref<engine::ui::Text> physicalDamagePoints, magicDamagePoints, physicalProtectionPoints,
        magicProtectionPoints, AttackSpeed, CastSpeed, MovementSpeed, Level, Name;

  private:
    engine::Coroutine FollowSoon();
    engine::Ref<PlayerStat> _stats;
    engine::EventSubscription _changed;
};
