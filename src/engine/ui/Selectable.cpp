/*
 * Tracks the state of a control, tints its graphic to match and finds where the focus goes next.
 * Pointer and selection handlers change counters and a flag, and Refresh derives one state from
 * them and starts a colour fade if it differs from the one shown. Enabled selectables sit in a
 * shared registry, which FindNearest searches for automatic navigation. Selecting goes through the
 * current EventSystem; the _selected flag changes in OnSelect, OnDeselect and OnDisable.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

REGISTER_COMPONENT(Selectable);

namespace {
// Created on first use, so it exists whichever static object asks first. It holds plain pointers
// it does not own, so a selectable must take itself out before it is gone.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}

Vec2 Step(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left:
            return {-1, 0};
        case MoveDirection::Right:
            return {1, 0};
        case MoveDirection::Up:
            return {0, 1};
        case MoveDirection::Down:
            return {0, -1};
        case MoveDirection::None:
            break;
    }
    return {};
}

// The full test for automatic navigation, null included. A selectable with NavigationMode::None is
// never reached this way.
bool Navigable(const Selectable* s) {
    return s && s->navigation != NavigationMode::None && s->IsInteractable() &&
           s->gameObject().activeInHierarchy();
}
}  // namespace

const std::vector<Selectable*>& Selectable::all() {
    return Registry();
}

Vec2 Selectable::worldCenter() const {
    const RectTransform* rt = UiParts::Of(gameObject()).rect;
    if (!rt) return {transform().position().x, transform().position().y};
    return transform().TransformPoint(rt->laidOutRect().center());  // as the last layout placed it
}

// Scores each candidate by its offset split into a part along `dir` and a part across it; the
// lowest score wins. Going up, an offset of (0, 100) scores 100, while (40, 70) scores 70 + 2 * 40
// = 150 and loses although it is closer. `dir` must have length 1 for the limits to hold.
Selectable* Selectable::FindNearest(const Selectable& from, Vec2 dir) {
    const Vec2 origin = from.worldCenter();
    auto inWorld = [](const Selectable& s) {
        const Canvas* c = s.gameObject().GetComponentInParent<Canvas>();
        return c && c->renderMode == RenderMode::WorldSpace;
    };
    const bool ownWorld = inWorld(from);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : Registry()) {
        if (s == &from) continue;
        const Vec2 to = s->worldCenter() - origin;
        const float along = Vec2::Dot(to, dir);
        // The size of the 2D cross product is the distance from the line through `origin` along
        // `dir`.
        const float side = std::fabs(to.x * dir.y - to.y * dir.x);
        // In front, and within about 75 degrees of the direction: Up never jumps sideways.
        if (along <= 0.5f || side > along * 3.7f) continue;
        // Off to the side counts double, so a grid keeps to its row or column past a disabled cell.
        const float score = along + 2.0f * side;
        // On a tie the one earlier in the registry stays.
        if (best && score >= bestScore) continue;
        // The dearer checks only for a candidate that would win.
        if (!Navigable(s) || inWorld(*s) != ownWorld) continue;  // world canvases: other coordinates
        best = s;
        bestScore = score;
    }
    return best;
}

Selectable* Selectable::FindSelectableOnMove(MoveDirection direction) const {
    if (navigation == NavigationMode::None || direction == MoveDirection::None) return nullptr;
    if (navigation == NavigationMode::Explicit) {
        Selectable* s = nullptr;
        switch (direction) {
            case MoveDirection::Up:
                s = selectOnUp.Get();
                break;
            case MoveDirection::Down:
                s = selectOnDown.Get();
                break;
            case MoveDirection::Left:
                s = selectOnLeft.Get();
                break;
            case MoveDirection::Right:
                s = selectOnRight.Get();
                break;
            case MoveDirection::None:
                break;
        }
        // Unlike the automatic search, this does not look at the target's own navigation mode, so
        // a target set to None can still be reached by name.
        return s && s->IsInteractable() && s->gameObject().activeInHierarchy() ? s : nullptr;
    }
    return FindNearest(*this, Step(direction));
}

void Selectable::OnMove(MoveDirection direction) {
    if (Selectable* next = FindSelectableOnMove(direction)) next->Select();
}

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    if (!value) {
        EventSystem* es = EventSystem::current();
        // A control that no longer takes input must not keep the focus.
        if (es && es->currentSelectedGameObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
    }
    Refresh(false);
}

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority: a control that is selected, hovered and pressed shows
// Pressed, then Selected after the release. Disabled hides the rest without clearing it.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (_pressCount > 0) return State::Pressed;
    if (_selected) return State::Selected;
    if (_insideCount > 0) return State::Highlighted;
    return State::Normal;
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::Refresh(bool instant) {
    const State s = currentState();
    // Lets Update call this each frame at little cost, and keeps a running fade from being
    // restarted. An instant refresh passes even when the state is the same.
    if (_hasShown && s == _shown && !instant) return;
    _shown = s;
    _hasShown = true;
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    Color c;
    switch (s) {
        case State::Normal:
            c = colors.normalColor;
            break;
        case State::Highlighted:
            c = colors.highlightedColor;
            break;
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Selected:
            c = colors.selectedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
    }
    // With a multiplier of 2, a red of 0.8 becomes 1.6, while an alpha of 0.6 is held at 1.
    const float m = colors.colorMultiplier;
    // The multiplier may brighten a graphic (a tint above 1); only the alpha stays within 1.
    c = {c.r * m, c.g * m, c.b * m, std::min(1.0f, c.a * m)};
    g->CrossFadeColor(c, instant ? 0.0f : colors.fadeDuration, true);
}

void Selectable::OnPointerDown(PointerEventData& d) {
    if (d.button != PointerButton::Left || !IsInteractable()) return;
    Select();
    ++_pressCount;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData& d) {
    if (d.button != PointerButton::Left) return;
    // A release is counted even when the control is not interactable, or it would stay pressed.
    // The floor of zero covers a release whose press was ignored or cleared by OnDisable; a
    // negative count would swallow the next press.
    _pressCount = std::max(0, _pressCount - 1);
    Refresh(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // A count and not a flag, so the highlight stays until the last of several pointers has left.
    ++_insideCount;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _insideCount = std::max(0, _insideCount - 1);
    Refresh(false);
}

void Selectable::OnSelect() {
    _selected = true;
    Refresh(false);
}

void Selectable::OnDeselect() {
    _selected = false;
    Refresh(false);
}

Selectable::~Selectable() {
    // Does nothing if OnDisable already removed it.
    std::erase(Registry(), this);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    auto& reg = Registry();
    // Guards against a second entry, which would list the control twice in all().
    if (std::find(reg.begin(), reg.end(), this) == reg.end()) reg.push_back(this);
    // Tried again here for a graphic that was added after Awake.
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
    Refresh(true);
}

void Selectable::OnDisable() {
    std::erase(Registry(), this);
    // Presses and hovers end with the component; it starts clean when enabled again.
    _pressCount = 0;
    _insideCount = 0;
    if (_selected) {
        EventSystem* es = EventSystem::current();
        if (es && es->currentSelectedGameObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
    }
    // Cleared here as well, because the block above does nothing without a current event system or
    // when another object is selected.
    _selected = false;
    Refresh(true);
}

void Selectable::Update() {
    Refresh(false);  // a CanvasGroup above may have changed
}

void Selectable::Fields(FieldVisitor& v) {
    // Written straight to the flag, without the steps of SetInteractable. Presses, hovers and
    // selection are not listed, as they belong to the running control.
    v("interactable", _interactable);
    v("transition", transition);
    v("colors", colors);
    v("targetGraphic", targetGraphic);
    v("navigation", navigation);
    v("selectOnUp", selectOnUp);
    v("selectOnDown", selectOnDown);
    v("selectOnLeft", selectOnLeft);
    v("selectOnRight", selectOnRight);
}

}  // namespace engine::ui
