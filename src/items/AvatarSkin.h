#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/render/SpriteFrames.h"

/// One look of the adventurer (data/assets/skins): the animation frames over every body index, and the
/// ID the account stores. Every skin is available to every player.
class AvatarSkin : public engine::DataAsset {
  public:
    EH_ASSET_KIND(AvatarSkin)
    void Fields(engine::FieldVisitor& v) override;
    /// No frames or a negative ID is a load error; IDs are unique among skins.
    void Validate(engine::AssetCheck& check) const override;

    engine::SpriteFrames skin;
    int ID = 0;
};
