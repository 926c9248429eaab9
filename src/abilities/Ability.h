#pragma once
#include <cstdint>
#include <string>

#include "abilities/SkillTreeType.h"
#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"
#include "items/CatalogueEntry.h"

/// A power of the adventurer learned in a skill tree (data/assets/abilities), found in the catalogue by
/// its ID, which the player record stores. Shared and never changed by play: every cast reads the
/// adventurer as it is then.
class Ability : public engine::DataAsset, public CatalogueEntry {
  public:
    void Fields(engine::FieldVisitor& v) override;
    /// An ID of 0 (the record's empty quick slot) cannot be stored: a load error.
    void Validate(engine::AssetCheck& check) const override;
    int CatalogueID() const override { return ID; }

    /// The localised name: the key is abilityName with every blank as "_".
    std::string AbilityName() const;
    /// The localised text for that key followed by "_desc".
    std::string Description() const;
    const engine::Sprite* Sprite() const { return sprite; }

    /// Set to the "Enemy" layer before each area query of a kind.
    uint32_t _enemyMask = 0;
    int ID = 0;
    SkillTreeType Type = SkillTreeType::Fire;
    std::string abilityName;
    /// Editor text; the shown description comes from the table.
    std::string description;
    const engine::Sprite* sprite = nullptr;

  protected:
    Ability() = default;
};
