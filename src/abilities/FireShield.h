#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class Effect;
class EnemyStat;

/// The placed fire shield: an enemy that enters burns (a copy of _fireEffect at the adventurer's
/// Intelligence); one that leaves, or is still inside when the shield goes, loses every Fire effect. A
/// dead enemy is left alone: its effects are already gone.
class FireShield : public engine::Component {
  public:
    EH_COMPONENT(FireShield)

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    const Effect* _fireEffect = nullptr;

    /// The enemies inside now, each once.
    const std::vector<engine::Ref<EnemyStat>>& Inside() const { return _inside; }

  private:
    static void PutOut(EnemyStat& enemy);
    std::vector<engine::Ref<EnemyStat>> _inside;
};
