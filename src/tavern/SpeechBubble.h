#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class WorldText;
class GameObject;
}  // namespace engine

/// A plain line over a character's head for a few seconds: how the tavern's people speak while no
/// dialogue panel is registered.
class SpeechBubble : public engine::Component {
  public:
    EH_COMPONENT(SpeechBubble)

    /// Shows the localized line under `key` for `seconds`, broken into lines of lineLength.
    void Say(const std::string& key);
    /// The text broken at spaces into lines of at most `length` characters (a longer word stands alone).
    static std::string Wrap(std::string_view text, size_t length);
    void Hide();
    bool Showing() const;
    const std::string& Shown() const { return _shown; }

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::GameObject> bubble;
    engine::Ref<engine::WorldText> line;
    /// The bubble's back, stretched to the lines shown.
    engine::Ref<engine::GameObject> back;
    float seconds = 4.0f;
    int lineLength = 34;

  private:
    std::string _shown;
    uint64_t _hide = 0;
};
