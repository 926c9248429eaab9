#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class Contract;
class PlayerStat;
namespace engine {
class GameObject;
}

/// The preview scenes of the run's end: an adventurer with the treasures and contracts the scene names,
/// the stand-in player interface with its death screen, and after `delay` seconds the victory panel
/// ("victory") or the adventurer's death ("defeat"). The contracts go into the adventurer's holder.
class ResultsPreview : public engine::Component {
  public:
    EH_COMPONENT(ResultsPreview)

    std::string kind = "victory";
    std::string adventurerName = "Aldric";
    int level = 4;
    int kills = 7;
    int gold = 240;
    /// Data asset names, one entry per unit carried.
    std::vector<std::string> treasures;
    /// One contract per price; the first `completedContracts` of them have reached their aim.
    std::vector<int> contractPrices;
    int completedContracts = 0;
    float delay = 0.2f;

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    void End();

    engine::Ref<PlayerStat> _stats;
    engine::Ref<engine::GameObject> _inventoryScreen;
};
