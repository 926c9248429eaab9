#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "abilities/SkillTreeType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "items/AbilityRecordLink.h"

class Ability;
class AbilitySlot;
class AbilityQuickSlot;
class AbilitySlotOnScene;
class AbilityTooltip;
class PlayerStat;
class SkillTree;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

/// The skill window's manager (one per scene, the first to wake is Instance): the learned list, learning
/// with skill points, switching trees, dragging learned abilities onto the three quick slots, and
/// rebuilding all of it from the player record.
///
/// The panel around it may show and hide the object that carries it; the bar's buttons keep casting and
/// a record is still restored while it is hidden. Open() and Close() show and hide the visible part
/// (`window`) alone.
/// Keys and pads: Submit on a learned slot picks it up, Submit on a quick slot drops it there (a swap
/// from a quick slot), Submit elsewhere or Cancel puts it back.
class AbilityManager : public engine::Component, public AbilityRecordLink {
  public:
    EH_COMPONENT(AbilityManager)
    static engine::Ref<AbilityManager> Instance;

    static constexpr float kStartUpWait = 0.3f;

    engine::Event<SkillTreeType> OnTreeChanged;
    engine::Event<> OnSkillTreeUpdated;

    void ChangeTheTree(SkillTreeType type);
    /// The counter shows the adventurer's skill points as a plain integer.
    void UpdatePoints();
    void CreateAbilityList();
    void AddSavedAbility(Ability* ability);
    const std::vector<Ability*>& GetUnlockedAbilities() const { return _unlockedAbilities; }
    /// The quick bar's abilities by index (none for an empty slot).
    std::vector<Ability*> GetQuickSlots() const;
    /// Puts the ability into quick slot `index` and refreshes its button; false for an index off the bar.
    bool AddQuickSlotAbility(Ability* ability, int index);

    /// A slot pressed: the tooltip, learnable only with a point left on an available, unlearned node.
    void Click(AbilitySlot* slot);
    /// The learn button: refused on a locked or learned node and with no point left.
    bool UnlockAbility(AbilitySlot* slot);
    /// Every learned ability restored in every tree, then the Fire tree shown.
    void RestoreTrees();

    /// A head-up button joins the quick slot of its quickSlotIndex (the bar may stand in another template).
    void BindButton(AbilitySlotOnScene* button);
    /// Shows the window (and refreshes the counter and the shown tree); Close hides it.
    void Open();
    void Close();
    bool IsOpen() const;
    SkillTreeType ShownTree() const { return _shownTree; }
    const std::vector<SkillTree*>& SkillTrees() const { return skillTrees; }
    const std::vector<AbilityQuickSlot*>& QuickSlots() const { return abilityQuickSlots; }
    AbilityTooltip* Tooltip() const;
    AbilitySlot* DraggedSlot() const;
    PlayerStat* Player();

    // The record (the character manager's link).
    void LoadAbilities(const std::vector<int32_t>& unlocked, const std::vector<int32_t>& quickSlots) override;
    std::vector<int32_t> UnlockedAbilities() const override;
    std::vector<std::optional<int32_t>> AbilityQuickSlots() const override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::ui::Image> draggableAbility;
    engine::Ref<engine::GameObject> window;
    /// Closes the window (none: the panel that holds it closes it).
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<AbilityTooltip> _abilityTooltip;
    engine::Ref<engine::ui::Text> _pointsValue;

  private:
    void Collect();
    void Listen(AbilitySlot& slot);
    void ApplyRecord(std::vector<int32_t> unlocked, std::vector<int32_t> quickSlots);
    void BeginDrag(AbilitySlot* slot);
    void Drag(AbilitySlot* slot);
    void EndDrag(AbilitySlot* slot);
    void Drop(AbilitySlot* target);
    void Submit(AbilitySlot* slot);
    void FollowPlayer();
    void CheckData() const;
    /// Moves an ability's remaining cooldown with it between buttons (and keeps it while off the bar).
    float TakeCooldown(const Ability* ability);
    void KeepCooldown(AbilityQuickSlot& slot);
    void SetQuickSlot(AbilityQuickSlot& slot, Ability* ability, float cooldown);
    AbilityQuickSlot* AsQuickSlot(AbilitySlot* slot) const;

    std::vector<AbilitySlot*> abilitySlots;
    std::vector<SkillTree*> skillTrees;
    std::vector<AbilityQuickSlot*> abilityQuickSlots;
    std::vector<Ability*> _unlockedAbilities;
    bool _hasList = false;
    bool _started = false;
    bool _collected = false;
    engine::Ref<AbilitySlot> _draggedSlot;
    engine::Ref<AbilitySlot> _focusDrag;
    engine::Ref<PlayerStat> _playerStat;
    SkillTreeType _shownTree = SkillTreeType::Fire;
    /// Abilities taken off the bar while cooling: the game time their cooldown ends.
    std::map<const Ability*, float> _benched;
    std::vector<engine::EventSubscription> _subscriptions;
    engine::EventSubscription _points;
};
