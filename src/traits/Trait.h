#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/DataAsset.h"
#include "engine/core/EnumNames.h"
#include "engine/core/EventSubscription.h"
#include "engine/render/Sprite.h"
#include "stats/ModifierSource.h"

class TraitHolder;

namespace engine {
class AssetCheck;
}

/// A trait of the catalogue (data/assets/traits), the base of every trait kind. Traits are shared: a holder
/// keeps the catalogue's own asset, so what a kind remembers between calls (a listener, a rage mark) lives
/// here, and giving the trait again replaces it.
class Trait : public engine::DataAsset {
  public:
    EH_ASSET_KIND(Trait)

    /// The group of a trait: a recruit never gets two of one group. No code reads a particular value.
    enum class TraitType : int {
        zero = 0,
        price = 1,
        speed = 2,
        resistance = 3,
        cooldown = 4,
        disabillity = 5,
        gamestart = 6,
        damage = 7,
        mechanics = 8,
        protection = 9,
        evade = 10,
        OZOMOV = 11
    };

    void Fields(engine::FieldVisitor& v) override;
    /// ID 0, an empty name or no icon is a load error; IDs are unique over the catalogue.
    void Validate(engine::AssetCheck& check) const override;

    /// Gives the trait's effect to the holder's adventurer; the base does nothing.
    virtual void ApplyTrait(TraitHolder& holder);
    /// The hook for taking the effect back; the base does nothing (the game never takes a trait away).
    virtual void DeleteTrait(TraitHolder& holder);

    /// The localized name: the key is _name with every blank replaced by "_".
    std::string Name() const;
    /// The key followed by "_desc".
    std::string Description() const;
    /// The key followed by "_brief_desc".
    std::string BriefDescription() const;
    std::string NameKey() const;
    /// This trait as the maker of the modifiers it puts on statistics.
    ModifierSource Source() const { return _source; }

    int ID = 0;
    const engine::Sprite* Icon = nullptr;
    TraitType Type = TraitType::zero;
    std::string _name;
    std::string _description;
    std::string _briefDescription;

  protected:
    /// The listener a kind holds while it is given; replaced (the old one let go) by the next give.
    engine::EventSubscription _subscription;

  private:
    ModifierSource::Identity _source;
};

template <>
struct engine::EnumNames<Trait::TraitType> {
    static constexpr std::pair<Trait::TraitType, std::string_view> values[] = {
        {Trait::TraitType::zero, "zero"},           {Trait::TraitType::price, "price"},
        {Trait::TraitType::speed, "speed"},         {Trait::TraitType::resistance, "resistance"},
        {Trait::TraitType::cooldown, "cooldown"},   {Trait::TraitType::disabillity, "disabillity"},
        {Trait::TraitType::gamestart, "gamestart"}, {Trait::TraitType::damage, "damage"},
        {Trait::TraitType::mechanics, "mechanics"}, {Trait::TraitType::protection, "protection"},
        {Trait::TraitType::evade, "evade"},         {Trait::TraitType::OZOMOV, "OZOMOV"}};
};
