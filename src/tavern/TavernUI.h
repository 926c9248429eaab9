#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class Inventory;
namespace engine {
class Animator;
}
namespace engine::ui {
class Text;
}

/// The tavern's small display of the adventurer's coins and the account's renown. It starts showing
/// 0.2 s after it starts and follows both; a shown value that changes fires "GoldChanged" or
/// "RenownChanged".
class TavernUI : public engine::Component {
  public:
    EH_COMPONENT(TavernUI)

    void Show(float gold, float renown);
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::ui::Text> CoinsValue;
    engine::Ref<engine::ui::Text> RenownValue;
    engine::Ref<Inventory> inventory;
    engine::Ref<engine::Animator> animator;
    float _prevGold = -1;
    float _prevRenown = -1;

  private:
    void Follow();
};
