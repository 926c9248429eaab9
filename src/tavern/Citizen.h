#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "enemies/AI.h"
#include "engine/core/EnumNames.h"
#include "tavern/DialogueLink.h"
#include "core/ITalkable.h"

namespace engine {
struct Sprite;
}

enum class CitizenState : int { Hanging = 0, Standing = 1 };

template <>
struct engine::EnumNames<ECharacterNames> {
    static constexpr std::pair<ECharacterNames, std::string_view> values[] = {
        {ECharacterNames::Mentor, "Mentor"}, {ECharacterNames::TavernKeeper, "TavernKeeper"},
        {ECharacterNames::Smith, "Smith"},   {ECharacterNames::Master, "Master"},
        {ECharacterNames::Dwarf, "Dwarf"},   {ECharacterNames::Adventurer, "Adventurer"}};
};

/// A tavern character strolling between its spots: it walks to one, stands there pointStandingTime
/// seconds, then goes on to the next (after the last, the first). Without spots it stands. It talks when
/// asked, standing still while it speaks.
class Citizen : public AI, public ITalkable {
  public:
    EH_COMPONENT(Citizen)

    /// The dialogue panel (or, without one, a line in its speech bubble).
    void Talk() override;
    /// True: stands still; false: strolls again.
    virtual void Talk(bool option);
    CitizenState State() const { return _state; }
    int CurrentSpot() const { return _currentHangingIndex; }

    /// Aims at a spot drawn from hangingPoints.
    void Start() override;
    /// The route is followed in FixedUpdate: nothing per frame beyond the waypoint step.
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

    std::vector<engine::Ref<engine::GameObject>> hangingPoints;
    float pointStandingTime = 3.0f;
    ECharacterNames characterName = ECharacterNames::Adventurer;
    int PhrasesInSpeech = 1;
    int AmmountOfSpeeches = 1;
    /// The lines said in the bubble while no dialogue panel exists: key + index ("dialog_Smith_" → 0, 1 ...).
    std::string speechKey;
    int speechLines = 1;

  protected:
    /// Steps 3 and 4 of strolling: stop near the spot, walk while not stopped, wait then go on.
    void Stroll();
    /// Within 0.2 of that object in x and y.
    bool Near(const engine::GameObject* spot) const;
    /// Speaks through the dialogue link or the bubble.
    void Speak();
    void CancelWait();

    int _currentHangingIndex = 0;
    CitizenState _state = CitizenState::Hanging;
    const engine::Sprite* _sprite = nullptr;
    bool _waiting = false;
    uint64_t _wait = 0;
    int _spoken = 0;
};
