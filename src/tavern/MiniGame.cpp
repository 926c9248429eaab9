/*
 * Runs a dice game for coins between the adventurer and two opponents, from stake to payout.
 * Interact takes the stake from the bag and gives the adventurer the first turn; ThrowCubes then
 * plays one throw for whoever's turn it is, moves coins between thrower and board, and passes the
 * turn on. A loss, a win or a forfeit during a game goes through CloseGame, which pays out the
 * coins the adventurer still holds and resets the table. The window is told after the state has
 * changed, and the game also runs without one.
 */
#include "tavern/MiniGame.h"

#include <string>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "items/Inventory.h"
#include "tavern/MiniGameUI.h"
#include "tavern/TavernInterfaceLink.h"
#include "tavern/TradeManager.h"

REGISTER_COMPONENT(MiniGame);

namespace {
const char* const kThrowers[3] = {"You", "First Khajiit", "Second Khajiit"};
}

void MiniGame::Start() {
    if (!UI) UI = engine::World::Current()->FindObjectOfType<MiniGameUI>(true);
    if (UI) UI->game = this;
}

Inventory* MiniGame::Bag() const {
    return inventory ? inventory.Get() : TradeManager::FindPlayerInventory();
}

void MiniGame::Arrange(const std::array<int16_t, 9>& board, int16_t player, int16_t ai1, int16_t ai2) {
    // The turn flags and _inGame stay as they are, so ThrowCubes still needs a game begun by
    // Interact. Arrange after that call, because Interact overwrites the adventurer's coins.
    _fields = board;
    _moneyPlayer = player;
    _moneyAI1 = ai1;
    _moneyAI2 = ai2;
    Redraw();
}

void MiniGame::Interact() {
    if (_inGame) return;
    Inventory* bag = Bag();
    if (!bag || bag->Gold < kStake) {
        _moneyPlayer = 0;
        _isPlayerTurn = _isAI1Turn = _isAI2Turn = false;
        if (auto* hud = TavernInterfaceLink::Current()) hud->ShowFaceElements();
        return;
    }
    // The stake leaves the bag at once and CloseGame adds the final coins back, so winning with 14
    // coins nets 4 gold.
    bag->Gold -= kStake;
    bag->UpdateGold();
    _moneyPlayer = kStake;
    _isPlayerTurn = true;
    _isAI1Turn = _isAI2Turn = false;
    _inGame = true;
    engine::Log::Info("Dice: a game starts, 10 gold staked");
    if (MiniGameUI* ui = UI.Get()) {
        ui->OpenMiniGame();
        ui->ShowTurn("", 0);
        ui->ChangeButtonText("Throw");
    }
    Redraw();
}

int16_t MiniGame::TakeOrdinaryFields() {
    int16_t taken = 0;
    for (size_t i = 0; i < _fields.size(); ++i) {
        // The pot is left out because a throw of 2 must not touch it; a throw of 12 collects it
        // separately.
        if (static_cast<int>(i) == kWeddingPot) continue;
        taken = static_cast<int16_t>(taken + _fields[i]);
        _fields[i] = 0;
    }
    return taken;
}

