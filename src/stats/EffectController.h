#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "stats/EffectType.h"

class CharacterStat;
class Effect;

/// A character's active status effects, in order of addition, advanced once per bearer tick. Owns every
/// copy handed to it. Copies taken out during a call are freed when the outermost call returns, so a
/// listener or a dying bearer never leaves the running call with a freed copy.
class EffectController {
  public:
    EffectController();
    ~EffectController();
    EffectController(const EffectController&) = delete;
    EffectController& operator=(const EffectController&) = delete;

    /// Takes a fresh copy for `character`. An active effect of the same type and name only gets the copy's
    /// ticks (no notification; the copy is discarded); otherwise the copy is appended, its look made and
    /// OnEffectStateChanged(copy, true) raised. Discarded too when the character refuses the effect or its
    /// death has begun. Returns the effect that now stands for the copy, or null when it was discarded.
    Effect* AddEffect(std::unique_ptr<Effect> effect, CharacterStat* character);
    /// Each effect held when the tick starts, once, in list order: with ticks left it acts, then
    /// OnEffectTicksChanged; with none left it is removed (OnEffectStateChanged false first). Effects taken
    /// out meanwhile are skipped; the tick stops once RemoveAll ran (the bearer died).
    void Tick();
    /// Removes every effect of that type, whatever its name, each announced before it goes.
    void RemoveEffectsOfType(EffectType type);
    /// Removes every effect without notifications and empties the list (a dying enemy).
    void RemoveAll();

    /// Active copies in order of addition (transient: do not keep the pointers across calls).
    const std::vector<std::unique_ptr<Effect>>& Effects() const { return _effects; }
    /// The first active effect with that type and name, or null.
    Effect* Find(EffectType type, const std::string& name) const;

    engine::Event<Effect*, bool> OnEffectStateChanged;
    engine::Event<Effect*> OnEffectTicksChanged;

  private:
    /// Takes the effect out of the list into the freed-later pile; null when it was not held.
    Effect* TakeOut(Effect* effect);
    void BeginCall() { ++_depth; }
    void EndCall();

    std::vector<std::unique_ptr<Effect>> _effects;
    std::vector<std::unique_ptr<Effect>> _removed;
    int _depth = 0;
    unsigned _clears = 0;  // RemoveAll calls so far; a tick watches it to stop after a death
};
