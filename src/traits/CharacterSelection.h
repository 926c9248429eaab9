#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"

class PlayerStat;
namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine
namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

/// A choice among ready-made characters: the selected one's name and maxima shown, a camera gliding to
/// it, and the start bringing it into the scene in place of its display.
class CharacterSelection : public engine::Component {
  public:
    EH_COMPONENT(CharacterSelection)
    /// Registers the button calls.
    void Awake() override;
    /// Reads each character's name and maxima from a preview that never wakes.
    void Start() override;
    /// Shows the selection once it has changed.
    void Update() override;
    /// The camera glides toward the selected option.
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

    void SwapRight();
    void SwapLeft();
    /// Brings the selected character in at its option's place; the display, the camera and this selector
    /// go. Returns the character made (none without one).
    engine::GameObject* StartGame();
    int SelectedIndex() const { return Index; }
    /// The previewed statistics of a character (none before Start or for a template without them).
    const PlayerStat* Preview(int index) const;

    engine::Ref<engine::GameObject> Interface;
    engine::Ref<engine::ui::Text> NameText;
    engine::Ref<engine::ui::Slider> healthStat, staminaStat, manaStat;
    engine::Ref<engine::Transform> selectionCamera;
    float speed = 1.5f;
    std::vector<const engine::Template*> characters;
    std::vector<engine::Ref<engine::GameObject>> options;
    int Index = 0;

  private:
    engine::Ref<engine::GameObject> _previews;
    std::vector<engine::Ref<PlayerStat>> _previewStats;
    bool _isChanged = true;
    engine::Vec2 dir{};
};
