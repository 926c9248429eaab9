#include "abilities/SkillTree.h"

#include <algorithm>

#include "abilities/Ability.h"
#include "abilities/AbilitySlot.h"
#include "engine/core/FieldIO.h"

REGISTER_COMPONENT(SkillTree);

void SkillTree::CheckUnlockedSkills() {
    if (_isUpdated) return;
    if (AbilitySlot* root = _firstAbility.Get()) Walk(*root, 0);
    _isUpdated = true;
}

// A locked node becomes available and stops the walk; so does an available, unlearned one; a learned node
// passes it on to its children.
void SkillTree::Walk(AbilitySlot& node, int depth) {
    if (depth > kMaxDepth) return;
    if (node.IsLocked()) {
        node.IsLocked(false);
        return;
    }
    if (!node.IsUpgraded()) return;
    for (auto& next : node.NextAbilities) {
        if (AbilitySlot* child = next.Get()) Walk(*child, depth + 1);
    }
}

bool SkillTree::UnlockUpgradedAbility(const Ability* ability) {
    if (!ability || ability->Type != _type) return false;
    _savedID = ability->ID;
    AbilitySlot* root = _firstAbility.Get();
    return root && Restore(*root, 0);
}

// Depth first, children in order; on the way back from the match every node of the path is learned.
bool SkillTree::Restore(AbilitySlot& node, int depth) {
    if (depth > kMaxDepth) return false;
    bool found = node.Ability() && node.Ability()->ID == _savedID;
    for (size_t i = 0; !found && i < node.NextAbilities.size(); ++i) {
        if (AbilitySlot* child = node.NextAbilities[i].Get()) found = Restore(*child, depth + 1);
    }
    if (!found) return false;
    if (!node.IsUpgraded()) {
        node.IsLocked(false);
        node.UpgradeSkill();
    }
    return true;
}

void SkillTree::ResetNodes() {
    for (AbilitySlot* node : Nodes()) node->ResetNode();
    _isUpdated = false;
}

std::vector<AbilitySlot*> SkillTree::Nodes() const {
    std::vector<AbilitySlot*> out;
    std::vector<AbilitySlot*> stack;
    // A node reached twice (faulty data) is listed once.
    if (AbilitySlot* root = _firstAbility.Get()) stack.push_back(root);
    while (!stack.empty()) {
        AbilitySlot* node = stack.back();
        stack.pop_back();
        if (std::find(out.begin(), out.end(), node) != out.end()) continue;
        out.push_back(node);
        for (auto it = node->NextAbilities.rbegin(); it != node->NextAbilities.rend(); ++it) {
            if (AbilitySlot* child = it->Get()) stack.push_back(child);
        }
    }
    return out;
}

void SkillTree::Fields(engine::FieldVisitor& v) {
    v("_type", _type);
    v("_firstAbility", _firstAbility);
}
