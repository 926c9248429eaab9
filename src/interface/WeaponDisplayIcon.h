#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

class Equipment;
class EquipmentItem;

/// The weapon the adventurer holds, as an icon on the display; `baseIcon` (a fist) without one.
class WeaponDisplayIcon : public engine::Component {
  public:
    EH_COMPONENT(WeaponDisplayIcon)

    static constexpr float kFirstLook = 0.1f;

    const engine::Sprite* baseIcon = nullptr;
    engine::Ref<engine::ui::Image> icon;

    /// Looks at the weapon slot 0.1 s after starting, then follows the equipment's changes.
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    /// A change of equipment: a new weapon shows its icon; taking the weapon off shows baseIcon; other
    /// pieces change nothing.
    void OnEquipmentChanged(EquipmentItem* newItem, EquipmentItem* oldItem);

  private:
    void FirstLook();
    void Show(const engine::Sprite* sprite);
    engine::Ref<Equipment> _equipment;
};
