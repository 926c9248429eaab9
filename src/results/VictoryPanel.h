#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

class CharacterManager;
class Contract;
class Item;
namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

/// The end of a won run. When first active it takes the treasures out of the bag (up to five kinds, in
/// bag order, every unit counted) and hands in the completed contracts; at the end of its opening
/// animation (StartToDisplayTreasures) it counts them up row by row, contracts first, and then lets the
/// button close it: the renown goes to the account, everything is saved and the same adventurer goes
/// back to "Tavern".
class VictoryPanel : public engine::Component {
  public:
    EH_COMPONENT(VictoryPanel)

    static constexpr int kPairs = 5;
    static constexpr float kRowWait = 0.5f;

    engine::Ref<engine::ui::Text> TreasureValue;
    engine::Ref<engine::ui::Text> ContractValue;
    /// Scene data; the count uses each item's own price.
    int ValuePerTreasure = 0;
    /// One result row: an icon (its second image) and a count text. Data calls it "template".
    const engine::Template* rowTemplate = nullptr;
    engine::Ref<engine::GameObject> TreasureParent;
    engine::Ref<engine::GameObject> ContractParent;
    /// Closes the results; usable only when everything is counted.
    engine::Ref<engine::ui::Button> button;
    /// The adventurer's; CharacterManager::Instance when none is given.
    engine::Ref<CharacterManager> characterManager;
    /// Triggers "TreasureCount" and "KillCount"; the object's own when none is given.
    engine::Ref<engine::Animator> animator;

    /// Treasure kinds found, in bag order; empty pairs are (null, 0).
    std::array<std::pair<Item*, int>, kPairs> treasures{};
    /// The handed-in contracts, in holder order.
    std::vector<std::unique_ptr<Contract>> contracts;
    int treasureTotal = 0;
    int contractTotal = 0;
    bool isFinished = false;
    bool isContractFinished = false;
    int TOTAL = 0;

    void Awake() override;
    /// The set-up: button off, treasures counted and taken, contracts handed in, "Win".
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The count-up, once (the end of the opening animation).
    void StartToDisplayTreasures();
    /// The button: renown added, the game saved, "Tavern" loaded. Acts once.
    void CloseResults();

    bool IsCounting() const { return _counting; }
    bool IsClosed() const { return _closed; }

  private:
    engine::Coroutine CountUp();
    void CountTreasures();
    void HandInContracts();
    engine::GameObject* AddRow(engine::GameObject* parent, const engine::Sprite* sprite, const std::string& text);
    void Trigger(const char* name);
    static void Play(const char* sound);

    int _displayIndex = 0;
    bool _counting = false;
    bool _closed = false;
};
