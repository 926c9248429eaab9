/*
 * Settles a won run in two phases. Start moves the loot at once: treasures leave the bag and
 * completed contracts leave their holder for this panel's own lists. CountUp then shows them row
 * by row and builds the two totals, and CloseResults pays these as renown, saves, records the
 * victory and loads the tavern. The flags keep that order: _counting allows one count-up,
 * isFinished holds back the closing until it is done, and _closed allows one payment.
 */
#include "results/VictoryPanel.h"

#include "audio/AudioManager.h"
#include "core/AccountManager.h"
#include "core/LevelManager.h"
#include "core/RunEnd.h"
#include "core/SaveManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/CharacterManager.h"
#include "items/Contract.h"
#include "items/EquipmentItem.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "items/UsableItem.h"
#include "results/RunRecorder.h"
#include "tavern/ContractHolder.h"
#include "tavern/PlayerContracts.h"

REGISTER_COMPONENT(VictoryPanel);

void VictoryPanel::Fields(engine::FieldVisitor& v) {
    v("TreasureValue", TreasureValue);
    v("ContractValue", ContractValue);
    v("ValuePerTreasure", ValuePerTreasure);
    v("template", rowTemplate);
    v("TreasureParent", TreasureParent);
    v("ContractParent", ContractParent);
    v("button", button);
    v("characterManager", characterManager);
    v("animator", animator);
}

void VictoryPanel::Awake() {
    engine::AnimationEvents::Register(*this, "StartToDisplayTreasures", [this] { StartToDisplayTreasures(); });
    engine::AnimationEvents::Register(*this, "CloseResults", [this] { CloseResults(); });
    // References set in the data win; the fallbacks are taken in Awake so that they are in place
    // when Start uses them.
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    if (!characterManager) characterManager = CharacterManager::Instance;
}

void VictoryPanel::Start() {
    if (button) button->SetInteractable(false);
    treasures.fill({nullptr, 0});
    // Counts the pairs in use at the front of treasures, which are kinds and not units.
    TOTAL = 0;
    // Without an adventurer the panel still goes on: CountUp finds nothing to show and enables the
    // button, so the player can leave.
    if (!characterManager || !characterManager->Inventory()) {
        engine::Log::Warning("Victory with no adventurer: nothing is counted");
    } else {
        CountTreasures();
        HandInContracts();
    }
    if (TreasureValue) TreasureValue->text = "0";
    if (ContractValue) ContractValue->text = "0";
    Play("Win");
    if (!animator) StartToDisplayTreasures();  // no opening animation to wait for
}

void VictoryPanel::CountTreasures() {
    Inventory& bag = *characterManager->Inventory();
    // One entry per unit held: every unit of a kind counts, from whichever slot it lies in.
    for (Item* item : bag.Items()) {
        // Usable items and equipment stay with the adventurer; whatever else lies in the bag is
        // treasure. Nothing is removed during this walk, because that would change the list being
        // read.
        if (!item || dynamic_cast<UsableItem*>(item) || dynamic_cast<EquipmentItem*>(item)) continue;
        // Pairs fill from the front, so the first empty one means the kind is new: items A, B, A
        // give (A, 2), (B, 1) and a TOTAL of 2. Kinds are told apart by their Item pointer. When
        // all five pairs are taken, a sixth kind matches none of them and stays in the bag.
        for (auto& [kind, count] : treasures) {
            if (!kind) {
                kind = item;
                count = 1;
                ++TOTAL;
                break;
            }
            if (kind == item) {
                ++count;
                break;
            }
        }
    }
    // Exactly the counted units leave, so none stays behind to be paid again.
    for (const auto& [kind, count] : treasures)
        for (int i = 0; kind && i < count; ++i) bag.RemoveItem(kind);
}

void VictoryPanel::HandInContracts() {
    ContractHolder& holder = PlayerContracts::Holder();
    std::vector<Contract*> done;  // gathered first: handing one in changes the holder's list
    for (const auto& contract : holder.Contracts())
        if (contract && contract->_currentScore >= contract->AimScore) done.push_back(contract.get());
    // Ownership passes from the holder to contracts here. An empty result is not stored, so
    // CountUp can dereference each element without a test.
    for (Contract* contract : done)
        if (auto taken = holder.Remove(contract)) contracts.push_back(std::move(taken));
}

