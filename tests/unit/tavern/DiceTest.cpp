// The dice game on scripted throws: each kind of field, turns and skipping, losing, winning and paying once,
// forfeiting, and a seed replaying the same game.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "TavernFixture.h"
#include "engine/core/Random.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/SeededRandom.h"
#include "tavern/MiniGame.h"

using namespace taverntest;

namespace {

class Dice : public TavernFixture {
  protected:
    void SetUp() override {
        TavernFixture::SetUp();
        game = engine::GameObject::Create("DiceTable")->AddComponent<MiniGame>();
        game->inventory = inventory;
        Step();
    }
    // Scripts the next throws, die by die.
    void Dice2(std::initializer_list<double> dice) { hw->random().Push(dice); }
    MiniGame* game = nullptr;
};

using Board = std::array<int16_t, 9>;

}  // namespace

TEST_F(Dice, TenGoldStartsAGameAndLessStartsNone) {
    inventory->Gold = 9;
    game->Interact();
    EXPECT_FALSE(game->InGame());
    EXPECT_EQ(inventory->Gold, 9);
    inventory->Gold = 10;
    game->Interact();
    EXPECT_TRUE(game->InGame());
    EXPECT_EQ(inventory->Gold, 0);
    EXPECT_EQ(game->MoneyPlayer(), 10);
    EXPECT_TRUE(game->IsPlayerTurn());
    game->Interact();  // during a game: nothing
    EXPECT_EQ(game->MoneyPlayer(), 10);
}

TEST_F(Dice, EachKindOfField) {
    struct Case {
        const char* what;
        Board before;
        int d1, d2;
        int coins;  // the thrower's coins after, from 5
        Board after;
    } cases[] = {
        {"empty field: a coin put down", {}, 2, 3, 4, {0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"a coin lying there: taken", {0, 0, 1, 0, 0, 0, 0, 0, 0}, 1, 4, 6, {}},
        {"wedding: into the pot", {0, 0, 0, 0, 2, 0, 0, 0, 0}, 3, 4, 4, {0, 0, 0, 0, 3, 0, 0, 0, 0}},
        {"pig: the ordinary fields", {1, 0, 1, 0, 3, 1, 0, 0, 1}, 1, 1, 9, {0, 0, 0, 0, 3, 0, 0, 0, 0}},
        {"king: everything", {1, 0, 1, 0, 3, 1, 0, 0, 1}, 6, 6, 12, {}},
    };
    for (const Case& c : cases) {
        inventory->Gold = 10;
        game->Interact();
        game->Arrange(c.before, 5, 10, 10);
        Dice2({static_cast<double>(c.d1), static_cast<double>(c.d2)});
        game->ThrowCubes();
        EXPECT_EQ(game->MoneyPlayer(), c.coins) << c.what;
        EXPECT_EQ(game->Fields(), c.after) << c.what;
        game->Forfeit();
    }
}

TEST_F(Dice, TurnsGoRoundAndAnEmptyOpponentIsSkipped) {
    inventory->Gold = 10;
    game->Interact();
    game->Arrange({}, 10, 10, 1);
    Dice2({1, 2, 1, 3, 3, 4});  // you 3, first 4, second 7 (its last coin)
    game->ThrowCubes();
    EXPECT_TRUE(game->IsAI1Turn());
    EXPECT_TRUE(game->IsAI2Turn());
    game->ThrowCubes();
    EXPECT_TRUE(game->IsAI2Turn());
    game->ThrowCubes();
    EXPECT_EQ(game->MoneyAI2(), 0);
    EXPECT_TRUE(game->IsPlayerTurn());
    Dice2({1, 2, 2, 2});  // you take your coin back on 3, the first opponent puts one on 4... skipping the second
    game->ThrowCubes();
    EXPECT_TRUE(game->IsAI1Turn());
    EXPECT_FALSE(game->IsAI2Turn());
    game->ThrowCubes();
    EXPECT_TRUE(game->IsPlayerTurn());
}

TEST_F(Dice, AWeddingWithTheLastCoinLosesAndTheStakeIsGone) {
    inventory->Gold = 10;
    game->Interact();
    game->Arrange({}, 1, 10, 10);
    Dice2({3, 4});
    game->ThrowCubes();
    EXPECT_FALSE(game->InGame());
    EXPECT_EQ(inventory->Gold, 0);
    EXPECT_EQ(game->MoneyAI1(), 10);
    EXPECT_EQ(game->MoneyAI2(), 10);
    EXPECT_EQ(game->Fields(), Board{});
    game->ThrowCubes();  // no game: nothing
    EXPECT_EQ(inventory->Gold, 0);
}

TEST_F(Dice, WinningPaysCoinsAndBoardOnce) {
    inventory->Gold = 10;
    game->Interact();
    // 14 coins; the first opponent is out; the second has one coin and throws a wedding: 6 on the board then.
    game->Arrange({1, 1, 0, 0, 3, 0, 0, 0, 0}, 14, 0, 1);
    Dice2({1, 1});  // your pig takes 2: 16, board pot 3
    game->ThrowCubes();
    Dice2({3, 4});  // the second opponent's last coin into the pot: 4
    game->ThrowCubes();
    EXPECT_FALSE(game->InGame());
    EXPECT_EQ(inventory->Gold, 16 + 4);
    game->ThrowCubes();
    game->Forfeit();
    EXPECT_EQ(inventory->Gold, 20);
}

TEST_F(Dice, ForfeitIsALoss) {
    inventory->Gold = 25;
    game->Interact();
    game->Forfeit();
    EXPECT_FALSE(game->InGame());
    EXPECT_EQ(inventory->Gold, 15);
}

TEST_F(Dice, TheSameSeedReplaysTheSameGame) {
    auto play = [&](uint64_t seed) {
        auto previous = engine::Random::SetSource(std::make_unique<engine::SeededRandom>(seed));
        inventory->Gold = 10;
        game->Interact();
        std::string trace;
        for (int i = 0; i < 500 && game->InGame(); ++i) {
            game->ThrowCubes();
            trace += std::to_string(game->Cube1()) + std::to_string(game->Cube2()) + ",";
        }
        trace += "gold " + std::to_string(inventory->Gold);
        engine::Random::SetSource(std::move(previous));
        return trace;
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}
