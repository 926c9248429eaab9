#include "results/ResultsPreview.h"

#include <algorithm>

#include "core/LevelManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "items/CharacterManager.h"
#include "items/Contract.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "stats/PlayerStat.h"
#include "stats/StatType.h"
#include "tavern/PlayerContracts.h"

REGISTER_COMPONENT(ResultsPreview);

void ResultsPreview::Fields(engine::FieldVisitor& v) {
    v("kind", kind);
    v("adventurerName", adventurerName);
    v("level", level);
    v("kills", kills);
    v("gold", gold);
    v("treasures", treasures);
    v("contractPrices", contractPrices);
    v("completedContracts", completedContracts);
    v("delay", delay);
}

void ResultsPreview::Awake() {
    // The holder is shared, so contracts left from earlier would otherwise mix with the preview's.
    PlayerContracts::Reset();
    for (size_t i = 0; i < contractPrices.size(); ++i) {
        auto contract = std::make_unique<Contract>();
        contract->ID = static_cast<int>(10 + i);
        contract->price = contractPrices[i];
        contract->itemName = "Preview contract " + std::to_string(i + 1);
        contract->AimScore = 5;
        // The aim is 5, so a score of 4 is one short. With three prices and completedContracts at
        // 2, contracts 0 and 1 get 5 and contract 2 gets 4. A count above the number of prices
        // simply completes them all.
        contract->_currentScore = static_cast<int>(i) < completedContracts ? 5 : 4;
        contract->type = i % 2 ? Contract::contractType::Major : Contract::contractType::Regular;
        contract->sprite = engine::SpriteLibrary::Instance().FindSprite(
            i % 2 ? "icons_items/contract_major" : "icons_items/contract_regular");
        if (!PlayerContracts::Holder().Add(contract))
            engine::Log::Warning("Results preview: the holder refused contract " + std::to_string(i + 1));
    }
    // A bare interface canvas to hold the bag the victory counts from.
    engine::GameObject* ui = engine::GameObject::Create("PlayerInterface");
    ui->AddComponent<engine::ui::RectTransform>();
    ui->AddComponent<engine::ui::Canvas>();
    // Kept across scene loads like the adventurer below, so both are among the persistent roots
    // that LosePanel's clean-up looks through.
    engine::DontDestroyOnLoad(*ui);
    engine::Instantiate(engine::TemplateLibrary::Get("interface/DeathScreen"), &ui->transform());
    engine::GameObject* adventurer = engine::GameObject::Create("Adventurer(Clone)");
    // LosePanel's clean-up also finds the adventurer by this tag.
    adventurer->tag = "Player";
    engine::DontDestroyOnLoad(*adventurer);
    _stats = adventurer->AddComponent<PlayerStat>();
    _stats->SetName(adventurerName);
    _stats->Level(level);
    _stats->Kills = kills;
    for (StatType type : {StatType::Physique, StatType::Reaction, StatType::Mind}) _stats->AddAttributePoint(type, 3);
    _stats->SetUpPlayerInfo();
    if (!ui) return;
    _inventoryScreen = engine::Instantiate(engine::TemplateLibrary::Get("interface/InventoryScreen"), &ui->transform());
}

void ResultsPreview::Start() {
    CharacterManager* manager = _inventoryScreen ? _inventoryScreen->GetComponent<CharacterManager>() : nullptr;
    if (!manager || !manager->Inventory()) {
        engine::Log::Warning("Results preview: no inventory screen to fill");
    } else {
        // Links the adventurer to the manager, which is where LosePanel looks for its kills and
        // last harm.
        manager->SetStats(_stats.Get());
        Inventory& bag = *manager->Inventory();
        // Emptied first so the bag holds just what the scene names. Each entry then adds one item,
        // so a name listed twice is added twice, and an unknown name is logged and skipped.
        bag.Clear();
        bag.Gold = gold;
        for (const std::string& name : treasures) {
            if (auto* item = engine::AssetDatabase::Get<Item>(name)) {
                bag.AddItem(item);
            } else {
                engine::Log::Warning("Results preview: no item '" + name + "'");
            }
        }
    }
    // The bag works hidden; the preview shows only the end of the run.
    if (_inventoryScreen) _inventoryScreen->SetActive(false);
    // Runs even when the bag could not be filled, so the end of the run is still previewed.
    Invoke([this] { End(); }, delay);
}

void ResultsPreview::End() {
    // Anything other than "defeat" takes the victory path. The defeat path checks _stats here and
    // again in the delayed call, as the adventurer may be gone by then.
    if (kind == "defeat") {
        if (!_stats) return;
        _stats->TakeDamage(10000.0f, 0.0f, false, DamageSource{"enemy", "enemy_orc"});
        // No death clip on this stand-in: its end is called a moment later.
        Invoke([this] { if (_stats) _stats->OpenDiePanel(); }, 0.3f);
        return;
    }
    LevelManager::OpenVictoryPanel(engine::TemplateLibrary::Get("interface/VictoryPanel"), "boss");
}
