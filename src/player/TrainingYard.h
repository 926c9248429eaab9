#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/scene/ComponentRegistry.h"

class EnemyStat;

/// The training yard's referee: readies a fresh adventurer, hands the keys to play, and logs each step
/// of a session as "Training: ..." lines (rolls with position and stamina, locks, hits on the dummies),
/// so a scripted run can be read back.
class TrainingYard : public engine::Component {
  public:
    EH_COMPONENT(TrainingYard)

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The recruit's attribute points.
    float strength = 3.0f;
    float agility = 3.0f;
    float intelligence = 3.0f;

  private:
    void Watch();
    std::string Where() const;
    bool _watching = false;
    bool _wasRolling = false;
    std::string _target;
    int _hits = 0;
};
