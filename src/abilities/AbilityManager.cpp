/*
 * Runs the skill window: slot events come in here and change the learned list, the trees, the
 * quick slots and the buttons bound to them. Collect has to run first, since it gathers the child
 * slots and trees and subscribes to their events; the entry points that need it call it
 * themselves. Learning and restoring both end in OnSkillTreeUpdated, which makes each tree check
 * its nodes again. Pointer drags and keyboard drags share _draggedSlot, while _focusDrag marks a
 * drag begun with Submit. Abilities that leave the bar while cooling wait in _benched until they
 * are placed again.
 */
#include "abilities/AbilityManager.h"

#include <algorithm>
#include <string>

#include "abilities/Ability.h"
#include "abilities/AbilityQuickSlot.h"
#include "abilities/AbilitySlot.h"
#include "abilities/AbilitySlotOnScene.h"
#include "abilities/AbilityTooltip.h"
#include "abilities/ActiveAbility.h"
#include "abilities/SkillTree.h"
#include "engine/assets/LoadError.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemsDatabase.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

using engine::Log;

REGISTER_COMPONENT(AbilityManager);

engine::Ref<AbilityManager> AbilityManager::Instance;

namespace {

// Walks from the object up to its root and puts each parent's name in front: "Node", then
// "Tree/Node", then "Window/Tree/Node".
std::string PathOf(const engine::GameObject& go) {
    std::string path;
    for (const engine::GameObject* g = &go; g; g = g->parent()) path = path.empty() ? g->name : g->name + "/" + path;
    return path;
}

}  // namespace

void AbilityManager::Awake() {
    if (Instance) return;  // the first manager keeps the instance
    Instance = this;
    AbilityRecordLink::Register(this);
}

// Only the holder of Instance clears it, so destroying a second manager leaves the first one in
// place.
void AbilityManager::OnDestroy() {
    AbilityRecordLink::Unregister(this);
    if (Instance == this) Instance.Reset();
}

void AbilityManager::Start() {
    // A second window stays inert: the bar's buttons and the record belong to the first.
    if (Instance != this) return;
    // Collecting happens at once, so the bar works during the wait; only the restoring of the
    // trees is delayed. A record applied in the meantime fills the list that RestoreTrees then
    // reads.
    Collect();
    Invoke([this] { RestoreTrees(); }, kStartUpWait);
}

// A panel that showed the window only briefly (or hid it before the start-up step) stopped the step's
// timer: it runs once the window shows again. Each showing refreshes the counter.
void AbilityManager::OnEnable() {
    // Until Collect has run there is nothing to refresh, and Start sets the timer itself.
    if (!_collected || Instance != this) return;
    UpdatePoints();
    if (!_started) Invoke([this] { RestoreTrees(); }, kStartUpWait);
}

// Runs once, from whichever comes first of Start, a record or a quick slot assignment. The flag is
// set at the top because BindButton, called further down, does nothing while it is false.
void AbilityManager::Collect() {
    if (_collected) return;
    _collected = true;
    skillTrees = gameObject().GetComponentsInChildren<SkillTree>(true);
    abilitySlots = gameObject().GetComponentsInChildren<AbilitySlot>(true);
    abilityQuickSlots = gameObject().GetComponentsInChildren<AbilityQuickSlot>(true);
    if (AbilityTooltip* tooltip = _abilityTooltip.Get())
        _subscriptions.push_back(tooltip->OnAbbilityUnlocked.Subscribe([this](AbilitySlot* s) { UnlockAbility(s); }));
    // Raising OnTreeChanged from elsewhere has the same effect as calling ChangeTheTree.
    _subscriptions.push_back(OnTreeChanged.Subscribe([this](SkillTreeType type) { ChangeTheTree(type); }));
    // A list already created is kept, so abilities added before the first Collect are not wiped.
    if (!_hasList) CreateAbilityList();
    FollowPlayer();
    for (AbilitySlot* slot : abilitySlots) Listen(*slot);
    for (SkillTree* tree : skillTrees)
        _subscriptions.push_back(OnSkillTreeUpdated.Subscribe([tree] { tree->CheckUnlockedSkills(); }));
    for (AbilityQuickSlot* quick : abilityQuickSlots) quick->ListenToButton();
    // Buttons that came up before this point were turned away by BindButton, so they are all bound
    // here.
    for (AbilitySlotOnScene* button : AbilitySlotOnScene::All()) BindButton(button);
    if (draggableAbility) draggableAbility->gameObject().SetActive(false);
    if (engine::ui::Button* close = closeButton.Get()) _subscriptions.push_back(close->onClick.Subscribe([this] { Close(); }));
    // Comes last, as it reads the gathered trees.
    CheckData();
}

