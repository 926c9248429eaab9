/*
 * Draws the dice game's state in its window and hands throw and forfeit requests back to the game.
 * Awake registers two named handlers that forward to `game`, which MiniGame fills in when it
 * starts, and the game calls the drawing methods as its state changes. Opening the window hides
 * parts of the head-up display and closing it shows them again, so each opening needs a close.
 * Windows, images and labels that are not set are skipped.
 */
#include "tavern/MiniGameUI.h"

#include <algorithm>

#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tavern/MiniGame.h"
#include "tavern/TavernInterfaceLink.h"
#include "text/LocalizationSystem.h"

REGISTER_COMPONENT(MiniGameUI);

namespace {
// Indexed like `coins` in ShowBoard: the adventurer, the first opponent, the second. Both orders
// have to match.
const char* const kCoinKeys[3] = {"ui_dice_you", "ui_dice_first", "ui_dice_second"};
}

void MiniGameUI::Awake() {
    // The handlers read `game` when they run, not now, so registering them before MiniGame has set
    // it is fine.
    engine::AnimationEvents::Register(*this, "ThrowCubes", [this] {
        if (game) game->ThrowCubes();
    });
    engine::AnimationEvents::Register(*this, "Forfeit", [this] {
        if (game) game->Forfeit();
    });
}

void MiniGameUI::OpenMiniGame() {
    if (auto* hud = TavernInterfaceLink::Current()) {
        hud->HideFaceElements();
        hud->HideTavernUI();
        hud->HideQuickSlots();
    }
    if (miniGameWindow) miniGameWindow->SetActive(true);
    if (buttonThrow)
        if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(&buttonThrow->gameObject());
}

void MiniGameUI::CloseMiniGame() {
    if (miniGameWindow) miniGameWindow->SetActive(false);
    if (auto* hud = TavernInterfaceLink::Current()) {
        hud->ShowFaceElements();
        hud->ShowTavernUI();
        hud->ShowQuickSlots();
    }
}

bool MiniGameUI::Open() const {
    return miniGameWindow && miniGameWindow->activeSelf();
}

void MiniGameUI::ChangeButtonText(const std::string& key) {
    // The key is kept apart from the localized label, so ButtonText gives the same answer in any
    // language and also without a label.
    _buttonKey = key;
    if (throwLabel) throwLabel->text = LocalizationSystem::GetLocalisedValue(key);
}

std::string MiniGameUI::ButtonText() const {
    return _buttonKey;
}

void MiniGameUI::ShowTurn(const std::string& key, int sum, int cube1, int cube2) {
    // An empty key clears the line and is not looked up; a new game starts this way, with a sum of
    // 0 that clears the amount as well.
    if (turnUI) turnUI->text = key.empty() ? "" : LocalizationSystem::GetLocalisedValue(key);
    if (amountUI) amountUI->text = sum > 0 ? std::to_string(sum) : "";
    const int cubes[2] = {cube1, cube2};
    for (size_t i = 0; i < diceImages.size() && i < 2; ++i) {
        engine::ui::Image* die = diceImages[i].Get();
        if (!die) continue;
        // Faces count from 1 and sprites from 0, so a 4 shows index 3. A value with no sprite,
        // such as the default 0, hides the die through a fully transparent colour.
        const bool shown = cubes[i] >= 1 && static_cast<size_t>(cubes[i]) <= diceSprites.size();
        die->SetSprite(shown ? diceSprites[static_cast<size_t>(cubes[i] - 1)] : nullptr);
        die->color = shown ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 0};
    }
}

void MiniGameUI::ShowBoard(const std::array<int16_t, 9>& fields, int player, int ai1, int ai2) {
    for (size_t i = 0; i < fieldImages.size() && i < fields.size(); ++i) {
        engine::ui::Image* image = fieldImages[i].Get();
        // With no pictures, the size() - 1 below would wrap round to a huge number. A negative
        // count is raised to 0 before its cast to size_t for the same reason: with 4 pictures, -1
        // shows index 0 and 2 shows index 2.
        if (!image || coinSprites.empty()) continue;
        // Larger piles than there are pictures show the largest one.
        const size_t pile = std::min(static_cast<size_t>(std::max<int16_t>(fields[i], 0)), coinSprites.size() - 1);
        image->SetSprite(coinSprites[pile]);
        image->color = {1, 1, 1, 1};
    }
    const int coins[3] = {player, ai1, ai2};
    for (size_t i = 0; i < coinsLabels.size() && i < 3; ++i)
        if (coinsLabels[i])
            coinsLabels[i]->text = LocalizationSystem::GetLocalisedValue(kCoinKeys[i]) + ": " + std::to_string(coins[i]);
}

// The game has already settled the coins and reset the table in CloseGame, so only the window is
// left to close.
void MiniGameUI::Defeat() {
    CloseMiniGame();
}

void MiniGameUI::Victory() {
    CloseMiniGame();
}

void MiniGameUI::Fields(engine::FieldVisitor& v) {
    v("miniGameWindow", miniGameWindow);
    v("fieldImages", fieldImages);
    v("coinSprites", coinSprites);
    v("amountUI", amountUI);
    v("turnUI", turnUI);
    v("buttonExit", buttonExit);
    v("buttonThrow", buttonThrow);
    v("throwLabel", throwLabel);
    v("coinsLabels", coinsLabels);
    v("diceImages", diceImages);
    v("diceSprites", diceSprites);
    v("game", game);
}
