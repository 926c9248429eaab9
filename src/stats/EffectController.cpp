/*
 * Owns a character's active effects in _effects and adds, ticks and removes them. Effects and
 * listeners may call back into the controller mid-loop, so removed copies move to _removed and
 * stay alive until the outermost BeginCall/EndCall pair closes. Tick and RemoveEffectsOfType walk
 * a snapshot of pointers and recheck _held before acting.
 */
#include "stats/EffectController.h"

#include <algorithm>

#include "stats/CharacterStat.h"
#include "stats/Effect.h"

EffectController::EffectController() = default;
EffectController::~EffectController() = default;

Effect* EffectController::AddEffect(std::unique_ptr<Effect> effect, CharacterStat* character) {
    if (!effect) return nullptr;
    // A killing blow's effect roll comes after the hit: a dying character takes nothing more.
    if (!character || character->IsDeathStarted()) return nullptr;
    effect->_stat = character;
    if (!character->IsEffectApplied(effect->_chance, effect->_effectType)) return nullptr;
    if (Effect* active = Find(effect->_effectType, effect->EffectName)) {
        // An active effect of the same type and name only gets its ticks reset: 1 left and 5 new
        // gives 5, and the new copy is dropped.
        active->_ticks = effect->_ticks;
        return active;
    }
    Effect* added = effect.get();
    added->_held = true;
    _effects.push_back(std::move(effect));
    BeginCall();
    added->CreateFX();
    OnEffectStateChanged(added, true);
    EndCall();
    return added;
}

void EffectController::Tick() {
    BeginCall();
    // RemoveAll raises _clears, so a changed value tells the loop to stop.
    const unsigned clears = _clears;
    std::vector<Effect*> present;
    present.reserve(_effects.size());
    for (const auto& e : _effects) present.push_back(e.get());
    for (Effect* e : present) {
        if (_clears != clears) break;  // the bearer died: nothing acts after that
        if (!e->_held) continue;       // taken out by an earlier effect or a listener
        // An effect with 2 ticks acts on two ticks and is removed on the third.
        if (e->_ticks > 0) {
            e->ApplyEffect();
            if (e->_held && _clears == clears) OnEffectTicksChanged(e);
        } else {
            OnEffectStateChanged(e, false);
            // TakeOut returns null when a listener has already removed the effect, so RemoveEffect
            // is not run twice.
            if (TakeOut(e)) e->RemoveEffect();
        }
    }
    EndCall();
}

void EffectController::RemoveEffectsOfType(EffectType type) {
    BeginCall();
    std::vector<Effect*> matching;
    for (const auto& e : _effects) {
        if (e->_effectType == type) matching.push_back(e.get());
    }
    for (Effect* e : matching) {
        if (!e->_held) continue;
        OnEffectStateChanged(e, false);
        if (TakeOut(e)) e->RemoveEffect();
    }
    EndCall();
}

void EffectController::RemoveAll() {
    BeginCall();
    ++_clears;
    std::vector<Effect*> all;
    for (auto& e : _effects) {
        // The copies leave the list before RemoveEffect runs, so code called from it finds none of
        // them here.
        e->_held = false;
        all.push_back(e.get());
        _removed.push_back(std::move(e));
    }
    _effects.clear();
    for (Effect* e : all) e->RemoveEffect();
    EndCall();
}

Effect* EffectController::Find(EffectType type, const std::string& name) const {
    for (const auto& e : _effects) {
        if (e->_effectType == type && e->EffectName == name) return e.get();
    }
    return nullptr;
}

Effect* EffectController::TakeOut(Effect* effect) {
    auto it =
        std::find_if(_effects.begin(), _effects.end(), [&](const auto& e) { return e.get() == effect; });
    if (it == _effects.end()) return nullptr;
    effect->_held = false;
    _removed.push_back(std::move(*it));
    _effects.erase(it);
    return effect;
}

void EffectController::EndCall() {
    // A RemoveAll made inside Tick only lowers the depth; the copies are freed when Tick ends.
    if (--_depth == 0) _removed.clear();
}
