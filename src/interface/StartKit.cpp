/*
 * Builds a playable adventurer and interface in a listed scene that has neither. Start checks the
 * scene, makes both objects, places the adventurer, sets the interface's mode and loads a starting
 * record built from the fields. A delayed call then sets up the vitals, so this object must live
 * longer than that delay.
 */
#include "interface/StartKit.h"

#include <algorithm>

#include "core/PlayerData.h"
#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "interface/InterfaceManager.h"
#include "items/CharacterManager.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(StartKit);

void StartKit::Fields(engine::FieldVisitor& v) {
    v("adventurer", adventurer);
    v("playerInterface", playerInterface);
    v("scenes", scenes);
    v("attributes", attributes);
    v("bagIds", bagIds);
    v("wornIds", wornIds);
    v("quickIds", quickIds);
    v("quickCounts", quickCounts);
    v("level", level);
}

bool StartKit::Wanted(const std::string& scene) const {
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

void StartKit::Start() {
    // Scheduled before the checks, so the kit removes itself whichever return is taken.
    engine::Destroy(&gameObject(), kLifetime);
    const std::string scene = engine::SceneManager::GetActiveSceneName();
    // Either an existing adventurer or an existing interface is enough to stop, which avoids
    // making a second one.
    if (!Wanted(scene) || engine::GameObject::FindWithTag("Player") || InterfaceManager::Instance) return;
    engine::World* world = engine::World::Current();
    if (!world || !adventurer || !playerInterface) return;
    engine::Log::Trace("Start kit: an adventurer and the player interface for '" + scene + "'");
    engine::GameObject* hero = engine::Instantiate(adventurer, engine::Vec3{}, engine::Vec3{});
    engine::GameObject* ui = engine::Instantiate(playerInterface);
    if (!hero || !ui) return;
    world->DontDestroyOnLoad(*hero);
    world->DontDestroyOnLoad(*ui);
    // Where the scene wants the adventurer (its start point moved the object when the scene woke).
    if (engine::GameObject* start = engine::GameObject::Find("StartPoint"))
        hero->transform().SetPosition(start->transform().position());
    // Instance was empty at the check above, so it is set here only if a manager has registered
    // since.
    if (InterfaceManager::Instance) {
        if (scene == "Tavern") {
            InterfaceManager::Instance->ShowTavernUI();
        } else {
            InterfaceManager::Instance->HideTavernUI();
        }
    }
    // The search includes inactive objects, as the panel holding the manager may be switched off.
    CharacterManager* characters = ui->GetComponentInChildren<CharacterManager>(true);
    if (!characters) return;
    PlayerData record;
    record.level = level;
    record.statsData = attributes;
    for (int id : bagIds) record.inventoryData.push_back({id, 1});
    for (int id : wornIds) record.equipmentData.push_back(id);
    // Missing counts default to 1: quickIds {4, 7} with quickCounts {3} gives {4, 3} and {7, 1}.
    // Surplus counts are ignored.
    for (size_t i = 0; i < quickIds.size(); ++i)
        record.quickSlotsData.push_back({quickIds[i], i < quickCounts.size() ? quickCounts[i] : 1});
    characters->LoadPlayerData(record);
    // Vitals full once the record (and the worn pieces' bonuses) are in.
    engine::Ref<engine::GameObject> made = hero;
    // Runs at 0.3 s, before the kit's removal at 0.5 s; kFillAfter has to stay below kLifetime.
    // The Ref lets the call skip an adventurer destroyed meanwhile.
    Invoke(
        [made] {
            PlayerStat* stat = made ? made->GetComponent<PlayerStat>() : nullptr;
            if (stat) stat->SetUpPlayerInfo();
        },
        kFillAfter);
}
