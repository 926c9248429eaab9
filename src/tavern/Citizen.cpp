/*
 * Moves a tavern character round its list of spots and lets it speak on request. Start picks the
 * first spot, then FixedUpdate runs Stroll, which walks, stops near the spot and schedules a timed
 * callback that aims at the next one. Talk switches _state, and FixedUpdate does nothing while
 * that is Standing, so speech and strolling share this one switch.
 */
#include "tavern/Citizen.h"

#include <cmath>
#include <string>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "tavern/SpeechBubble.h"

REGISTER_COMPONENT(Citizen);

void Citizen::Start() {
    AI::Start();
    AmmountOfSpeeches = 1;
    if (auto* look = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) _sprite = look->sprite;
    if (hangingPoints.empty()) {
        target = nullptr;
        _state = CitizenState::Standing;
        StopMoving();
        return;
    }
    _currentHangingIndex = engine::Random::Range(0, static_cast<int>(hangingPoints.size()));
    target = hangingPoints[static_cast<size_t>(_currentHangingIndex)];
}

bool Citizen::Near(const engine::GameObject* spot) const {
    // A null spot counts as reached, so the character waits there and moves on to the next one.
    if (!spot) return true;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 there = spot->transform().position();
    return std::fabs(here.x - there.x) < 0.2f && std::fabs(here.y - there.y) < 0.2f;
}

void Citizen::FixedUpdate() {
    if (_gone || _state == CitizenState::Standing) return;
    if (hangingPoints.empty()) {
        _state = CitizenState::Standing;
        StopMoving();
        return;
    }
    Stroll();
}

void Citizen::Stroll() {
    const size_t n = hangingPoints.size();
    if (n == 0) return;
    // The list may have shrunk since the last step: index 4 with 3 spots left becomes 1.
    _currentHangingIndex %= static_cast<int>(n);
    const engine::GameObject* spot = hangingPoints[static_cast<size_t>(_currentHangingIndex)].Get();
    if (Near(spot)) StopMoving();
    if (!isStopped && HasPath()) Walk(GetDirection(), movementSpeed);
    // _waiting keeps this to one timer per stop, since the branch is met again on later fixed
    // steps until the callback starts the movement.
    if (isStopped && !_waiting) {
        _waiting = true;
        _wait = Invoke(
            [this] {
                _waiting = false;
                _wait = 0;
                // The count is read again because the list can change during the wait. With 3
                // spots, index 2 wraps to 0.
                const size_t count = hangingPoints.size();
                if (count == 0) return;
                _currentHangingIndex = (_currentHangingIndex + 1) % static_cast<int>(count);
                target = hangingPoints[static_cast<size_t>(_currentHangingIndex)];
                UpdatePath();
                StartMoving();
            },
            pointStandingTime);
    }
}

void Citizen::CancelWait() {
    if (_wait) CancelInvoke(_wait);
    _wait = 0;
    _waiting = false;
}

void Citizen::Talk(bool option) {
    if (option) {
        _state = CitizenState::Standing;
        StopMoving();
    } else {
        _state = hangingPoints.empty() ? CitizenState::Standing : CitizenState::Hanging;
        if (!hangingPoints.empty()) StartMoving();
    }
}

void Citizen::Speak() {
    // The first talk passes PhrasesInSpeech and uses up the single speech set in Start; later ones
    // pass 0, which asks the panel for its closing line.
    const int phrases = AmmountOfSpeeches > 0 ? PhrasesInSpeech : 0;
    if (AmmountOfSpeeches > 0) --AmmountOfSpeeches;
    if (auto* dialogue = DialogueLink::Current()) {
        dialogue->OpenDialogue(gameObject(), _sprite, characterName, phrases);
        return;
    }
    auto* bubble = gameObject().GetComponentInChildren<SpeechBubble>(true);
    if (!bubble || speechKey.empty()) return;
    const int lines = speechLines > 0 ? speechLines : 1;
    // With speechLines at 2 the number after the key runs 0, 1, 0, 1.
    bubble->Say(speechKey + std::to_string(_spoken++ % lines));
    // The bubble closes by itself: the character strolls on when it does.
    Invoke([this] { Talk(false); }, bubble->seconds);
}

void Citizen::Talk() {
    Talk(true);
    Speak();
}

void Citizen::Fields(engine::FieldVisitor& v) {
    AI::Fields(v);
    v("hangingPoints", hangingPoints);
    v("pointStandingTime", pointStandingTime);
    v("characterName", characterName);
    v("PhrasesInSpeech", PhrasesInSpeech);
    v("speechKey", speechKey);
    v("speechLines", speechLines);
}
