#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class ItemsDatabase;
namespace engine {
struct SpriteFrames;
}
namespace engine::ui {
class Image;
}

/// The recruit's skin picker: the catalogue's skins by index, paged round in both directions; the index
/// is the skin ID the record stores.
class CharacterSkinCreator : public engine::Component {
  public:
    EH_COMPONENT(CharacterSkinCreator)
    void Start() override;
    /// Registers the button calls.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    void NextSkin();
    void PrevSkin();
    int GetSkinID() const { return _currentIndex; }
    /// The chosen skin's frames; none when the catalogue has no such skin.
    const engine::SpriteFrames* GetSkin() const;
    int SkinCount() const;

    engine::Ref<engine::ui::Image> avatar;
    /// The catalogue (ItemsDatabase::Instance when none is given).
    engine::Ref<ItemsDatabase> database;

  private:
    void ShowAvatar();
    int _currentIndex = 0;
};
