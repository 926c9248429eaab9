#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "stats/AgilityAttribute.h"
#include "stats/IntelligenceAttribute.h"
#include "stats/StatType.h"
#include "stats/StrengthAttribute.h"

class PlayerStat;
class TraitsGenerator;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

/// The attribute-point panel. It works on a preview of the three attributes and writes it into the
/// adventurer's statistics only when saved. With a recruitment generator it spends a recruit's first
/// points (floors 0); without one it is the stats window of the player panel (floors the adventurer's
/// values), rebuilt from the adventurer each time the window opens again. An attribute zeroed by a trait
/// is locked and shows its chain.
class PointsManager : public engine::Component {
  public:
    EH_COMPONENT(PointsManager)

    void Start() override;
    /// A window opened again (stats-window mode) starts from the adventurer afresh.
    void OnEnable() override;
    /// Registers the button calls.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    void IncrementStrength() { Increment(StatType::Physique); }
    void IncrementAgility() { Increment(StatType::Reaction); }
    void IncrementIntelligence() { Increment(StatType::Mind); }
    void DecStrength() { Decrement(StatType::Physique); }
    void DecAgility() { Decrement(StatType::Reaction); }
    void DecIntelligence() { Decrement(StatType::Mind); }
    void Increment(StatType type);
    void Decrement(StatType type);

    /// Stats window (each opening, the first too): the unspent points and the adventurer's values, the
    /// locks.
    void ResetPanel();
    /// Writes the preview into the adventurer: the recruit's statistics in recruitment mode, else the
    /// panel's adventurer.
    void SaveChanges();
    /// Every text of the panel.
    void UpdateUI();
    /// Works out the locks and shows the chains of those set.
    void ComputeLocks();

    bool IsRecruitment() const { return generator.Get() != nullptr; }
    bool IsLocked(StatType type) const;
    /// The preview value of an attribute.
    float PreviewValue(StatType type) const;
    /// The statistics the save writes into (none before there is an adventurer).
    PlayerStat* Target() const;
    /// Stats-window mode: the adventurer the panel follows (found when opened when none was given).
    void SetPlayer(PlayerStat* player) { _player = player; }

    int PointsAvailable = 3;
    StrengthAttribute Strength;
    AgilityAttribute Agility;
    IntelligenceAttribute Intelligence;
    engine::Ref<TraitsGenerator> generator;
    engine::Ref<engine::ui::Button> SaveBtn;
    engine::Ref<engine::ui::Text> Points, StrengthPoint, AgilityPoint, IntelligencePoint;
    engine::Ref<engine::ui::Text> MaxMP, MPRegen, ElementalResist, MagicalCrit;
    engine::Ref<engine::ui::Text> MaxHP, PhysicalCrit, PhResistance;
    engine::Ref<engine::ui::Text> MaxSP, SPRegen, CritChance, Evade;
    engine::Ref<engine::GameObject> StrengthChain, AgilityChain, IntChain;

  private:
    CharacterAttribute& Preview(StatType type);
    const CharacterAttribute& Preview(StatType type) const;
    float PlayerValue(StatType type) const;
    void ShowStrength();
    void ShowAgility();
    void ShowIntelligence();
    void ShowPoints();
    void FillFromPlayer();

    engine::Ref<PlayerStat> _player;
    bool _disableStrength = false;
    bool _disableAgility = false;
    bool _disableInt = false;
    bool _opened = false;
};
