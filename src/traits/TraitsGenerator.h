#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class CharacterSkinCreator;
class NamesGenerator;
class PlayerStat;
class PointsManager;
class Trait;
namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui

/// The recruitment screen: draws a recruit's three traits from the lists the master's level offers,
/// suggests a name, and on confirmation brings the adventurer into the scene with start gold, traits,
/// attribute points, skin and full vitals, then saves.
class TraitsGenerator : public engine::Component {
  public:
    EH_COMPONENT(TraitsGenerator)

    enum class RenownLevel : int { Scum = 1, MurderHobo = 2, BattleSeasoned = 3, Adventurer = 4, Hero = 5 };

    void Start() override;
    /// Registers the button calls.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The level, the three traits and the suggested name, once: the slots and the point page may ask
    /// before this screen has started.
    void EnsureDrawn();
    /// Draws three traits for `level` into OutcomeTraits (none for a level outside 1 to 5).
    void DrawTraits(int level);
    /// One trait of `list` whose group no drawn trait has; see the retry rule in the .cpp.
    Trait* DrawFrom(const std::vector<Trait*>& list) const;
    /// The start gold of a level, from startGold (Scum's for a level outside 2 to 5).
    int StartGold(int level) const;
    /// The confirm button: acts once.
    void CloseMenu();
    bool IsConfirmed() const { return _confirmed; }
    /// The name the recruit gets: the field's text, the suggestion when it is left empty.
    std::string ChosenName() const;
    const std::string& SuggestedName() const { return _playerName; }

    const engine::Template* Player = nullptr;
    engine::Ref<engine::GameObject> Interface;
    RenownLevel Level = RenownLevel::Scum;
    std::vector<Trait*> P_Traits_6, P_Traits_4, P_Traits_2;
    std::vector<Trait*> N_Traits_6, N_Traits_4, N_Traits_2;
    std::vector<Trait*> OutcomeTraits;
    engine::Ref<PointsManager> pointsManager;
    engine::Ref<PlayerStat> characterStat;
    engine::Ref<NamesGenerator> namesGenerator;
    engine::Ref<engine::ui::InputField> _currentName;
    engine::Ref<CharacterSkinCreator> skinCreator;
    /// Where the adventurer appears (this object's own position when none is given).
    engine::Ref<engine::Transform> spawnPoint;
    /// The recruitment screen, hidden at the end of the confirmation (this object when none is given).
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::ui::Button> confirmButton;
    /// Shows the renown level's name and the start gold (optional).
    engine::Ref<engine::ui::Text> levelText;
    /// Start gold by renown level 1 to 5.
    std::vector<int> startGold{100, 240, 400, 600, 850};
    /// Seconds of each of the confirmation's two waits.
    float confirmWait = 0.1f;
    int _PlayerStartMoney = 0;

  private:
    engine::Coroutine Confirm();
    bool _drawn = false;
    bool _confirmed = false;
    std::string _playerName;
};
