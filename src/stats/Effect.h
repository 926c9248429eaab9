#pragma once
#include <memory>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "stats/EffectType.h"
#include "stats/ModifierSource.h"

class CharacterStat;
class PlayerStat;
class EffectController;
namespace engine {
class FieldVisitor;
class Template;
}  // namespace engine

/// A timed condition on a character, authored as a data asset of one kind (data/assets/effects). Play
/// never changes an asset: a source hands a Clone() to the bearer's EffectController, which owns the copy
/// from then on. A copy acts once per bearer tick while its ticks last and is removed on the first tick
/// that finds none left.
class Effect : public engine::Object, public engine::DataAsset {
  public:
    ~Effect() override;

    /// A fresh copy of this asset: same data, no bearer, no listeners, nothing applied yet.
    virtual std::unique_ptr<Effect> Clone() const = 0;
    /// The data fields, in the order data files list them.
    void Fields(engine::FieldVisitor& v) override;
    /// Data that cannot be played (negative ticks, a chance outside 0..1) is a load error.
    void Validate(engine::AssetCheck& check) const override;

    /// One tick. The base counts the ticks down; kinds act after calling it.
    virtual void ApplyEffect();
    /// The end. The base raises OnDelete, then forgets its listeners and its bearer; the controller frees
    /// the copy once its own call returns.
    virtual void RemoveEffect();
    /// Shows the look on the bearer (EffectController does this when the copy is added): _effectFX made at
    /// the bearer's sprite, tied to it when the look carries an EffectFX.
    void CreateFX();

    float Intensity() const { return _intensity; }
    void Intensity(float value) { _intensity = value; }
    int Ticks() const { return _ticks; }
    void Ticks(int value) { _ticks = value; }
    ::EffectType EffectType() const { return _effectType; }
    float Chance() const { return _chance; }
    /// The bearer; null before the copy is added and after it is removed.
    CharacterStat* Bearer() const;
    /// The look's object template; null for none.
    const engine::Template* EffectFX() const { return _effectFX; }
    /// True while a controller holds the copy.
    bool IsHeld() const { return _held; }

    std::string EffectName;
    /// Icon on the display; data names it "icons_effects/<frame>" (a name that finds no sprite is a load
    /// error). Null for none.
    const engine::Sprite* Icon = nullptr;
    engine::Event<> OnDelete;

  protected:
    Effect() = default;
    /// Copies the data only (see Clone).
    Effect(const Effect& other);
    Effect& operator=(const Effect&) = delete;

    /// The adventurer's statistics, whoever bears the effect; null when there is no adventurer.
    PlayerStat* Player() const;
    /// This copy as the maker of the modifiers it puts on statistics.
    ModifierSource Source() const { return _source; }

    float _intensity = 0.0f;
    int _ticks = 0;
    ::EffectType _effectType = ::EffectType::Poison;
    float _chance = 0.0f;
    engine::Ref<CharacterStat> _stat;
    const engine::Template* _effectFX = nullptr;
    /// The once-only part has run (kinds that have one).
    bool _applied = false;

  private:
    friend class EffectController;
    ModifierSource::Identity _source;
    bool _held = false;
};

/// Inside an effect kind: its kind name and its Clone. Register it with REGISTER_ASSET_KIND(Type).
// clang-format off
#define EH_EFFECT(Type) \
    EH_ASSET_KIND(Type) \
    std::unique_ptr<Effect> Clone() const override { return std::unique_ptr<Effect>(new Type(*this)); }
// clang-format on