void AbilityManager::Listen(AbilitySlot& slot) {
    _subscriptions.push_back(slot.OnClickEvent.Subscribe([this](AbilitySlot* s) { Click(s); }));
    _subscriptions.push_back(slot.OnBeginDragEvent.Subscribe([this](AbilitySlot* s) { BeginDrag(s); }));
    _subscriptions.push_back(slot.OnDragEvent.Subscribe([this](AbilitySlot* s) { Drag(s); }));
    _subscriptions.push_back(slot.OnEndDragEvent.Subscribe([this](AbilitySlot* s) { EndDrag(s); }));
    _subscriptions.push_back(slot.OnDropEvent.Subscribe([this](AbilitySlot* s) { Drop(s); }));
    _subscriptions.push_back(slot.OnSubmitEvent.Subscribe([this](AbilitySlot* s) { Submit(s); }));
}

// The adventurer can change (a new recruit): the point listener follows the current one.
void AbilityManager::FollowPlayer() {
    // Called every frame and by Player(), so the usual case is the early return. On a change the
    // old subscription is dropped before the new one is made; otherwise points gained by the
    // former adventurer would still refresh this window. With no adventurer, _points stays empty.
    PlayerStat* player = PlayerLocator::Find();
    if (player == _playerStat.Get()) return;
    _playerStat = player;
    _points = {};
    if (player) {
        _points = player->OnSkillPointGained.Subscribe([this] {
            for (SkillTree* tree : skillTrees) tree->MarkStale();
            UpdatePoints();
        });
    }
}

AbilityTooltip* AbilityManager::Tooltip() const {
    return _abilityTooltip.Get();
}

AbilitySlot* AbilityManager::DraggedSlot() const {
    return _draggedSlot.Get();
}

PlayerStat* AbilityManager::Player() {
    FollowPlayer();
    return _playerStat.Get();
}

// Drives only the drag begun with Submit; pointer drags arrive through the slot events. While one
// is running, the icon is moved to the centre of whatever selectable has the focus.
void AbilityManager::Update() {
    FollowPlayer();
    AbilitySlot* source = _focusDrag.Get();
    if (!source) return;
    // A source that was hidden or disabled ends the drag like Cancel does, so the icon does not
    // stay behind. _focusDrag is cleared before EndDrag, so the drag already counts as over when
    // the slot raises its events.
    if (engine::InputActions::WasPressed("Cancel") || !source->isActiveAndEnabled()) {
        _focusDrag = nullptr;
        source->EndDrag();
        return;
    }
    auto* events = engine::ui::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (auto* focused = selected ? selected->GetComponent<engine::ui::Selectable>() : nullptr)
        source->Drag(focused->worldCenter());
}

// All trees check their nodes first, hidden ones included, and then only trees of the given type
// stay active. The type is remembered so that Open can show the same tree again.
void AbilityManager::ChangeTheTree(SkillTreeType type) {
    _shownTree = type;
    OnSkillTreeUpdated();
    for (SkillTree* tree : skillTrees) tree->gameObject().SetActive(tree->Type() == type);
}

void AbilityManager::UpdatePoints() {
    PlayerStat* player = Player();
    // Without an adventurer the counter reads 0.
    if (_pointsValue) _pointsValue->text = std::to_string(player ? player->SkillPoints() : 0);
}

void AbilityManager::CreateAbilityList() {
    _unlockedAbilities.clear();
    _hasList = true;
}

// Adds without checking for null or repeats; ApplyRecord does both before it calls this.
void AbilityManager::AddSavedAbility(Ability* ability) {
    _unlockedAbilities.push_back(ability);
}

