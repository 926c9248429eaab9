#pragma once
// A headless world with the shipped data read afresh (traits keep working state in their assets): the trait
// and item catalogues, the shipped inventory screen with its character manager, and a fresh adventurer
// from the shipped template.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Canvas.h"
#include "items/CharacterManager.h"
#include "items/EquipmentItem.h"
#include "items/Inventory.h"
#include "items/ItemSlot.h"
#include "player/PlayerMovement.h"
#include "stats/PlayerStat.h"
#include "traits/Trait.h"
#include "traits/TraitHolder.h"
#include "traits/TraitsDatabase.h"

namespace traitstest {

inline engine::GameObject* Make(const char* name, engine::Transform* parent = nullptr) {
    const engine::Template* t = engine::TemplateLibrary::Get(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? engine::Instantiate(t, parent) : nullptr;
}

class TraitsWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        engine::HeadlessWorld::Options options;
        options.loadAssets = true;
        options.freshAssets = true;
        hw = std::make_unique<engine::HeadlessWorld>(options);
        database = Make("traits/TraitsCatalogue")->GetComponent<TraitsDatabase>();
        Make("items/Catalogue");
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        manager = Make("interface/InventoryScreen", &canvas->transform())->GetComponent<CharacterManager>();
        NewAdventurer();
    }

    /// A fresh adventurer from the shipped template (the last one goes).
    void NewAdventurer() {
        if (adventurer) engine::DestroyImmediate(adventurer);
        adventurer = Make("player/Adventurer");
        stats = adventurer->GetComponent<PlayerStat>();
        movement = adventurer->GetComponent<PlayerMovement>();
        hw->Step();
    }

    Trait* T(const std::string& name) { return engine::AssetDatabase::Get<Trait>("traits/" + name); }
    template <class K>
    K* As(const std::string& name) {
        return dynamic_cast<K*>(T(name));
    }
    EquipmentItem* Item(const std::string& name) { return engine::AssetDatabase::Get<EquipmentItem>("items/" + name); }
    TraitHolder& Holder() { return TraitHolder::Of(*stats); }
    void Give(std::initializer_list<const char*> names) {
        for (const char* n : names) Holder().AddTrait(T(n));
    }
    /// What the character manager tells its listeners for a change of one slot.
    void Change(EquipmentItem* incoming, EquipmentItem* outgoing) { manager->onEquipmentChanged(incoming, outgoing); }
    int Gold() { return manager->Inventory()->Gold; }

    std::unique_ptr<engine::HeadlessWorld> hw;
    TraitsDatabase* database = nullptr;
    CharacterManager* manager = nullptr;
    engine::GameObject* adventurer = nullptr;
    PlayerStat* stats = nullptr;
    PlayerMovement* movement = nullptr;
};

}  // namespace traitstest
