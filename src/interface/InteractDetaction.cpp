/*
 * Remembers the last touched object that can be used and the last that can be talked to, outlines
 * them and has InteractionUI show the matching button. Entering a collider fills an interface
 * pointer, the Ref to its owner and the owner's renderer together, and they are cleared together
 * as well. Update drops targets that vanished without an exit. Button presses come back through
 * CallInteraction and CallTalkAction, which compare the pointer with what the owner holds now
 * before calling it.
 */
#include "interface/InteractDetaction.h"

#include "core/IInteractable.h"
#include "core/ITalkable.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "interface/InteractionUI.h"
#include "interface/InterfaceManager.h"

REGISTER_COMPONENT(InteractDetaction);

namespace {
// Climbs from go through its parents and returns the first component that also implements T,
// writing the object holding it to owner. When nothing matches, owner is left as it was, so
// callers set it to null first.
template <typename T>
T* FindOn(engine::GameObject& go, engine::GameObject*& owner) {
    for (engine::GameObject* g = &go; g; g = g->parent()) {
        for (const auto& c : g->components()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                owner = g;
                return t;
            }
        }
    }
    return nullptr;
}

// What the touched object still offers: a chest or station drops its component once used, the object stays.
template <typename T>
T* StillOn(const engine::Ref<engine::GameObject>& object) {
    if (!object) return nullptr;
    engine::GameObject* owner = nullptr;
    T* found = FindOn<T>(*object.Get(), owner);
    // FindOn climbs to parents too, so a match further up is rejected: only a component on the
    // remembered object itself counts.
    return owner == object.Get() ? found : nullptr;
}

// Prefers the object's own renderer to one below it. The result may be null, which SetOutline
// accepts.
engine::SpriteRenderer* RendererOf(engine::GameObject& go) {
    if (auto* r = go.GetComponent<engine::SpriteRenderer>()) return r;
    return go.GetComponentInChildren<engine::SpriteRenderer>();
}
}  // namespace

void InteractDetaction::Fields(engine::FieldVisitor& v) {
    v("interactionUI", interactionUI);
}

InteractionUI* InteractDetaction::UI() {
    if (!interactionUI && InterfaceManager::Instance)
        interactionUI = InterfaceManager::Instance->gameObject().GetComponentInChildren<InteractionUI>(true);
    if (!interactionUI) {
        if (engine::World* world = engine::World::Current()) interactionUI = world->FindObjectOfType<InteractionUI>(true);
    }
    return interactionUI.Get();
}

void InteractDetaction::SetOutline(engine::SpriteRenderer* renderer, float thickness) {
    if (!renderer) return;
    engine::MaterialPropertyBlock block;
    // The current block is read first so that the renderer's other overrides survive; only
    // _Thickness changes.
    renderer->GetPropertyBlock(block);
    block.SetFloat("_Thickness", thickness);
    renderer->SetPropertyBlock(block);
}

void InteractDetaction::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* owner = nullptr;
    if (IInteractable* i = FindOn<IInteractable>(other.gameObject(), owner)) {
        if (_interactRenderer) SetOutline(_interactRenderer.Get(), 0.0f);
        interactable = i;
        _interactObject = owner;
        _interactRenderer = RendererOf(*owner);
        SetOutline(_interactRenderer.Get(), kOutlineThickness);
        if (InteractionUI* ui = UI()) ui->ShowInteract(i->GetActionName(), *this);
    }
    owner = nullptr;
    if (ITalkable* t = FindOn<ITalkable>(other.gameObject(), owner)) {
        // When both targets share a renderer, the block above may just have outlined it, so it is
        // not cleared here.
        if (_talkRenderer && _talkRenderer != _interactRenderer) SetOutline(_talkRenderer.Get(), 0.0f);
        talkable = t;
        _talkObject = owner;
        _talkRenderer = RendererOf(*owner);
        SetOutline(_talkRenderer.Get(), kOutlineThickness);
        if (InteractionUI* ui = UI()) ui->ShowTalk(*this);
    }
}

void InteractDetaction::OnTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject* owner = nullptr;
    // The owner must be the remembered one. After touching A and then B, leaving A finds owner A
    // while B is remembered, so B keeps its outline and button.
    const bool leftInteract = FindOn<IInteractable>(other.gameObject(), owner) && owner == _interactObject.Get();
    owner = nullptr;
    const bool leftTalk = FindOn<ITalkable>(other.gameObject(), owner) && owner == _talkObject.Get();
    if (leftInteract) {
        // One object can be both targets, and then its outline stays while talkable is set. If
        // both are left at once, this block sets interactable to null, so the next block sees no
        // other user and clears the shared outline.
        if (_interactRenderer != _talkRenderer || !talkable) SetOutline(_interactRenderer.Get(), 0.0f);
        interactable = nullptr;
        _interactObject = nullptr;
        _interactRenderer = nullptr;
        if (InteractionUI* ui = UI()) ui->HideInteract();
    }
    if (leftTalk) {
        if (_talkRenderer != _interactRenderer || !interactable) SetOutline(_talkRenderer.Get(), 0.0f);
        talkable = nullptr;
        _talkObject = nullptr;
        _talkRenderer = nullptr;
        if (InteractionUI* ui = UI()) ui->HideTalk();
    }
}

void InteractDetaction::Update() {
    // A touched object destroyed (a scene load, a broken chest), or no longer offering its use, sends no
    // exit: forget it here.
    if (interactable && StillOn<IInteractable>(_interactObject) != interactable) {
        // The object may still stand with only its component gone, so its outline has to be
        // switched off here.
        if (_interactRenderer != _talkRenderer || !talkable) SetOutline(_interactRenderer.Get(), 0.0f);
        _interactObject = nullptr;
        interactable = nullptr;
        _interactRenderer = nullptr;
        if (InteractionUI* ui = UI()) ui->HideInteract();
    }
    if (talkable && StillOn<ITalkable>(_talkObject) != talkable) {
        _talkObject = nullptr;
        talkable = nullptr;
        _talkRenderer = nullptr;
        if (InteractionUI* ui = UI()) ui->HideTalk();
    }
}

void InteractDetaction::OnDestroy() {
    // The renderers belong to other objects, which can outlive this component and would otherwise
    // stay outlined.
    SetOutline(_interactRenderer.Get(), 0.0f);
    SetOutline(_talkRenderer.Get(), 0.0f);
}

void InteractDetaction::DeleteInteractionData() {
    SetOutline(_interactRenderer.Get(), 0.0f);
    SetOutline(_talkRenderer.Get(), 0.0f);
    interactable = nullptr;
    talkable = nullptr;
    _interactObject = nullptr;
    _talkObject = nullptr;
    _interactRenderer = nullptr;
    _talkRenderer = nullptr;
    if (InteractionUI* ui = UI()) {
        ui->HideInteract();
        ui->HideTalk();
    }
}

void InteractDetaction::CallInteraction() {
    // The stored pointer is only compared until it is known to be on the object still. If the
    // component is gone or replaced, target is null and the press merely clears the data.
    IInteractable* target = StillOn<IInteractable>(_interactObject) == interactable ? interactable : nullptr;
    DeleteInteractionData();  // before the call: it may load a scene or open a window
    if (target) target->Interact();
}

void InteractDetaction::CallTalkAction() {
    ITalkable* target = StillOn<ITalkable>(_talkObject) == talkable ? talkable : nullptr;
    // Clears the talkable member, which is why target was copied to a local first.
    DeleteInteractionData();
    if (target) target->Talk();
}
