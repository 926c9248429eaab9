/*
 * Carries out the dash when Activate runs: it pushes the adventurer's body along his facing, stops
 * his control, shows a trail and spawns the hit zone. The zone gets its target and damage only
 * after it is instantiated; from then on the DamageArea component does the hitting by itself.
 * Without a movement component the direction is zero and control and trail are left alone, but the
 * zone still appears.
 */
#include "abilities/Dash.h"

#include <cmath>

#include "abilities/DamageArea.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "items/EquipmentItem.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerMovement.h"
#include "player/PlayerOnScene.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(Dash);

void Dash::Fields(engine::FieldVisitor& v) {
    ActiveAbility::Fields(v);
    v("DamageArea", DamageArea);
    v("bounce", bounce);
}

void Dash::Validate(engine::AssetCheck& check) const {
    ActiveAbility::Validate(check);
    if (!DamageArea) check.Fail(*this, "DamageArea", "names no hit-zone template");
    if (!std::isfinite(bounce)) check.Fail(*this, "bounce", "must be a number");
}

float Dash::ZoneDamage(float strength, float weaponDamage) {
    // Only the weapon's share is cut to a whole number, toward zero: Strength 10 with a bonus of 7
    // gives 10 + trunc(5.25) = 15.
    return strength + static_cast<float>(std::trunc(static_cast<double>(weaponDamage) * 0.75));
}

void Dash::Activate() {
    PlayerOnScene* player = Adventurer();
    if (!player) return;
    PlayerMovement* movement = player->playerMovement.Get();
    const engine::Vec2 d = movement ? engine::Vec2(movement->GetDirection()).Normalized() : engine::Vec2{};
    // Multiplying by the mass cancels it out of the motion, so a heavy and a light body get the
    // same change of speed from one bounce value.
    if (engine::Rigidbody2D* body = player->rb.Get()) body->AddForce(d * (body->mass() * bounce));
    if (movement) {
        movement->DisablePlayerControll(kControlStop);
        // The movement's trail is a switched-off pattern; the copy is the one that draws.
        if (engine::TrailRenderer* trail = movement->trailRenderer.Get()) {
            if (engine::GameObject* copy = engine::Instantiate(trail->gameObject(), &player->transform())) {
                if (auto* drawn = copy->GetComponent<engine::TrailRenderer>()) drawn->SetEnabled(true);
                engine::Destroy(copy, kTrailTime);
            }
        }
    }
    const EquipmentItem* weapon = PlayerEquipment::Weapon();
    // Bare hands count as a bonus of 0, which leaves the zone with Strength alone.
    _weaponDamage = weapon ? static_cast<float>(weapon->GetDamageBonus()) : 0.0f;
    const float damage = ZoneDamage(player->stats->Strength.GetBaseValue(), _weaponDamage);
    engine::GameObject* zone = engine::Instantiate(DamageArea, player->transform().position(), engine::Vec3{});
    // The leading :: is needed because the member DamageArea hides the component type of the same
    // name inside this class.
    if (auto* area = zone ? zone->GetComponent<::DamageArea>() : nullptr) {
        area->target = &player->gameObject();
        area->damage = damage;
    }
    Announce("targets by touch, damage " + std::to_string(static_cast<int>(damage)) + " per entry, effects [], push " +
            std::to_string(static_cast<int>(player->rb ? player->rb->mass() * bounce : 0.0f)));
}
