#pragma once
#include <string>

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

    /// Shows the localized line under `key` for `seconds`.
    void Say(const std::string& key);
    void Hide();
    bool Showing() const;
    const std::string& Shown() const { return _shown; }

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::GameObject> bubble;
    engine::Ref<engine::WorldText> line;
    float seconds = 4.0f;

  private:
    std::string _shown;
    uint64_t _hide = 0;
};
