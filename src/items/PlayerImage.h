#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class EquipmentItem;
namespace engine {
struct Sprite;
}
namespace engine::ui {
class Image;
}

/// The adventurer's portrait in the player panel: the body, the armour drawn over it and the weapon's
/// icon, following every change of armour and weapon.
class PlayerImage : public engine::Component {
  public:
    EH_COMPONENT(PlayerImage)

    /// Shows what is worn now and follows the changes; the body half a second later.
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The handler of the equipment change.
    void OnEquipmentChanged(EquipmentItem* newItem, EquipmentItem* oldItem);

    engine::Ref<engine::ui::Image> _playerImage;
    engine::Ref<engine::ui::Image> _armorImage;
    engine::Ref<engine::ui::Image> _weaponImage;
    engine::Ref<engine::Component> _playerOnScene;
    engine::Color _disabledColor{0, 0, 0, 0};
    engine::Color _normalColor{1, 1, 1, 1};

  private:
    void ShowImage(engine::ui::Image* target, const engine::Sprite* sprite);
    void ClearImage(engine::ui::Image* target);
    void ShowBody();
    /// The first frame of a piece's drawing over the body: what the armour looks like worn.
    static const engine::Sprite* ArmorSprite(const EquipmentItem* armor);
    // The skin's current frame (PlayerSkin); none keeps the body the portrait was made with.
    const engine::Sprite* CurrentSkinSprite() const;
};