void VictoryPanel::StartToDisplayTreasures() {
    // Called by the animation event, or by Start when there is no animator; a repeated call must
    // not start a second count, which would add to the same totals.
    if (_counting || _closed) return;
    _counting = true;
    StartCoroutine(CountUp());
}

engine::Coroutine VictoryPanel::CountUp() {
    for (_displayIndex = 0; _displayIndex < static_cast<int>(contracts.size()); ++_displayIndex) {
        isContractFinished = false;
        const Contract& contract = *contracts[_displayIndex];
        AddRow(ContractParent.Get(), contract.Sprite(), "");
        Play("Quest");
        co_await engine::WaitForSeconds(kRowWait);
        Trigger("KillCount");
        // Added after the wait, so the row is seen first and the number follows it.
        contractTotal += contract.Price();
        if (ContractValue) ContractValue->text = std::to_string(contractTotal);
        isContractFinished = true;
    }
    // Set again after the loop because its body does not run when there are no contracts.
    isContractFinished = true;
    for (_displayIndex = 0; _displayIndex < TOTAL; ++_displayIndex) {
        isFinished = false;
        // TOTAL bounds the index to the filled pairs, so item is not null here.
        const auto& [item, count] = treasures[_displayIndex];
        AddRow(TreasureParent.Get(), item->Sprite(), "x" + std::to_string(count));
        Play("Treasure");
        co_await engine::WaitForSeconds(kRowWait);
        Trigger("TreasureCount");
        // A kind is paid as a whole: three units at a price of 20 add 60 in one step.
        treasureTotal += count * item->Price();
        if (TreasureValue) TreasureValue->text = std::to_string(treasureTotal);
    }
    // Also reached with no treasures at all; until this is set, CloseResults refuses to act.
    isFinished = true;
    engine::Log::Info("Victory counted: treasures " + std::to_string(treasureTotal) + ", contracts " +
                      std::to_string(contractTotal));
    if (button) {
        button->SetInteractable(true);
        // Selected so that keyboard and gamepad can press it without first moving to it.
        if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(&button->gameObject());
    }
}

engine::GameObject* VictoryPanel::AddRow(engine::GameObject* parent, const engine::Sprite* sprite,
                                         const std::string& text) {
    if (!rowTemplate || !parent) return nullptr;
    engine::GameObject* row = engine::Instantiate(rowTemplate, &parent->transform());
    if (!row) return nullptr;
    auto images = row->GetComponentsInChildren<engine::ui::Image>(true);
    // The first image found is left alone and the second takes the icon; a template with fewer
    // than two shows the text only.
    if (images.size() > 1) images[1]->SetSprite(sprite);
    if (auto* label = row->GetComponentInChildren<engine::ui::Text>(true)) label->text = text;
    return row;
}

void VictoryPanel::CloseResults() {
    if (_closed || !isFinished) return;
    _closed = true;  // a second press before the load must not pay twice
    if (button) button->SetInteractable(false);
    if (AccountManager* account = AccountManager::Instance.Get()) {
        account->SetRenown(account->Renown() + static_cast<float>(treasureTotal));
        // The renown is read again, so the contracts are added on top of the treasures just paid
        // and do not replace them.
        account->SetRenown(account->Renown() + static_cast<float>(contractTotal));
    } else {
        engine::Log::Warning("Victory closed with no account: the renown is lost");
    }
    // Has to follow the payment, so that the saved account holds the new renown, and to come
    // before the scene change below.
    SaveManager::AccountAutoSave();
    const int renown = treasureTotal + contractTotal;
    engine::Log::Info("Renown added: " + std::to_string(renown));
    if (RunRecorder* runs = RunRecorder::Instance.Get()) runs->RecordVictory(RunEnd::Cause(), renown);
    if (LevelManager* levels = LevelManager::Instance.Get()) {
        levels->LoadScene(LevelManager::Scenes::Tavern, engine::Vec3{});
    } else {
        engine::SceneManager::LoadScene("Tavern");
    }
}

void VictoryPanel::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void VictoryPanel::Play(const char* sound) {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->Play(sound);
}
