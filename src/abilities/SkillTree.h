#pragma once
#include <vector>

#include "abilities/SkillTreeType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class Ability;
class AbilitySlot;

/// One tree panel of the skill window: a rooted tree of nodes from _firstAbility. It recomputes which
/// nodes can be learned when the manager asks (its OnSkillTreeUpdated, which the manager subscribes every
/// tree below it to, shown or hidden) and the point count has changed since the last time, and restores
/// saved abilities along their path from the root.
class SkillTree : public engine::Component {
  public:
    EH_COMPONENT(SkillTree)
    using TreeType = SkillTreeType;

    TreeType Type() const { return _type; }
    /// The availability walk, when the point count changed since the last one.
    void CheckUnlockedSkills();
    /// The point count changed: the next CheckUnlockedSkills walks again.
    void MarkStale() { _isUpdated = false; }
    bool IsUpdated() const { return _isUpdated; }
    /// Restores one saved ability of this tree: its node and every node on the path from the root are
    /// made available and learned. Another tree's ability is ignored; false when no node holds it.
    bool UnlockUpgradedAbility(const Ability* ability);
    /// Every node locked and unlearned again.
    void ResetNodes();
    /// Every node, root first, depth first, children in order.
    std::vector<AbilitySlot*> Nodes() const;
    AbilitySlot* FirstAbility() const { return _firstAbility.Get(); }

    void Fields(engine::FieldVisitor& v) override;

    TreeType _type = TreeType::Fire;
    engine::Ref<AbilitySlot> _firstAbility;
    bool _isUpdated = false;
    int _savedID = 0;

  private:
    // Deeper than this is a loop in faulty data, which the manager reports at start.
    static constexpr int kMaxDepth = 64;
    void Walk(AbilitySlot& node, int depth);
    bool Restore(AbilitySlot& node, int depth);
};
