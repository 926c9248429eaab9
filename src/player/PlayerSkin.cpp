/*
 * Replaces the animated body sprite with the chosen look's frame in LateUpdate, matched by the
 * number read from the sprite's name. SetSkin stores the look that ApplyLook and GetCurrentSkin
 * then read. With index 0 the swap is skipped and the animation's own sprite stays.
 */
#include "player/PlayerSkin.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "player/FrameNumber.h"

REGISTER_COMPONENT(PlayerSkin);

void PlayerSkin::Awake() {
    if (!_playerRenderer) _playerRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void PlayerSkin::SetSkin(const engine::SpriteFrames* sprites, int index) {
    if (!sprites) return;
    skinID = index;
    _hasLook = index != 0;
    if (_hasLook)
        _currentSkin = *sprites;
    else
        _currentSkin = {};
}

const engine::Sprite* PlayerSkin::GetCurrentSkin() const {
    if (_hasLook) return _currentSkin.empty() ? nullptr : _currentSkin[0];
    return baseLook.empty() ? nullptr : baseLook[0];
}

void PlayerSkin::LateUpdate() {
    ApplyLook();
}

void PlayerSkin::ApplyLook() {
    if (!_hasLook) return;
    engine::SpriteRenderer* body = _playerRenderer.Get();
    if (!body || !body->sprite) return;
    // A name that yields no number leaves the body's sprite as it was.
    const auto n = FrameNumber::Read(body->sprite->name);
    if (!n) return;
    body->sprite = _currentSkin.Frame(*n);
}

void PlayerSkin::Fields(engine::FieldVisitor& v) {
    v("baseLook", baseLook);
    v("skinID", skinID);
}
