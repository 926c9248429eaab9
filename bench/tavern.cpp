// The trade window's redraw over a full bag and 40 goods, a whole dice game on the model (with its win
// rate, mean and longest length over 100,000 seeds), and a headless tavern frame with every patron walking.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <memory>

#include "core/AccountManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SeededRandom.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Canvas.h"
#include "items/CharacterManager.h"
#include "items/Inventory.h"
#include "items/ItemsDatabase.h"
#include "tavern/Citizen.h"
#include "tavern/MiniGame.h"
#include "tavern/NPCInventory.h"
#include "tavern/TavernKeeperUpgrade.h"
#include "tavern/TradeManager.h"
#include "tavern/TradeUI.h"
#include "tavern/TradeWindow.h"

namespace {

// Used by the benchmarks that instantiate templates or load a scene; the dice game does without it
// and runs in a bare world.
engine::HeadlessWorld::Options Shipped() {
    engine::HeadlessWorld::Options o;
    o.loadAssets = true;
    return o;
}

void TradeRedraw(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Screen::SetSize(1920, 1080);
    engine::HeadlessWorld hw(Shipped());
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject::Create("Account")->AddComponent<AccountManager>();
    engine::Instantiate(engine::TemplateLibrary::Get("items/Catalogue"));
    engine::GameObject::Create("Levels")->AddComponent<TavernKeeperUpgrade>();
    engine::GameObject* screen =
        engine::Instantiate(engine::TemplateLibrary::Get("interface/InventoryScreen"), &canvas->transform());
    Inventory* bag = screen->GetComponent<CharacterManager>()->Inventory();
    engine::GameObject* ui = engine::Instantiate(engine::TemplateLibrary::Get("interface/TradeUI"), &canvas->transform());
    auto* trade = ui->GetComponent<TradeManager>();
    auto* merchant = engine::GameObject::Create("Keeper")->AddComponent<NPCInventory>();
    // One frame runs after all the objects exist and before the item list is read and the bag and
    // the merchant are filled.
    hw.Step();
    const auto& items = ItemsDatabase::Instance->allItems;
    // The index wraps, so a catalogue of 30 items would give goods 0 to 29 and then 0 to 9 again.
    // The list must not be empty, and the bag loop below does not wrap, so it needs at least 12
    // items.
    for (size_t i = 0; i < 40; ++i) merchant->AddItem(items[i % items.size()]);
    bag->Clear();
    for (int i = 0; i < 12; ++i) bag->AddItem(items[static_cast<size_t>(i)]);
    // Both inventories are bound before the window opens, and only then is the drawing component
    // fetched from the keeper's window. All of this stays outside the loop, which times UpdateUI
    // alone.
    trade->Bind(bag, merchant);
    trade->Open(TradeManager::tradeType::tavernKeeper);
    TradeUI* draw = trade->KeeperWindow->gameObject().GetComponent<TradeUI>();
    for (auto _ : state) draw->UpdateUI();
    state.SetLabel(std::to_string(draw->Goods().size()) + " goods cells, 12 bag cells");
}
BENCHMARK(TradeRedraw)->Unit(benchmark::kMicrosecond);

void DiceGame(benchmark::State& state) {
    // A bare world: the model without a log capture, with the log at its game level for a quiet table.
    engine::Log::SetLevel(engine::LogLevel::Warning);
    engine::World world;
    // A bare world is given its scene by hand here, before the first object is created.
    world.SetActiveScene(world.CreateScene("Dice"));
    auto* bag = engine::GameObject::Create("Bag")->AddComponent<Inventory>();
    auto* game = engine::GameObject::Create("Table")->AddComponent<MiniGame>();
    game->inventory = bag;
    world.Step(1.0f / 60.0f);
    // The seeded source is installed once and handed over to Random; each game then only resets
    // its state through InitState.
    engine::Random::SetSource(std::make_unique<engine::SeededRandom>(1));
    // Plays one game to its end and returns the number of throws. Gold is put back to 10 and the
    // generator reseeded first, so neither the purse nor the random sequence carries over from the
    // game before. The final gold stays in the bag, where the caller reads it to tell a win from a
    // loss.
    auto play = [&](uint64_t seed) {
        engine::Random::InitState(seed);
        bag->Gold = 10;
        game->Interact();
        int throws = 0;
        while (game->InGame()) {
            game->ThrowCubes();
            ++throws;
        }
        return throws;
    };
    // The seed moves on with each pass, so the time is an average over games of different lengths
    // rather than one game repeated.
    uint64_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(play(seed++));
    // The figures of the game itself over 100,000 seeds.
    int wins = 0, longest = 0;
    double total = 0;
    // This runs after the timed loop and does not count towards the time, but it is repeated
    // whenever the library calls the function again to settle the iteration count. The seeds are
    // fixed at 1 to 100000, so the figures do not depend on how many passes were timed.
    for (uint64_t s = 1; s <= 100000; ++s) {
        const int throws = play(s);
        // A game counts as won when any gold is left; the comparison adds 1 or 0, so 45,000 wins
        // would print as 0.450.
        wins += bag->Gold > 0;
        total += throws;
        longest = std::max(longest, throws);
    }
    char line[160];
    std::snprintf(line, sizeof line, "100000 seeds: win rate %.3f, mean %.1f throws, longest %d", wins / 100000.0,
                  total / 100000.0, longest);
    state.SetLabel(line);
}
BENCHMARK(DiceGame)->Unit(benchmark::kMicrosecond);

void TavernFrame(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::HeadlessWorld hw(Shipped());
    hw.LoadScene("Tavern");
    // Thirty frames pass before the strollers are counted. The count is taken once, ahead of the
    // timed frames, so the label describes the start of the measure.
    hw.Step(30);
    int walkers = 0;
    for (Citizen* c : engine::World::Current()->FindObjectsOfType<Citizen>()) walkers += c->State() == CitizenState::Hanging;
    for (auto _ : state) hw.Step();
    state.SetLabel(std::to_string(walkers) + " people strolling");
}
BENCHMARK(TavernFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