void MiniGame::ThrowCubes() {
    if (!_inGame) return;
    _cube1 = engine::Random::Range(1, 7);
    _cube2 = engine::Random::Range(1, 7);
    const int sum = _cube1 + _cube2;
    // After the adventurer's throw both opponents' flags can be set. Testing the first one earlier
    // fixes the order, and the second opponent throws when neither other flag is set.
    const int thrower = _isPlayerTurn ? 0 : _isAI1Turn ? 1 : 2;
    int16_t coins = thrower == 0 ? _moneyPlayer : thrower == 1 ? _moneyAI1 : _moneyAI2;
    if (sum == 2) {
        engine::Log::Info("-- Pig field --");
        coins = static_cast<int16_t>(coins + TakeOrdinaryFields());
    } else if (sum == 7) {
        engine::Log::Info("-- Wedding field --");
        --coins;
        ++_fields[kWeddingPot];
    } else if (sum == 12) {
        engine::Log::Info("-- King's field --");
        coins = static_cast<int16_t>(coins + TakeOrdinaryFields() + _fields[kWeddingPot]);
        _fields[kWeddingPot] = 0;
    } else {
        // The sums that get here are 3 to 11 without 7, so FieldOf stays within the nine fields as
        // long as each die is 1 to 6. A sum of 5 gives index 2: with the field empty the thrower
        // pays a coin onto it, and the next 5 takes that coin back.
        int16_t& field = _fields[static_cast<size_t>(FieldOf(sum))];
        if (field > 0) {
            ++coins;
            field = 0;
        } else {
            --coins;
            field = 1;
        }
    }
    if (engine::Log::Enabled(engine::LogLevel::Info))
        engine::Log::Info(std::string("Dice: ") + kThrowers[thrower] + " threw " + std::to_string(_cube1) + "+" +
                          std::to_string(_cube2) + "=" + std::to_string(sum) + ", coins " + std::to_string(coins));
    MiniGameUI* ui = UI.Get();
    if (thrower == 0) {
        _moneyPlayer = coins;
        if (_moneyPlayer <= 0) {
            engine::Log::Info("Dice: the adventurer lost");
            CloseGame();
            if (ui) ui->Defeat();
            // CloseGame has cleared the turn flags; going on would set the opponents' flags again
            // with no game running.
            return;
        }
        _isPlayerTurn = false;
        // An opponent without coins gets no turn: with 0 and 4 coins left, only the second one
        // throws.
        _isAI1Turn = _moneyAI1 > 0;
        _isAI2Turn = _moneyAI2 > 0;
        if (ui) {
            ui->ShowTurn("You thrown", sum, _cube1, _cube2);
            ui->ChangeButtonText("Next");
        }
    } else if (thrower == 1) {
        _moneyAI1 = coins;
        _isAI1Turn = false;
        // With the second opponent still in play nothing is set here: its flag is still up from
        // the adventurer's throw, so it comes next.
        if (_moneyAI2 <= 0) {
            _isPlayerTurn = true;
            if (ui) ui->ChangeButtonText("Throw");
        }
        if (ui) ui->ShowTurn("First Khajiit thrown", sum, _cube1, _cube2);
    } else {
        _moneyAI2 = coins;
        _isAI2Turn = false;
        _isPlayerTurn = _moneyPlayer > 0;
        if (ui) {
            ui->ShowTurn("Second Khajiit thrown", sum, _cube1, _cube2);
            ui->ChangeButtonText("Throw");
        }
    }
    // Checked after an opponent's throw too, since that is when the last one can run out. The
    // board, pot included, goes to the winner: 12 coins held and 3 lying there pay 15.
    if (_moneyPlayer > 0 && _moneyAI1 <= 0 && _moneyAI2 <= 0) {
        for (int16_t& field : _fields) {
            _moneyPlayer = static_cast<int16_t>(_moneyPlayer + field);
            field = 0;
        }
        engine::Log::Info("Dice: the adventurer won " + std::to_string(_moneyPlayer) + " coins");
        CloseGame();
        if (ui) ui->Victory();
        return;
    }
    Redraw();
}

void MiniGame::Forfeit() {
    if (!_inGame) {
        if (UI) UI->CloseMiniGame();
        return;
    }
    engine::Log::Info("Dice: the adventurer forfeits; the stake is lost");
    // Must be zeroed before CloseGame, which would otherwise pay the remaining coins back into the
    // bag.
    _moneyPlayer = 0;
    CloseGame();
    if (UI) UI->Defeat();
}

// Pays out _moneyPlayer as it stands, so callers settle it first. The board and the opponents' 10
// coins are restored here because Interact does not set them for the next game.
void MiniGame::CloseGame() {
    _fields.fill(0);
    if (Inventory* bag = Bag()) {
        bag->Gold += _moneyPlayer;
        bag->UpdateGold();
    }
    _moneyPlayer = 0;
    _moneyAI1 = 10;
    _moneyAI2 = 10;
    _isPlayerTurn = _isAI1Turn = _isAI2Turn = false;
    _inGame = false;
    Redraw();
}

void MiniGame::Redraw() const {
    if (MiniGameUI* ui = UI.Get()) ui->ShowBoard(_fields, _moneyPlayer, _moneyAI1, _moneyAI2);
}

void MiniGame::Fields(engine::FieldVisitor& v) {
    v("UI", UI);
    v("inventory", inventory);
}