std::vector<Ability*> AbilityManager::GetQuickSlots() const {
    std::vector<Ability*> out;
    for (const AbilityQuickSlot* quick : abilityQuickSlots) out.push_back(quick->Ability());
    return out;
}

bool AbilityManager::AddQuickSlotAbility(Ability* ability, int index) {
    Collect();
    if (index < 0 || index >= static_cast<int>(abilityQuickSlots.size())) return false;
    AbilityQuickSlot& slot = *abilityQuickSlots[index];
    // Keep comes before Take so that putting an ability back into its own slot does not reset it:
    // with 3 seconds left, the time is benched and taken straight out again as 3 seconds. A
    // different ability leaves the old one's time in _benched.
    KeepCooldown(slot);
    SetQuickSlot(slot, ability, TakeCooldown(ability));
    return true;
}

void AbilityManager::Click(AbilitySlot* slot) {
    AbilityTooltip* tooltip = _abilityTooltip.Get();
    if (!slot || !tooltip) return;
    PlayerStat* player = Player();
    // With no points, even an available node opens as locked, so the tooltip cannot offer to learn
    // it.
    if (!player || player->SkillPoints() <= 0) {
        tooltip->OpenTooltip(slot, true, slot->IsUpgraded());
    } else {
        tooltip->OpenTooltip(slot, slot->IsLocked(), slot->IsUpgraded());
    }
}

// All conditions are tested before anything changes, so a refusal leaves points, node and list as
// they were. Quick slots are refused too, since they only show abilities learned in a tree.
bool AbilityManager::UnlockAbility(AbilitySlot* slot) {
    PlayerStat* player = Player();
    if (!slot || !slot->Ability() || AsQuickSlot(slot) || slot->IsLocked() || slot->IsUpgraded() || !player ||
        player->SkillPoints() <= 0)
        return false;
    slot->UpgradeSkill();
    player->SkillPoints(player->SkillPoints() - 1);
    _unlockedAbilities.push_back(slot->Ability());
    // Raised after the node is upgraded and the point spent, so the trees check against the new
    // state: with 1 point before, they see 0 and the learned node.
    OnSkillTreeUpdated();
    UpdatePoints();
    if (AbilityTooltip* tooltip = _abilityTooltip.Get()) tooltip->DisableUnlock();
    return true;
}

// Replays the learned list onto the tree nodes. It reads the list without changing it, so it can
// run again after ResetNodes.
void AbilityManager::RestoreTrees() {
    Collect();
    for (Ability* ability : _unlockedAbilities) {
        bool found = false;
        // The call stands to the left of the ||, so each tree is asked even after one has found
        // the ability. Swapped round, the search would stop at the first match.
        for (SkillTree* tree : skillTrees) found = tree->UnlockUpgradedAbility(ability) || found;
        if (!found && !skillTrees.empty())
            Log::Warning("Skill window: no tree node holds the learned ability " + ability->abilityName);
    }
    // Restored nodes change what can be learned next, points or not.
    for (SkillTree* tree : skillTrees) tree->MarkStale();
    // From here on ApplyRecord rebuilds the trees itself instead of leaving it to the timer.
    _started = true;
    OnTreeChanged(SkillTreeType::Fire);
    UpdatePoints();
}

void AbilityManager::BindButton(AbilitySlotOnScene* button) {
    // Before Collect there are no quick slots to index; Collect binds the waiting buttons later.
    if (!_collected || !button) return;
    const int index = button->quickSlotIndex;
    if (index < 0 || index >= static_cast<int>(abilityQuickSlots.size())) return;
    AbilityQuickSlot& quick = *abilityQuickSlots[index];
    // Binding the same button again stops here, before ListenToButton and the cooldown are
    // repeated.
    if (quick.abilitySlotOnScene == button) return;
    // The time left is read from the old button before it is replaced, so a new button for the
    // same slot continues the cooldown: 2 seconds left stay 2 seconds.
    const float left = quick.abilitySlotOnScene ? quick.abilitySlotOnScene->CooldownLeft() : 0.0f;
    quick.abilitySlotOnScene = button;
    quick.ListenToButton();
    SetQuickSlot(quick, quick.Ability(), left);
}

