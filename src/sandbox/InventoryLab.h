#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::ui {
class Text;
}

/// Drives the InventoryLab scene: resumes the adventurer stored in the save folder, or else loads the
/// one described by its fields through the same path (LoadPlayerData); opens a tooltip for a look;
/// then, at the end of every frame in which a slot or a statistic changed, logs the slots (ID x count)
/// and the statistics, shows them, and saves the adventurer (into a save folder given for the run only).
class InventoryLab : public engine::Component {
  public:
    EH_COMPONENT(InventoryLab)

    void Start() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The adventurer when no record is stored: bag rows (IDs and counts), worn IDs, quick-slot rows,
    /// attributes (strength, agility, intelligence) and gold.
    std::vector<int> bagIds, bagCounts, wornIds, quickIds, quickCounts;
    std::vector<float> attributes;
    int gold = 0;
    /// The bag slot whose tooltip opens once the adventurer is in (-1: none), and when.
    int tooltipSlot = -1;
    float tooltipAt = 0.5f;
    /// Shows the statistics line.
    engine::Ref<engine::ui::Text> statsLabel;
    /// Saves after each change; never into the player's own save folder, only into one given for the run.
    bool saveChanges = true;

  private:
    std::string Describe() const;
    std::string StatsLines() const;
    std::string _last;
    bool _fillVitals = false;
    bool _tooltipShown = false;
};
