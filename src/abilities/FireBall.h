#pragma once
#include "abilities/ActiveAbility.h"
#include "engine/core/Ref.h"

class PlayerMovement;
class PlayerStat;
namespace engine {
class Template;
}

/// Fire ball: a flying object one unit ahead toward the locked target (or the facing), magic damage =
/// Intelligence, the magic critical roll's flag. With no direction at all nothing is thrown, since a ball
/// made inside the adventurer would stop on him; the button still cools down.
class FireBall : public ActiveAbility {
  public:
    EH_ASSET_KIND(FireBall)

    void Fields(engine::FieldVisitor& v) override;
    /// No template is a load error.
    void Validate(engine::AssetCheck& check) const override;
    void Activate() override;

    const engine::Template* fireball = nullptr;
    engine::Ref<PlayerMovement> movement;
    engine::Ref<PlayerStat> playerStat;
};
