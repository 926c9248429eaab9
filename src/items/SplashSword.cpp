/*
 * Resolves a melee blow that lands on one collider and spreads to what stands around it. Attack
 * pays for the strike, finds the nearest collider in a circle ahead of the adventurer and deals it
 * the full hit, then runs a second query around that victim for the lesser splash. The field and
 * its load check extend those of the base weapon.
 */
#include "items/SplashSword.h"

#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Template.h"
#include "items/ItemLinks.h"
#include "items/WeaponHit.h"
#include "stats/IDamaged.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(SplashSword);

void SplashSword::Fields(engine::FieldVisitor& v) {
    MeleeWeapon::Fields(v);
    v("splashRadius", splashRadius);
}

void SplashSword::Validate(engine::AssetCheck& check) const {
    MeleeWeapon::Validate(check);
    // The comparison is negated so that NaN, which fails every ordered comparison, is refused
    // along with zero and negative values.
    if (!(splashRadius > 0.0f)) check.Fail(*this, "splashRadius", "must be positive");
}

void SplashSword::Attack(float, float magicDamage) {
    PlayerStat* stats = ItemLinks::Player();
    // Payment comes before the search for targets, so a blow that meets nothing still costs its
    // price.
    if (!stats || !Pay(*stats)) return;
    _whatIsEnemy = engine::Layers::GetMask({"Enemy", "EnvObjects"});
    const engine::Vec2 direction = StrikeDirection();
    // The division places the strike centre two thirds of the direction's length away from the
    // collider's centre.
    _attackPosition = ItemLinks::ColliderCenter() + direction / 1.5f;
    // Nearest first: the first collider is the one nearest the strike centre.
    engine::Collider2D* first =
        engine::Physics2D::OverlapCircle(_attackPosition, stats->attackRange.Value(), _whatIsEnemy);
    if (!first) {
        // A miss is logged with zero targets and returns before the shake.
        LogStrike(0, 0.0f, magicDamage, stats->knockBack.Value());
        return;
    }
    int targets = 0;
    if (!IsAdventurers(*stats, *first)) {
        const auto [damage, critical] = stats->GetPhysicalCritDamage();
        if (IDamaged* receiver = WeaponHit::Receiver(*first))
            receiver->TakeDamage(damage, magicDamage, critical);
        WeaponHit::RollEffect(_effect, *first);
        if (HitEffect) {
            WeaponHit::SpawnFlash(HitEffect, *first, ItemLinks::PreviousSwingIndex() == 1);
        } else {
            engine::Log::Warning("No Hit effect assigned to the weapon!");
        }
        WeaponHit::Push(*first, direction * 10000.0f * stats->knockBack.Value());
        ++targets;

        // The splash comes from the damage already rolled for the first target and is cut to a
        // whole number: 40 gives 13, and anything below 3 gives 0.
        const float splash = std::trunc(damage / 3.0f);
        const engine::Vec3 at = first->transform().position();
        for (engine::Collider2D* other :
             engine::Physics2D::OverlapCircleAll(engine::Vec2{at.x, at.y}, splashRadius, _whatIsEnemy)) {
            // This circle is centred on the first victim and can return it again, so it is skipped
            // to keep it from being struck twice.
            if (other == first || IsAdventurers(*stats, *other)) continue;
            if (IDamaged* receiver = WeaponHit::Receiver(*other)) receiver->TakeDamage(splash, 0.0f, false);
            WeaponHit::RollEffect(_effect, *other);
            WeaponHit::SpawnFlash(HitEffect, *other, ItemLinks::PreviousSwingIndex() == 1);
            ++targets;
        }
    }
    ShakeForStrike(*stats);
    LogStrike(targets, stats->physicalDamage.Value(), magicDamage, stats->knockBack.Value());
}
