#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/IInteractable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class Inventory;
class MiniGameUI;

/// The dice table: the adventurer stakes 10 gold as 10 coins against two opponents of 10 coins each.
/// Each throw of two dice puts a coin on the field of the sum or takes the coin lying there; 2 takes the
/// ordinary fields, 7 pays into the wedding pot, 12 takes everything. Running out of coins drops a player;
/// the adventurer wins when both opponents are out and takes its coins and the board home.
class MiniGame : public engine::Component, public IInteractable {
  public:
    EH_COMPONENT(MiniGame)

    static constexpr int kStake = 10;
    static constexpr int kWeddingPot = 4;

    /// Starts a game (with 10 gold or more, and none running).
    void Interact() override;
    std::string GetActionName() const override { return "Play"; }
    /// The next throw, whoever's turn it is; nothing without a game.
    void ThrowCubes();
    /// The exit button: the game ends as a loss, the stake is gone.
    void Forfeit();
    bool InGame() const { return _inGame; }
    /// The board index of a sum from 3 to 11 (7 is the wedding pot).
    static int FieldOf(int sum) { return sum - 3; }

    const std::array<int16_t, 9>& Fields() const { return _fields; }
    int Cube1() const { return _cube1; }
    int Cube2() const { return _cube2; }
    int16_t MoneyPlayer() const { return _moneyPlayer; }
    int16_t MoneyAI1() const { return _moneyAI1; }
    int16_t MoneyAI2() const { return _moneyAI2; }
    bool IsPlayerTurn() const { return _isPlayerTurn; }
    bool IsAI1Turn() const { return _isAI1Turn; }
    bool IsAI2Turn() const { return _isAI2Turn; }
    /// Set-up for a test or a replay: the board and the coins as they stand.
    void Arrange(const std::array<int16_t, 9>& board, int16_t player, int16_t ai1, int16_t ai2);

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<MiniGameUI> UI;
    /// The bag staked from; the adventurer's when not given.
    engine::Ref<Inventory> inventory;

  private:
    Inventory* Bag() const;
    void CloseGame();
    void Redraw() const;
    int16_t TakeOrdinaryFields();

    std::array<int16_t, 9> _fields{};
    int _cube1 = 0;
    int _cube2 = 0;
    int16_t _moneyPlayer = 0;
    int16_t _moneyAI1 = 10;
    int16_t _moneyAI2 = 10;
    bool _isPlayerTurn = false;
    bool _isAI1Turn = false;
    bool _isAI2Turn = false;
    bool _inGame = false;
};
