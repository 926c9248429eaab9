#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Template;
}

/// The one place that loads scenes in play: shows the load screen, saves before a dungeon level, loads
/// in the background, places the player and switches the tavern interface; every few tavern loads it asks
/// for an interstitial advert. The first one made is the instance and survives every load; a later copy
/// (the menu loaded again) does nothing.
class LevelManager : public engine::Component {
  public:
    EH_COMPONENT(LevelManager)

    /// The scenes a load by value may name; a value's name is its scene's name.
    enum class Scenes { Hub = 0, Tavern = 1, DB1 = 2, DB2 = 3, DB3 = 4, StartTavern = 5, TutorialTavern = 6 };
    static const char* SceneName(Scenes scene);
    /// The value whose name is `name`, or none ("Menu" has none).
    static std::optional<Scenes> SceneValue(std::string_view name);

    static engine::Ref<LevelManager> Instance;

    /// Full-screen load screen, shown during every load made here.
    engine::Ref<engine::GameObject> LoadScreen;
    /// Counted tavern loads after which an interstitial is asked for.
    int LoadsToAds = 4;
    std::shared_ptr<engine::AsyncOperation> asyncOperation;

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    /// Starts a load by value. Refused with a warning, nothing shown, saved or loaded, while another
    /// load runs. True when the load started.
    bool LoadScene(Scenes scene, engine::Vec3 position);
    /// Starts a load by name: the same steps, and once done the "Player" object moves to `position` and
    /// the advert count is checked. Refused like the other form, and for a scene that does not exist.
    bool LoadScene(const std::string& scene, engine::Vec3 position);
    /// True from a load's start until its progress sequence has hidden the load screen.
    bool IsLoading() const { return _loading; }

    /// "StartTavern" or "Tavern" is the active scene (where a run cannot end).
    static bool InTavern();
    /// "DB1", "DB2" or "DB3".
    static bool IsDungeonLevel(std::string_view scene);
    /// Ends a run from inside a dungeon: hides the whole interface and makes the victory panel from its
    /// template (the teleport stone, the portal back, the boss fight's win trigger). Null when there is
    /// no template, or when the run is already ending (a panel is open, the adventurer is dying).
    /// `cause` is the way out the run history records: "boss", "portal" or "stone".
    static engine::GameObject* OpenVictoryPanel(const engine::Template* victoryPanel,
                                                const std::string& cause = "boss");

    int levelLoaded() const { return _levelLoaded; }
    engine::Vec3 playerPos() const { return _playerPos; }

  private:
    bool Begin(const std::string& name, bool isTavern, bool isTutorial);
    engine::Coroutine ProgressByValue(Scenes scene);
    engine::Coroutine ProgressByName(std::string scene);
    void ShowLoadScreen(bool show);
    void ShowPlayerAndFace();
    static void SwitchTavernUI(bool tavern);

    int _levelLoaded = 0;
    engine::Vec3 _playerPos{};
    bool _loading = false;
};

template <>
struct engine::EnumNames<LevelManager::Scenes> {
    using S = LevelManager::Scenes;
    static constexpr std::pair<S, std::string_view> values[] = {
        {S::Hub, "Hub"}, {S::Tavern, "Tavern"}, {S::DB1, "DB1"}, {S::DB2, "DB2"},
        {S::DB3, "DB3"}, {S::StartTavern, "StartTavern"}, {S::TutorialTavern, "TutorialTavern"}};
};
