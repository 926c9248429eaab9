/*
 * Base behaviour of a timed effect: its data fields and their checks, copying, the tick countdown,
 * removal and the look. EffectController sets the bearer in _stat, calls CreateFX once the copy is
 * added, ApplyEffect while ticks last, and RemoveEffect at the end, which clears the bearer again.
 */
#include "stats/Effect.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "stats/CharacterStat.h"
#include "stats/EffectLook.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

Effect::~Effect() = default;

// Bearer, listeners, _applied, _source and _held start fresh in the copy. A data field added to
// the class must be listed here too, or clones lose its value.
Effect::Effect(const Effect& other)
    : engine::Object(),
      engine::DataAsset(other),
      EffectName(other.EffectName),
      Icon(other.Icon),
      _intensity(other._intensity),
      _ticks(other._ticks),
      _effectType(other._effectType),
      _chance(other._chance),
      _effectFX(other._effectFX) {}

void Effect::Fields(engine::FieldVisitor& v) {
    v("EffectName", EffectName);
    v("Icon", Icon);
    v("_intensity", _intensity);
    v("_ticks", _ticks);
    v("_effectType", _effectType);
    v("_chance", _chance);
    v("_effectFX", _effectFX);
}

void Effect::Validate(engine::AssetCheck& check) const {
    if (_ticks < 0)
        check.Fail(*this, "_ticks", std::to_string(_ticks) + " is negative: ticks left cannot be below 0");
    // Written as a negated range so that NaN fails too.
    if (!(_chance >= 0.0f && _chance <= 1.0f)) check.Fail(*this, "_chance", "must lie between 0 and 1");
}

void Effect::ApplyEffect() {
    if (_ticks > 0) _ticks -= 1;
}

void Effect::RemoveEffect() {
    // Listeners run before the bearer is cleared, so they can still read it through Bearer().
    OnDelete();
    OnDelete.Clear();
    _stat = nullptr;
}

CharacterStat* Effect::Bearer() const {
    return _stat.Get();
}

void Effect::CreateFX() {
    CharacterStat* bearer = Bearer();
    if (!_effectFX || !bearer) return;
    engine::SpriteRenderer* sprite = bearer->gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    // Without a sprite, the look is placed at the bearer's own object and follows that.
    engine::GameObject& shown = sprite ? sprite->gameObject() : bearer->gameObject();
    engine::GameObject* look = engine::Instantiate(_effectFX, shown.transform().position(), engine::Vec3{});
    if (!look) return;
    if (auto* fx = look->GetComponent<EffectLook>()) fx->Follow(&shown, sprite, this);
}

// The bearer when it is the adventurer, else whoever the locator finds.
PlayerStat* Effect::Player() const {
    if (auto* own = dynamic_cast<PlayerStat*>(Bearer())) return own;
    return PlayerLocator::Find();
}
