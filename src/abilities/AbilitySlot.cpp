/*
 * Turns pointer input and state changes on a skill node into events and a repaint. The pointer
 * handlers forward to Click, BeginDrag, Drag, EndDrag and Dropped, which raise events carrying the
 * slot itself. Paint works out icon and outline from _ability, _isLocked, _isUpgraded and
 * _dragging, so code that changes one of these has to bring the picture up to date afterwards.
 */
#include "abilities/AbilitySlot.h"

#include "abilities/Ability.h"
#include "audio/AudioManager.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

REGISTER_COMPONENT(AbilitySlot);

void AbilitySlot::Ability(::Ability* value) {
    _ability = value;
    FindParts();
    if (!_image) return;
    _image->SetSprite(value ? value->Sprite() : nullptr);
    _image->color = value ? (_dragging ? _shadowColor : _normalColor) : _disabledColor;
}

void AbilitySlot::IsLocked(bool value) {
    _isLocked = value;
    Paint();
}

void AbilitySlot::UpgradeSkill() {
    _isUpgraded = true;
    Paint();
    PlaySound("Upgrade");
}

// Changes only the picture: _isLocked stays as it was, so the next Paint decides on the outline
// afresh.
void AbilitySlot::Unlock() {
    FindParts();
    if (_outline) _outline->SetEnabled(true);
}

void AbilitySlot::ResetNode() {
    // The learned flag goes first because IsLocked paints at once; the other way round the icon
    // would keep its learned colour.
    _isUpgraded = false;
    IsLocked(true);
}

void AbilitySlot::Click() {
    if (!_ability) return;
    PlaySound("UIclick");
    OnClickEvent(this);
}

void AbilitySlot::BeginDrag(engine::Vec2 at) {
    _pointer = at;
    if (!_ability || !_isUpgraded) return;
    _dragging = true;
    if (_image) _image->color = _shadowColor;
    OnBeginDragEvent(this);
}

void AbilitySlot::Drag(engine::Vec2 at) {
    _pointer = at;
    if (_dragging) OnDragEvent(this);
}

// Listeners run before the repaint, so an ability they swap in or out shows at once. A second call
// finds _dragging false and raises nothing.
void AbilitySlot::EndDrag() {
    if (!_dragging) return;
    _dragging = false;
    OnEndDragEvent(this);
    Paint();
}

// There is no check for an ability, so an empty slot can receive a drop too.
void AbilitySlot::Dropped() {
    OnDropEvent(this);
}

void AbilitySlot::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (eventData.button != engine::PointerButton::Left) return;
    Click();
}
void AbilitySlot::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    BeginDrag(eventData.position);
}
void AbilitySlot::OnDrag(engine::ui::PointerEventData& eventData) {
    Drag(eventData.position);
}
void AbilitySlot::OnEndDrag(engine::ui::PointerEventData&) {
    EndDrag();
}
void AbilitySlot::OnDrop(engine::ui::PointerEventData&) {
    Dropped();
}
void AbilitySlot::OnSubmit() {
    OnSubmitEvent(this);
}

void AbilitySlot::Awake() {
    Selectable::Awake();
    Paint();
}

// The slot's own image is the outline; the icon is the third image counting the slot's own first. Found
// on first use too, since a node of a hidden tree is painted before it ever wakes.
void AbilitySlot::FindParts() {
    if (_partsFound) return;
    // Set before the search, so the hierarchy is walked only once even if nothing is found.
    _partsFound = true;
    auto images = gameObject().GetComponentsInChildren<engine::ui::Image>(true);
    if (!_outline) _outline = gameObject().GetComponent<engine::ui::Image>();
    if (!_image && images.size() >= 3) _image = images[2];
    // With fewer than three images the last one serves: of two, images[1].
    if (!_image && !images.empty()) _image = images.back();
}

void AbilitySlot::Paint() {
    FindParts();
    if (_image) {
        _image->SetSprite(_ability ? _ability->Sprite() : nullptr);
        // The order ranks the states: an empty slot is _disabledColor even in mid-drag, and a drag
        // outranks the learned state.
        if (!_ability) {
            _image->color = _disabledColor;
        } else if (_dragging) {
            _image->color = _shadowColor;
        } else {
            _image->color = _isUpgraded ? _normalColor : _locked;
        }
    }
    if (_outline) _outline->SetEnabled(_ability && !_isLocked && !_isUpgraded);
}

void AbilitySlot::PlaySound(const char* name) {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->Play(name);
}

void AbilitySlot::Fields(engine::FieldVisitor& v) {
    Selectable::Fields(v);
    v("_ability", _ability);
    v("NextAbilities", NextAbilities);
    v("_isLocked", _isLocked);
    v("_isUpgraded", _isUpgraded);
    v("_image", _image);
    v("_outline", _outline);
    v("_normalColor", _normalColor);
    v("_shadowColor", _shadowColor);
    v("_disabledColor", _disabledColor);
    v("_locked", _locked);
}
