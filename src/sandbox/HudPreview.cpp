/*
 * Turns the component's ID lists into a PlayerData record, loads it through the CharacterManager,
 * and shortly afterwards lowers the vitals of the object tagged "Player". Start does the loading
 * and schedules Hurt 0.2 seconds later; without a manager it returns early and neither step
 * happens.
 */
#include "sandbox/HudPreview.h"

#include "core/PlayerData.h"
#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "interface/InterfaceManager.h"
#include "items/CharacterManager.h"
#include "stats/Effect.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(HudPreview);

void HudPreview::Fields(engine::FieldVisitor& v) {
    v("wornIds", wornIds);
    v("quickIds", quickIds);
    v("quickCounts", quickCounts);
    v("bagIds", bagIds);
    v("healthLoss", healthLoss);
    v("manaLoss", manaLoss);
    v("staminaLoss", staminaLoss);
    v("experience", experience);
    v("effects", effects);
}

void HudPreview::Start() {
    CharacterManager* manager = CharacterManager::Instance.Get();
    if (!manager) {
        engine::Log::Warning("HudPreview: no character manager (no player interface in the scene)");
        return;
    }
    PlayerData record;
    record.level = 3;
    record.gold = 140;
    record.statsData = {2, 2, 2};
    for (int id : bagIds) record.inventoryData.push_back({id, 1});
    for (int id : wornIds) record.equipmentData.push_back(id);
    // Quick-slot IDs and counts are paired by index, and an ID with no count gets 1: IDs {5, 7}
    // with counts {3} give {5, 3} and {7, 1}.
    for (size_t i = 0; i < quickIds.size(); ++i)
        record.quickSlotsData.push_back({quickIds[i], i < quickCounts.size() ? quickCounts[i] : 1});
    manager->LoadPlayerData(record);
    // A play scene's display: bars and quick slots rather than the tavern's controls.
    if (InterfaceManager::Instance) InterfaceManager::Instance->HideTavernUI();
    Invoke([this] { Hurt(); }, 0.2f);
}

void HudPreview::Hurt() {
    engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
    PlayerStat* stat = hero ? hero->GetComponent<PlayerStat>() : nullptr;
    if (!stat) return;
    // This fills the vitals, so it has to come before the losses or it would cancel them.
    stat->SetUpPlayerInfo();
    stat->ModifyHealth(-healthLoss);
    stat->ModifyMana(-manaLoss);
    stat->ModifyStamina(-staminaLoss);
    if (experience > 0) stat->GainXP(experience);
    // Each effect is cloned because the listed ones are const and shared; empty entries are
    // skipped.
    for (const Effect* effect : effects)
        if (effect) stat->EffectController.AddEffect(effect->Clone(), stat);
}
