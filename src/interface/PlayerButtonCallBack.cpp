/*
 * Links the button that opens the player panel to the display's manager. Start finds the manager
 * and subscribes to its highlight event, which lights the outline; ChangeState puts it out again.
 * ShowPanel goes straight to the manager and leaves the outline alone.
 */
#include "interface/PlayerButtonCallBack.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "interface/InterfaceFault.h"
#include "interface/InterfaceManager.h"

REGISTER_COMPONENT(PlayerButtonCallBack);

void PlayerButtonCallBack::Fields(engine::FieldVisitor& v) {
    v("_interfaceManager", _interfaceManager);
    v("_animator", _animator);
    v("_outline", _outline);
}

void PlayerButtonCallBack::Awake() {
    engine::AnimationEvents::Register(*this, "ChangeState", [this] { ChangeState(); });
    engine::AnimationEvents::Register(*this, "ShowPanel", [this] { ShowPanel(); });
}

void PlayerButtonCallBack::Start() {
    std::vector<std::string> missing;
    if (!_outline) missing.emplace_back("_outline");
    InterfaceFault::Missing(*this, "PlayerButtonCallBack", missing);
    // Must come before the subscription below, which is skipped when no manager is found.
    if (!_interfaceManager) _interfaceManager = gameObject().GetComponentInParent<InterfaceManager>(true);
    if (_animator) SetOutline(false);
    if (_interfaceManager) Listen(_interfaceManager->HighlightNavButton, [this] { SetOutline(true); });
}

void PlayerButtonCallBack::ChangeState() {
    // Listeners run first, so the outline ends up off even if one of them lights it.
    onStateChanged();
    SetOutline(false);
}

void PlayerButtonCallBack::ShowPanel() {
    // The global instance covers a button that has no manager assigned or above it.
    InterfaceManager* manager = _interfaceManager ? _interfaceManager.Get() : InterfaceManager::Instance.Get();
    if (manager) manager->ShowPlayerPanel();
}

void PlayerButtonCallBack::SetOutline(bool on) {
    if (_outline) _outline->gameObject().SetActive(on);
    if (_animator && _animator->HasParameter("Outline")) _animator->SetBool("Outline", on);
}

bool PlayerButtonCallBack::OutlineShown() const {
    return _outline && _outline->gameObject().activeSelf();
}
