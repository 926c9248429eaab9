/*
 * Turns pointer events, scroll and navigation input into handler calls on game objects. Process
 * passes each pointer event through ProcessEvent to Deliver, which raycasts the target, updates
 * the pointer's record and calls Press, Drag or Release along with HandleEnterExit; scroll and the
 * selection updates follow. The records in _pointers carry a gesture from press to release, and
 * _selected is shared by the pointer and navigation paths. Handlers may destroy objects or ask for
 * a reset, so several steps look their object up again after a call, and Reset waits until
 * delivery has ended.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {
// An object counts as its own ancestor; a null `of` gives false.
bool IsAncestorOrSelf(const GameObject* a, const GameObject* of) {
    for (; of; of = of->parent()) {
        if (of == a) return true;
    }
    return false;
}

// Climbs from a to the first object that also contains b, so the result may be a or b itself. Null
// when either is null or they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent()) {
        if (IsAncestorOrSelf(x, b)) return x;
    }
    return nullptr;
}
}  // namespace

EventSystem* EventSystem::current() {
    UiSystem* ui = UiSystem::Current();
    return ui ? &ui->eventSystem() : nullptr;
}

PointerEventData& EventSystem::Data(int pointerId, PointerButton button, bool isTouch) {
    // std::map keeps references valid while other entries are added, which lets Deliver hold the
    // records of several buttons at once. Erasing an entry or clearing the map ends them.
    auto [it, added] = _pointers.try_emplace({pointerId, static_cast<int>(button)});
    if (added) {
        it->second.pointerId = pointerId;
        it->second.button = button;
        it->second.isTouch = isTouch;
    }
    return it->second;
}

const PointerEventData* EventSystem::pointerData(int pointerId, PointerButton button) const {
    auto it = _pointers.find({pointerId, static_cast<int>(button)});
    return it == _pointers.end() ? nullptr : &it->second;
}

// Raycasts afresh at the pointer's last recorded position, so UI that opened or closed since the
// last event counts. A pointer without a left-button record gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (const PointerEventData* d = pointerData(pointerId)) return _ui.Raycast(d->position) != nullptr;
    return false;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (_selecting || go == _selected.Get()) return;
    _selecting = true;
    if (GameObject* old = _selected.Get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [](auto& h) { h.OnDeselect(); });
    // During OnDeselect the old object is still the current selection; during OnSelect the new one
    // already is.
    _selected = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [](auto& h) { h.OnSelect(); });
    _selecting = false;
}

bool EventSystem::SelectFirst() {
    auto usable = [](GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        auto* s = go->GetComponent<Selectable>();
        return s && s->IsInteractable() && s->navigation != NavigationMode::None;
    };
    GameObject* pick = usable(firstSelectedGameObject.Get()) ? firstSelectedGameObject.Get() : nullptr;
    if (!pick) {
        Vec2 best{};
        for (Selectable* s : Selectable::all()) {
            if (!usable(&s->gameObject())) continue;
            const Vec2 c = s->worldCenter();
            // Higher centres win, and centres within 0.5 of each other in y count as one row,
            // where the smaller x wins. With best at (50, 100.3), a centre at (10, 100) replaces
            // it: 0.3 apart in y and further left.
            if (!pick || c.y > best.y + 0.5f || (std::fabs(c.y - best.y) <= 0.5f && c.x < best.x)) {
                pick = &s->gameObject();
                best = c;
            }
        }
    }
    if (!pick) return false;
    SetSelectedGameObject(pick);
    return true;
}

// Sends the move to the selected object alone, without climbing to its ancestors as Submit and
// Cancel do. When the selection is missing, inactive or not interactable, the step is spent on
// SelectFirst and no OnMove is sent.
bool EventSystem::Navigate(MoveDirection direction) {
    if (direction == MoveDirection::None) return false;
    GameObject* selected = _selected.Get();
    if (!selected || !selected->activeInHierarchy()) return SelectFirst();
    if (auto* s = selected->GetComponent<Selectable>(); s && !s->IsInteractable()) return SelectFirst();
    return ExecuteEvents::Execute<IMoveHandler>(selected, [&](auto& h) { h.OnMove(direction); });
}

bool EventSystem::NavigateAxis(Vec2 value) {
    MoveDirection dir = MoveDirection::None;
    // The larger axis wins and a tie goes to the horizontal: with the default deadZone, (0.3, 0.9)
    // is Up and (0.5, 0.5) is Right.
    if (std::fabs(value.x) >= std::fabs(value.y)) {
        if (std::fabs(value.x) >= deadZone) dir = value.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    } else if (std::fabs(value.y) >= deadZone) {
        dir = value.y > 0 ? MoveDirection::Up : MoveDirection::Down;
    }
    const float now = Time::unscaledTime;
    if (dir == MoveDirection::None) {
        // Returning to the centre clears the held direction, so the next push the same way moves
        // at once instead of waiting for the repeat time.
        _heldDirection = dir;
        return false;
    }
    if (dir == _heldDirection && now < _nextRepeat) return false;
    const bool first = dir != _heldDirection;
    _heldDirection = dir;
    const float rate = inputActionsPerSecond > 0 ? 1.0f / inputActionsPerSecond : repeatDelay;
    // With the defaults, a direction held from time 0 moves at 0, then at about 0.5, 0.6 and 0.7.
    // Changing direction counts as first again. A rate of zero or less falls back to repeatDelay.
    _nextRepeat = now + (first ? repeatDelay : rate);
    return Navigate(dir);
}

bool EventSystem::Submit() {
    GameObject* selected = _selected.Get();
    if (!selected) return false;
    return ExecuteEvents::ExecuteHierarchy<ISubmitHandler>(selected, [](auto& h) { h.OnSubmit(); }) !=
           nullptr;
}

bool EventSystem::Cancel() {
    GameObject* selected = _selected.Get();
    if (selected &&
        ExecuteEvents::ExecuteHierarchy<ICancelHandler>(selected, [](auto& h) { h.OnCancel(); }) != nullptr)
        return true;
    onCancel.Invoke();
    return false;
}

// Only clears the selection; selecting is left to the handlers the press calls next. It compares
// the nearest select handler, so pressing a plain child of the selected object keeps the
// selection, while pressing empty space drops it.
void EventSystem::DeselectIfSelectionChanged(GameObject* target) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(target);
    if (handler != _selected.Get()) SetSelectedGameObject(nullptr);
}

// Moving between two objects touches just the part of the hierarchy that differs. Going from an
// icon in slot A to slot B of the same panel exits the icon and slot A, then enters slot B; the
// panel is the common root and gets neither call.
void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* target) {
    // This also covers an old object that has been destroyed: pointerEnter then reads null, and
    // the ancestors still listed in hovered get their exit here.
    if (!target || !d.pointerEnter) {
        for (auto& h : d.hovered) {
            if (GameObject* go = h.Get())
                ExecuteEvents::Execute<IPointerExitHandler>(go, [&](auto& x) { x.OnPointerExit(d); });
        }
        d.hovered.clear();
        if (!target) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    GameObject* old = d.pointerEnter.Get();
    if (old == target) return;
    GameObject* root = CommonRoot(old, target);
    for (GameObject* t = old; t && t != root; t = t->parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(t, [&](auto& x) { x.OnPointerExit(d); });
        std::erase_if(d.hovered, [t](const Ref<GameObject>& r) { return r.Get() == t || !r; });
    }
    d.pointerEnter = target;
    // An enter handler may destroy the target; keep then reads null and the climb stops.
    Ref<GameObject> keep(target);
    for (GameObject* t = target; t && t != root && keep; t = t->parent()) {
        d.hovered.emplace_back(t);
        ExecuteEvents::Execute<IPointerEnterHandler>(t, [&](auto& x) { x.OnPointerEnter(d); });
    }
}

void EventSystem::Press(PointerEventData& d, GameObject* target) {
    d.pressed = true;
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = target;
    d.used = false;

    // Must come before the down handlers, or it could clear a selection they have just made.
    DeselectIfSelectionChanged(target);

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(target, [&](auto& h) { h.OnPointerDown(d); });
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);

    const float now = Time::unscaledTime;
    // Counts quick presses of one object, timed from press to press. With multiClickTime at 0.3,
    // presses at 1.0 and 1.2 give 1 and 2, and one at 1.6 starts over at 1.
    if (pressed && pressed == d.lastPress.Get() && now - d.clickTime < multiClickTime) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = target;

    // What the press selected stays "selected" for this pointer while it is held.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(target);
    d.selectedOnPress = selectable && selectable == _selected.Get() ? selectable : nullptr;

    // Looked up separately from the pressed object, so a button inside a draggable list can take
    // the press while the list takes the drag.
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    d.pointerDrag = drag;
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](auto& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Drag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.Get();
    if (!d.pressed || !drag) return;
    if (!d.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 7) gives 85
        // and waits, while (6, 8) gives 100 and starts the drag.
        if (d.useDragThreshold && (d.position - d.pressPosition).SqrMagnitude() < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    // A press held by another object ends once a drag takes the pointer.
    if (GameObject* press = d.pointerPress.Get(); press && press != d.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    if (GameObject* still = d.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(still, [&](auto& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerEventData& d, GameObject* target, bool cancelled) {
    if (!d.pressed) return;
    GameObject* press = d.pointerPress.Get();
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(d); });
    // A cancelled pointer still gets its pointer up and end of drag, but neither click nor drop.
    if (!cancelled) {
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
        // Read again because OnPointerUp may have destroyed the object.
        press = d.pointerPress.Get();
        // When the dragged object is also the pressed one, the press stays eligible, so releasing
        // over it sends a click and no drop.
        if (press && press == clickHandler && d.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(d); });
        } else if (d.pointerDrag && d.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(target, [&](auto& h) { h.OnDrop(d); });
        }
    }
    d.eligibleForClick = false;
    // Kept for the next press's click count. It is null when a drag ended the press early, and the
    // count then restarts at 1.
    d.lastPress = d.pointerPress;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pressed = false;
    // OnEndDrag still sees dragging as true, although the press fields are already cleared.
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag = nullptr;
    d.selectedOnPress = nullptr;
}

void EventSystem::ProcessEvent(const PointerEvent& e) {
    // A depth count, not a flag, because a handler may deliver further events; the outermost call
    // carries out a reset asked for meanwhile.
    ++_delivering;
    Deliver(e);
    if (--_delivering == 0 && _resetAsked) Reset();
}

void EventSystem::Deliver(const PointerEvent& e) {
    GameObject* target = _ui.Raycast(e.position);
    if (e.pointerId == 0) {
        // The mouse: one record per button sharing the position; hover goes with the left one.
        PointerEventData& hover = Data(0, PointerButton::Left, false);
        PointerEventData& d = Data(0, e.button, false);
        for (PointerButton b : {PointerButton::Left, PointerButton::Right, PointerButton::Middle}) {
            PointerEventData& x = Data(0, b, false);
            x.delta = e.position - x.position;
            x.position = e.position;
            x.pointerCurrentRaycast = target;
        }
        switch (e.phase) {
            case PointerPhase::Move:
                HandleEnterExit(hover, target);
                for (PointerButton b : {PointerButton::Left, PointerButton::Right, PointerButton::Middle})
                    Drag(Data(0, b, false));
                break;
            case PointerPhase::Down:
                HandleEnterExit(hover, target);
                Press(d, target);
                break;
            case PointerPhase::Up:
            case PointerPhase::Cancel:
                // Released before the hover update, so up, click and drop reach their objects
                // before any exit caused by the same event.
                Release(d, target, e.phase == PointerPhase::Cancel);
                HandleEnterExit(hover, target);
                break;
        }
        return;
    }
    PointerEventData& d = Data(e.pointerId, PointerButton::Left, true);
    d.delta = e.phase == PointerPhase::Down ? Vec2{} : e.position - d.position;
    d.position = e.position;
    d.pointerCurrentRaycast = target;
    switch (e.phase) {
        case PointerPhase::Down:
            HandleEnterExit(d, target);
            Press(d, target);
            break;
        case PointerPhase::Move:
            HandleEnterExit(d, target);
            Drag(d);
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            Release(d, target, e.phase == PointerPhase::Cancel);
            HandleEnterExit(d, nullptr);  // a lifted finger hovers nothing
            // A later touch that reuses this id starts with a fresh record.
            _pointers.erase({e.pointerId, static_cast<int>(PointerButton::Left)});
            break;
    }
}

void EventSystem::Process(const std::vector<PointerEvent>& events, Vec2 scroll) {
    for (const PointerEvent& e : events) ProcessEvent(e);
    if (scroll != Vec2{}) {
        ++_delivering;
        PointerEventData& d = Data(0, PointerButton::Left, false);
        GameObject* target = _ui.Raycast(d.position);
        Vec2 keep = d.delta;
        d.delta = scroll;  // handlers read the wheel from delta
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, [&](auto& h) { h.OnScroll(d); });
        d.delta = keep;
        if (--_delivering == 0 && _resetAsked) Reset();
    }
    SendUpdateSelected();
}

void EventSystem::SendUpdateSelected() {
    // Targets are gathered first because a handler may change the selection or the pointer
    // records. A selected object that is also held is listed once.
    std::vector<Ref<GameObject>> targets;
    if (_selected) targets.push_back(_selected);
    for (auto& entry : _pointers) {
        const PointerEventData& d = entry.second;
        if (!d.pressed || !d.selectedOnPress) continue;
        bool seen = std::any_of(targets.begin(), targets.end(),
                                [&](const Ref<GameObject>& r) { return r.Get() == d.selectedOnPress.Get(); });
        if (!seen) targets.push_back(d.selectedOnPress);
    }
    for (auto& r : targets) {
        if (GameObject* go = r.Get())
            ExecuteEvents::Execute<IUpdateSelectedHandler>(go, [](auto& h) { h.OnUpdateSelected(); });
    }
}

// Drops the selection too, without calling OnDeselect.
void EventSystem::Reset() {
    if (_delivering > 0) {
        _resetAsked = true;  // the records are in use further up
        return;
    }
    _resetAsked = false;
    _pointers.clear();
    _selected = nullptr;
}

}  // namespace engine::ui
