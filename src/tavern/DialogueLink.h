#pragma once
#include "engine/core/Registered.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

/// Who speaks, in the order of the account's dialogue positions.
enum class ECharacterNames : int { Mentor = 0, TavernKeeper = 1, Smith = 2, Master = 3, Dwarf = 4, Adventurer = 5 };

/// The dialogue panel a talking character opens. The dialogue folder registers it; until then a
/// character says one line in a speech bubble of its own (SpeechBubble).
class DialogueLink : public engine::Registered<DialogueLink> {
  public:
    virtual ~DialogueLink() = default;
    /// A panel for that speaker with its picture and this many phrases (0: its closing line); `speaker`
    /// hears Talk(false) when it closes.
    virtual void OpenDialogue(engine::GameObject& speaker, const engine::Sprite* picture, ECharacterNames name,
                              int phrases) = 0;
};
