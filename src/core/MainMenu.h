#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// The main menu: starts the cloud service once per process, offers Resume when both save files
/// exist, fetches the cloud account on a device without one, and starts a new game (asking first when
/// an adventurer is stored) or resumes the stored one.
class MainMenu : public engine::Component {
  public:
    EH_COMPONENT(MainMenu)

    /// The adventurer templates a stored player may have been made from.
    std::vector<const engine::Template*> characterTemplates;
    const engine::Template* playerInterface = nullptr;
    /// The settings panel the Settings button opens.
    const engine::Template* settingsPanel = nullptr;
    engine::Ref<engine::ui::Button> resumeButton;
    engine::Ref<engine::GameObject> confirmWindow;
    engine::Ref<engine::GameObject> mainMenuPanel;
    /// Shown with the file's name when a save file cannot be read.
    engine::Ref<engine::GameObject> recordErrorLine;
    engine::Ref<engine::ui::Text> recordErrorFile;

    std::string AccountPath;

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    void NewGame();
    void ResumeGame();
    void ExitGame();
    /// Back to the main menu panel (the confirmation's cancel).
    void OpenBook();
    void OpenSettings();

    bool canStartNewGame() const { return _canStartNewGame; }
    bool firstTime() const { return _firstTime; }

  private:
    void ShowRecordError(const std::string& file, const std::string& error);
    void StartGame(const std::string& scene);

    bool _canStartNewGame = true;
    bool _firstTime = false;
};
