/*
 * Holds what the castable kinds share: finding the adventurer, picking enemies in a circle,
 * handing out effects, placing timed objects and reporting the cast. A kind's Activate builds on
 * these helpers. CastOnAdventurer is a whole cast in one call: Adventurer, then Apply, then
 * Announce. An effect named by an asset serves as a pattern and is cloned for each target.
 */
#include "abilities/ActiveAbility.h"

#include <algorithm>
#include <cstdio>

#include "audio/AudioManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/Layers.h"
#include "player/PlayerOnScene.h"
#include "stats/Effect.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerStat.h"

using engine::Log;

void ActiveAbility::Fields(engine::FieldVisitor& v) {
    Ability::Fields(v);
    v("coolDownTime", coolDownTime);
    v("sound", sound);
}

void ActiveAbility::Validate(engine::AssetCheck& check) const {
    Ability::Validate(check);
    // Written as a negated >= so that NaN, which fails the comparison, is reported too.
    if (!(coolDownTime >= 0.0f)) check.Fail(*this, "coolDownTime", "a cooldown cannot be below 0 seconds");
}

PlayerOnScene* ActiveAbility::Adventurer() {
    PlayerOnScene* player = PlayerOnScene::Instance.Get();
    // A handle without stats counts as no adventurer, so callers may use player->stats without
    // checking it again.
    if (!player || player->gameObject().IsDestroying() || !player->stats) return nullptr;
    return player;
}

void ActiveAbility::Announce(const std::string& what) const {
    if (!sound.empty()) {
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->Play(sound);
    }
    // A developer's line, like the weapons' strike lines: built only when it is written.
    if (!Log::Enabled(engine::LogLevel::Debug)) return;
    char cooldown[32];
    std::snprintf(cooldown, sizeof cooldown, "%.1f", static_cast<double>(coolDownTime));
    Log::Debug("Ability cast: " + abilityName + " (" + std::to_string(ID) + "): " + what + ", cooldown " +
              cooldown + " s");
}

bool ActiveAbility::Apply(const Effect* asset, CharacterStat* target, const float* intensity) {
    if (!asset || !target) return false;
    // The clone leaves the asset untouched when the intensity is set; its ownership then passes to
    // the controller.
    std::unique_ptr<Effect> copy = asset->Clone();
    // A pointer rather than a value, so that an intensity of 0 can be given; null keeps the
    // asset's own.
    if (intensity) copy->Intensity(*intensity);
    return target->EffectController.AddEffect(std::move(copy), target) != nullptr;
}

void ActiveAbility::CastOnAdventurer(const Effect* effect) const {
    PlayerOnScene* player = Adventurer();
    if (!player) return;
    // The result is not looked at: the cast is announced even when the controller refused or
    // refreshed the effect.
    Apply(effect, player->stats.Get());
    Announce("targets 0, damage 0, effects [" + (effect ? effect->EffectName : std::string()) +
            " on the adventurer], push 0");
}

EnemyStat* ActiveAbility::EnemyOf(engine::Collider2D& collider) {
    // The collider's own object comes first; a hit on a child's collider falls back to the object
    // that holds the body.
    if (auto* own = collider.gameObject().GetComponent<EnemyStat>()) return own;
    engine::Rigidbody2D* body = collider.attachedRigidbody();
    return body ? body->gameObject().GetComponent<EnemyStat>() : nullptr;
}

uint32_t ActiveAbility::EnemyMask() {
    _enemyMask = engine::Layers::GetMask({"Enemy"});
    return _enemyMask;
}

std::vector<EnemyStat*> ActiveAbility::EnemiesAround(engine::Vec2 at, float radius) {
    std::vector<EnemyStat*> out;
    for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll(at, radius, EnemyMask())) {
        EnemyStat* enemy = EnemyOf(*hit);
        // An enemy keeps the place of its first hit, so the query's order survives: hits A, B, A
        // give A, B.
        if (enemy && std::find(out.begin(), out.end(), enemy) == out.end()) out.push_back(enemy);
    }
    return out;
}

engine::GameObject* ActiveAbility::PlaceAtAdventurer(PlayerOnScene& player, const engine::Template* placed,
                                                     float lifeTime, bool attached) {
    // Without a parent the object stays where it was cast; attached, it moves with the adventurer.
    engine::GameObject* made = engine::Instantiate(placed, player.transform().position(), engine::Vec3{},
                                                   attached ? &player.transform() : nullptr);
    if (made) engine::Destroy(made, lifeTime);
    return made;
}

void ActiveAbility::AnnouncePlaced(float lifeTime, const Effect* burning) const {
    // The conversion to int drops the fraction in the text only: a lifeTime of 4.7 reads "4 s".
    Announce("placed for " + std::to_string(static_cast<int>(lifeTime)) + " s: targets on entry, effects [" +
             (burning ? burning->EffectName : std::string()) + " on entering enemies], push 0");
}