void AbilityManager::Open() {
    if (window) window->SetActive(true);
    UpdatePoints();
    ChangeTheTree(_shownTree);
}

void AbilityManager::Close() {
    // A keyboard drag is ended before hiding, so the icon and _draggedSlot do not outlast the
    // window.
    if (AbilitySlot* source = _focusDrag.Get()) {
        _focusDrag = nullptr;
        source->EndDrag();
    }
    if (window) window->SetActive(false);
}

bool AbilityManager::IsOpen() const {
    // Without a separate window object, the manager's own object counts as the window.
    return window ? window->activeInHierarchy() : gameObject().activeInHierarchy();
}

// Drags: only learned slots with an ability start one (the slot checks); only a quick slot takes a drop.
void AbilityManager::BeginDrag(AbilitySlot* slot) {
    _draggedSlot = slot;
    if (engine::ui::Image* icon = draggableAbility.Get()) {
        icon->SetSprite(slot->Ability() ? slot->Ability()->Sprite() : nullptr);
        icon->gameObject().SetActive(true);
        const engine::Vec2 at = slot->PointerPosition();
        icon->transform().SetPosition(engine::Vec3{at.x, at.y, 0.0f});
    }
}

void AbilityManager::Drag(AbilitySlot* slot) {
    if (engine::ui::Image* icon = draggableAbility.Get()) {
        const engine::Vec2 at = slot->PointerPosition();
        icon->transform().SetPosition(engine::Vec3{at.x, at.y, 0.0f});
    }
}

// Also runs after a successful drop, and clears _draggedSlot, which Drop reads; the drop therefore
// has to come first.
void AbilityManager::EndDrag(AbilitySlot*) {
    if (engine::ui::Image* icon = draggableAbility.Get()) icon->gameObject().SetActive(false);
    _draggedSlot = nullptr;
}

void AbilityManager::Drop(AbilitySlot* target) {
    AbilityQuickSlot* quick = AsQuickSlot(target);
    AbilitySlot* source = _draggedSlot.Get();
    // Drops on tree nodes, on the source itself or without a running drag change nothing.
    if (!quick || !source || source == target || !source->Ability()) return;
    if (AbilityQuickSlot* from = AsQuickSlot(source)) {
        // A swap: each ability keeps the cooldown it had.
        Ability* moving = from->Ability();
        Ability* other = quick->Ability();
        // Both times are read before either slot is set, because SetQuickSlot overwrites the
        // button's cooldown. If the target is empty, other is null and the swap becomes a move
        // that empties the source slot.
        const float movingLeft = from->abilitySlotOnScene ? from->abilitySlotOnScene->CooldownLeft() : 0.0f;
        const float otherLeft = quick->abilitySlotOnScene ? quick->abilitySlotOnScene->CooldownLeft() : 0.0f;
        SetQuickSlot(*quick, moving, movingLeft);
        SetQuickSlot(*from, other, otherLeft);
        return;
    }
    Ability* ability = source->Ability();
    for (const AbilityQuickSlot* q : abilityQuickSlots) {
        // An ability dragged from a tree can stand on the bar only once; to move it, drag it from
        // its quick slot.
        if (q->Ability() == ability) return;  // already on the bar
    }
    KeepCooldown(*quick);
    SetQuickSlot(*quick, ability, TakeCooldown(ability));
}

// Keys and pads: the first Submit on a learned slot picks it up, the next on a quick slot drops it.
void AbilityManager::Submit(AbilitySlot* slot) {
    if (AbilitySlot* source = _focusDrag.Get()) {
        _focusDrag = nullptr;
        if (slot != source && AsQuickSlot(slot)) {
            // Dropped goes before EndDrag, as ending the drag clears the source that Drop needs.
            slot->Dropped();
            source->EndDrag();
            return;
        }
        source->EndDrag();
        // Submitting the source again just puts it down. Any other slot goes on to the click
        // below, so a second learned node both puts back the first ability and picks up its own.
        if (slot == source) return;
    }
    slot->Click();
    // _draggedSlot is set while a pointer drag runs, and then no second drag starts.
    if (slot->Ability() && slot->IsUpgraded() && !_draggedSlot) {
        _focusDrag = slot;
        slot->BeginDrag(slot->worldCenter());
    }
}

