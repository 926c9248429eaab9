#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class MiniGame;
namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

/// The dice game's window: the board's coin piles, who threw what, the coins each player holds, the
/// throw button (its label reads "Throw" or "Next") and the exit button, which forfeits the game.
class MiniGameUI : public engine::Component {
  public:
    EH_COMPONENT(MiniGameUI)

    /// Hides the display's face elements, the tavern display and the quick slots; shows the window.
    void OpenMiniGame();
    /// The reverse.
    void CloseMiniGame();
    /// The throw button's label, by text key.
    void ChangeButtonText(const std::string& key);
    /// `turnUI` shows the localized line under `key`, `amountUI` the sum and the dice their faces
    /// (a sum of 0: nothing).
    void ShowTurn(const std::string& key, int sum, int cube1 = 0, int cube2 = 0);
    void ShowBoard(const std::array<int16_t, 9>& fields, int player, int ai1, int ai2);
    void Defeat();
    void Victory();
    bool Open() const;
    std::string ButtonText() const;

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::GameObject> miniGameWindow;
    std::vector<engine::Ref<engine::ui::Image>> fieldImages;
    std::vector<const engine::Sprite*> coinSprites;
    engine::Ref<engine::ui::Text> amountUI;
    engine::Ref<engine::ui::Text> turnUI;
    engine::Ref<engine::ui::Button> buttonExit;
    engine::Ref<engine::ui::Button> buttonThrow;
    engine::Ref<engine::ui::Text> throwLabel;
    /// The coins of the adventurer and the two opponents.
    std::vector<engine::Ref<engine::ui::Text>> coinsLabels;
    /// The two dice of the last throw and the faces 1 to 6 (optional).
    std::vector<engine::Ref<engine::ui::Image>> diceImages;
    std::vector<const engine::Sprite*> diceSprites;
    engine::Ref<MiniGame> game;

  private:
    std::string _buttonKey;
};
