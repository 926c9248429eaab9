/*
 * Turns a press into a window request and shows two separate signals on the button. The lit state
 * (scale and colour) is set through Highlight, while the outline is set through SetOutline and
 * cleared by a press. Neither changes the other.
 */
#include "interface/NavigatorButton.h"

#include "audio/AudioManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "interface/InterfaceFault.h"

REGISTER_COMPONENT(NavigatorButton);

namespace {
constexpr const char* kOutline = "Outline";
constexpr float kLitScale = 1.1f;
}  // namespace

void NavigatorButton::Fields(engine::FieldVisitor& v) {
    v("_image", _image);
    v("_unselectedColor", _unselectedColor);
    v("_selectedColor", _selectedColor);
    v("outline", outline);
    v("animator", animator);
    v("windowType", windowType);
}

void NavigatorButton::Awake() {
    if (!_image) _image = gameObject().GetComponent<engine::ui::Image>();
    engine::AnimationEvents::Register(*this, "Press", [this] { Press(); });
    // Highlight may run before Awake if the button's object was inactive, so an already lit button
    // keeps its selected colour.
    if (_image && !_highlighted) _image->color = _unselectedColor;
}

void NavigatorButton::Press() {
    // Goes first so that a listener of onWindowChanged can light the outline again without it
    // being cleared afterwards.
    SetOutline(false);
    onWindowChanged(windowType, this);
    if (AudioManager::Instance) AudioManager::Instance->Play("UIclick");
}

void NavigatorButton::SetOutline(bool on) {
    if (outline) outline->gameObject().SetActive(on);
    // The outline object and the animator's flag are set independently, so either may be absent.
    if (animator && animator->HasParameter(kOutline)) animator->SetBool(kOutline, on);
}

bool NavigatorButton::OutlineShown() const {
    return outline && outline->gameObject().activeSelf();
}

void NavigatorButton::CheckAnimator() {
    if (!OutlineShown() || !animator || !animator->HasParameter(kOutline)) return;
    animator->Play("Pulse", -1, 0.0f);
    animator->SetBool(kOutline, true);
}

void NavigatorButton::Highlight(bool on) {
    _highlighted = on;
    const float s = on ? kLitScale : 1.0f;
    transform().SetLocalScale({s, s, 1.0f});
    if (_image) _image->color = on ? _selectedColor : _unselectedColor;
}

void NavigatorButton::Start() {
    std::vector<std::string> missing;
    if (!outline) missing.emplace_back("outline");
    InterfaceFault::Missing(*this, "NavigatorButton", missing);
}