// Turns the stored end time back into seconds left and removes the entry. An ability benched until
// 104 gives 2.5 at time 101.5, and 0 at time 110, when the difference would be -6.
float AbilityManager::TakeCooldown(const Ability* ability) {
    auto it = _benched.find(ability);
    if (it == _benched.end()) return 0.0f;
    const float left = it->second - engine::Time::time;
    _benched.erase(it);
    return left > 0.0f ? left : 0.0f;
}

// Stores the moment the cooldown ends, not the seconds left, so it runs on while the ability is
// off the bar: 4 seconds left at time 100 is stored as 104. An empty slot, a missing button or a
// finished cooldown stores nothing.
void AbilityManager::KeepCooldown(AbilityQuickSlot& slot) {
    const AbilitySlotOnScene* button = slot.abilitySlotOnScene.Get();
    if (slot.Ability() && button && button->CooldownLeft() > 0.0f)
        _benched[slot.Ability()] = engine::Time::time + button->CooldownLeft();
}

void AbilityManager::SetQuickSlot(AbilityQuickSlot& slot, Ability* ability, float cooldown) {
    // The slot takes the ability first, since the button is handed the slot and not the ability.
    slot.Ability(ability);
    if (AbilitySlotOnScene* button = slot.abilitySlotOnScene.Get()) {
        button->SetAbility(slot);
        // Only an ActiveAbility has a cooldown; a null or other ability sets both times to 0,
        // which clears what the previous one left on the button.
        const auto* active = dynamic_cast<const ActiveAbility*>(ability);
        button->ResumeCooldown(active ? cooldown : 0.0f, active ? active->coolDownTime : 0.0f);
    }
}

// Gives null for a null slot as well as for a tree node, so callers need one test.
AbilityQuickSlot* AbilityManager::AsQuickSlot(AbilitySlot* slot) const {
    return dynamic_cast<AbilityQuickSlot*>(slot);
}

void AbilityManager::LoadAbilities(const std::vector<int32_t>& unlocked, const std::vector<int32_t>& quickSlots) {
    ApplyRecord(unlocked, quickSlots);
}

// Replaces the learned list and the bar with the record's. Bad entries are skipped with a warning
// and the rest still load.
void AbilityManager::ApplyRecord(std::vector<int32_t> unlocked, std::vector<int32_t> quickSlots) {
    Collect();
    const ItemsDatabase* catalogue = ItemsDatabase::Instance.Get();
    auto known = [catalogue](int32_t id) -> Ability* {
        // Without a catalogue every ID counts as unknown, so the list and the bar end up empty.
        return catalogue ? dynamic_cast<Ability*>(catalogue->GetAbilityByID(id)) : nullptr;
    };
    CreateAbilityList();
    for (size_t i = 0; i < unlocked.size(); ++i) {
        Ability* ability = known(unlocked[i]);
        if (!ability) {
            Log::Warning("Player record: abillities[" + std::to_string(i) + "] names no ability (" +
                         std::to_string(unlocked[i]) + "); skipped");
            continue;
        }
        if (std::find(_unlockedAbilities.begin(), _unlockedAbilities.end(), ability) != _unlockedAbilities.end()) {
            Log::Warning("Player record: abillities[" + std::to_string(i) + "] repeats " + std::to_string(unlocked[i]) +
                         "; skipped");
            continue;
        }
        AddSavedAbility(ability);
    }
    // Benched times and the slots are both cleared before filling, so no cooldown from the
    // previous record carries over and the abilities placed below start ready.
    _benched.clear();
    for (AbilityQuickSlot* quick : abilityQuickSlots) SetQuickSlot(*quick, nullptr, 0.0f);
    if (quickSlots.size() != abilityQuickSlots.size())
        Log::Warning("Player record: quickSlotAbilities holds " + std::to_string(quickSlots.size()) + " IDs for " +
                     std::to_string(abilityQuickSlots.size()) + " quick slots; using those there are");
    // With three slots, {5, 0, 5} puts ability 5 in the first, leaves the second empty without a
    // warning, and leaves the third empty with one for the repeat.
    std::vector<Ability*> placed;
    for (size_t i = 0; i < quickSlots.size() && i < abilityQuickSlots.size(); ++i) {
        if (quickSlots[i] == 0) continue;
        Ability* ability = known(quickSlots[i]);
        const std::string at = "quickSlotAbilities[" + std::to_string(i) + "]";
        if (!ability) {
            Log::Warning("Player record: " + at + " names no ability (" + std::to_string(quickSlots[i]) + "); left empty");
            continue;
        }
        if (std::find(placed.begin(), placed.end(), ability) != placed.end()) {
            Log::Warning("Player record: " + at + " repeats " + std::to_string(quickSlots[i]) + "; left empty");
            continue;
        }
        placed.push_back(ability);
        AddQuickSlotAbility(ability, static_cast<int>(i));
    }
    // A record applied after the start-up (another adventurer), or while the window is hidden and its
    // start-up timer stands: the trees start over from it now.
    if (_started || !gameObject().activeInHierarchy()) {
        // Nodes are reset first because RestoreTrees only unlocks; otherwise those learned under
        // the former record would stay learned.
        for (SkillTree* tree : skillTrees) tree->ResetNodes();
        RestoreTrees();
    }
    UpdatePoints();
}

