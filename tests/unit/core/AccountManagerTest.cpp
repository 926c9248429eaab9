/*
 * Checks the account's starting values, which changes are announced through OnRenownChanged, and
 * which of two managers becomes the shared instance. Each test builds its own world, because the
 * managers live on game objects in it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/AccountData.h"
#include "core/AccountManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

TEST(AccountManager, FreshAccountAndRenownNotifications) {
    engine::World world;
    auto* account = engine::GameObject::Create("Account")->AddComponent<AccountManager>();
    EXPECT_EQ(account->Renown(), 0.0f);
    EXPECT_EQ(account->KeeperLevel(), 1);
    EXPECT_EQ(account->SwithLevel(), 1);
    EXPECT_EQ(account->MasterLevel(), 1);

    std::vector<float> heard;
    account->OnRenownChanged.Add([&](float r) { heard.push_back(r); });
    AccountData saved;
    saved.renown = 350;
    saved.keeper_lvl = 2;
    saved.smith_lvl = 3;
    saved.master_lvl = 5;
    account->LoadData(saved);
    // Loading sets four values but notifies once, with the renown.
    EXPECT_EQ(heard, (std::vector<float>{350}));
    EXPECT_EQ(account->KeeperLevel(), 2);
    EXPECT_EQ(account->SwithLevel(), 3);
    EXPECT_EQ(account->MasterLevel(), 5);

    account->IncreaseKeeperLevel();
    account->IncreaseSmithLevel();
    account->IncreaseMasterLevel();
    account->SetMasterLevel(1);
    EXPECT_EQ(heard.size(), 1u) << "levels never notify";
    EXPECT_EQ(account->KeeperLevel(), 3);
    EXPECT_EQ(account->SwithLevel(), 4);

    // The renown is already 350, and setting it again still notifies, which is why 350 appears
    // twice in the list below.
    account->SetRenown(350);
    account->SetRenown(-20);  // nothing here checks amounts
    EXPECT_EQ(heard, (std::vector<float>{350, 350, -20}));
    EXPECT_EQ(account->Renown(), -20);
}

TEST(AccountManager, TheFirstOneIsTheInstanceAndSurvivesSceneLoads) {
    engine::World world;
    auto* first = engine::GameObject::Create("Account")->AddComponent<AccountManager>();
    EXPECT_EQ(AccountManager::Instance.Get(), first);
    // The first manager moves to the persistent scene as it becomes the instance, and that is what
    // spares it from the unload below.
    EXPECT_EQ(first->gameObject().scene(), &world.PersistentScene());

    auto* second = engine::GameObject::Create("Account again")->AddComponent<AccountManager>();
    EXPECT_EQ(AccountManager::Instance.Get(), first);
    EXPECT_NE(second->gameObject().scene(), &world.PersistentScene());
    // This destroys the scene that holds the second manager, so that pointer must not be used
    // afterwards.
    world.UnloadScene(world.ActiveScene());
    EXPECT_EQ(AccountManager::Instance.Get(), first);
}
