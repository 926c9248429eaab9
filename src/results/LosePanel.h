#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class AudioManager;
class CharacterManager;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

/// The defeat panel: the kills and the renown they earned (already added at the death), then the end of
/// the adventurer. While the tavern has no upgrade yet, closing shows the hint first; its own button
/// ends the run.
class LosePanel : public engine::Component {
  public:
    EH_COMPONENT(LosePanel)

    static constexpr float kRenownWait = 0.5f;
    static constexpr int kRenownPerKill = 10;

    /// Renown for the kills.
    engine::Ref<engine::ui::Text> KillValue;
    /// The kills.
    engine::Ref<engine::ui::Text> KillAmmount;
    engine::Ref<engine::ui::Button> button;
    /// Triggers "KillAmmount" and "KillCount"; the object's own when none is given.
    engine::Ref<engine::Animator> animator;
    /// CharacterManager::Instance when none is given.
    engine::Ref<CharacterManager> characterManager;
    /// AudioManager::Instance when none is given.
    engine::Ref<AudioManager> audioManager;
    /// Shown instead of closing while the tavern has no upgrade.
    engine::Ref<engine::GameObject> Hint;
    /// The hint's control bound to Close(); it takes the focus when the hint shows.
    engine::Ref<engine::GameObject> hintButton;
    /// Names of the survivors of scene loads the end of the adventurer destroys (their "(Clone)" copies
    /// too), besides the adventurer itself: the interface, the camera, the target circle.
    std::vector<std::string> survivors;

    void Awake() override;
    /// Button off, "Lose".
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The opening animation's event: the kills, then 0.5 s later the renown and the usable button.
    void DisplayKills();
    /// The button: the hint while the keeper, master and smith are all at level 1, otherwise Close().
    void ClosePanel();
    /// Ends the adventurer: the survivors go, the account is saved, the player file deleted, and
    /// "StartTavern" loads. Acts once.
    void Close();
    void DisplayHint();

    bool IsClosed() const { return _closed; }

  private:
    engine::Coroutine ShowRenown(int kills);
    void Trigger(const char* name);
    void Play(const char* sound);
    void DestroySurvivors();

    bool _displayed = false;
    bool _closed = false;
};