std::vector<int32_t> AbilityManager::UnlockedAbilities() const {
    std::vector<int32_t> out;
    for (const Ability* ability : _unlockedAbilities) out.push_back(ability->ID);
    return out;
}

// Empty slots are written as nullopt instead of being left out, so each entry keeps the index of
// its slot.
std::vector<std::optional<int32_t>> AbilityManager::AbilityQuickSlots() const {
    std::vector<std::optional<int32_t>> out;
    for (const AbilityQuickSlot* quick : abilityQuickSlots) {
        if (const Ability* ability = quick->Ability()) {
            out.emplace_back(ability->ID);
        } else {
            out.emplace_back(std::nullopt);
        }
    }
    return out;
}

// Faults in the window's data: a tree without a root, a node without an ability, an ability of another
// tree, an ability in two nodes.
void AbilityManager::CheckData() const {
    const engine::Scene* scene = gameObject().scene();
    const std::string file = scene ? "data/scenes/" + scene->name() + ".json" : std::string();
    // Shared by all trees, so an ability used in two different trees is found too.
    std::map<const Ability*, const AbilitySlot*> seen;
    for (const SkillTree* tree : skillTrees) {
        if (!tree->FirstAbility()) {
            engine::LoadErrors::Report({file, PathOf(tree->gameObject()) + "/SkillTree._firstAbility", "a tree needs a root node"});
            // Without a root, the tree's nodes are not checked.
            continue;
        }
        for (const AbilitySlot* node : tree->Nodes()) {
            const std::string path = PathOf(node->gameObject()) + "/AbilitySlot._ability";
            const Ability* ability = node->Ability();
            if (!ability) {
                engine::LoadErrors::Report({file, path, "a tree node needs an ability"});
                continue;
            }
            if (ability->Type != tree->Type())
                engine::LoadErrors::Report({file, path, "the ability " + ability->abilityName + " belongs to another tree"});
            // emplace keeps the first node when the ability is already there, so a second and a
            // third copy are both reported against that first one.
            auto [it, fresh] = seen.emplace(ability, node);
            if (!fresh)
                engine::LoadErrors::Report({file, path, "the ability " + ability->abilityName + " already stands in " +
                                                            PathOf(it->second->gameObject())});
        }
    }
}

// Only the scene's references are stored; the slots and trees are found by Collect, and the
// learned list comes from the player record.
void AbilityManager::Fields(engine::FieldVisitor& v) {
    v("draggableAbility", draggableAbility);
    v("window", window);
    v("closeButton", closeButton);
    v("_abilityTooltip", _abilityTooltip);
    v("_pointsValue", _pointsValue);
}
