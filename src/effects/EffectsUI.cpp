/*
 * Mirrors the effects of the object tagged "Player" as a row of child slots. Listen finds the
 * statistics and subscribes to their effect controller; from then on its events drive the row: a
 * state change adds or removes a slot and a tick change rewrites a number. Both look slots up by
 * effect name through FindSlot.
 */
#include "effects/EffectsUI.h"

#include "effects/EffectSlot.h"
#include "engine/assets/AssetField.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "stats/Effect.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(EffectsUI);

void EffectsUI::Start() {
    Listen();
}

void EffectsUI::Update() {
    // While no adventurer is held, the search runs again every frame.
    if (!_player) Listen();
}

void EffectsUI::Fields(engine::FieldVisitor& v) {
    v("Template", Template);
}

std::vector<EffectSlot*> EffectsUI::Slots() const {
    std::vector<EffectSlot*> out;
    for (const auto& slot : _effectsUI) {
        if (EffectSlot* s = slot.Get()) out.push_back(s);
    }
    return out;
}

void EffectsUI::Listen() {
    engine::World* world = engine::World::Current();
    if (!world) return;
    PlayerStat* player = nullptr;
    for (engine::GameObject* go : world->FindGameObjectsWithTag("Player")) {
        // A tagged object without PlayerStat leaves player null, and the search goes on to the
        // next one.
        if ((player = go->GetComponent<PlayerStat>())) break;
    }
    if (!player) return;
    _player = player;
    _stateChanged = player->EffectController.OnEffectStateChanged.Subscribe(
        [this](Effect* effect, bool added) { OnStateChanged(effect, added); });
    _ticksChanged = player->EffectController.OnEffectTicksChanged.Subscribe(
        [this](Effect* effect) { OnTicksChanged(effect); });
}

void EffectsUI::OnStateChanged(Effect* effect, bool added) {
    if (!effect) return;
    if (added) {
        engine::GameObject* made = Template ? engine::Instantiate(Template, &transform()) : nullptr;
        // Reached with no template and also when instantiating it gave nothing, so an added effect
        // still gets a slot.
        if (!made) made = engine::GameObject::Create("EffectSlot", &transform());
        EffectSlot* slot = made->GetComponent<EffectSlot>();
        if (!slot) slot = made->AddComponent<EffectSlot>();
        slot->Show(*effect);
        _effectsUI.emplace_back(slot);
        return;
    }
    // With two slots of the same name, the one added first goes.
    const int index = FindSlot(*effect);
    if (index < 0) return;
    if (EffectSlot* slot = _effectsUI[index].Get()) engine::Destroy(&slot->gameObject());
    _effectsUI.erase(_effectsUI.begin() + index);
}

void EffectsUI::OnTicksChanged(Effect* effect) {
    if (!effect) return;
    const int index = FindSlot(*effect);
    if (index < 0) return;
    if (EffectSlot* slot = _effectsUI[index].Get()) slot->SetTicks(effect->Ticks());
}

int EffectsUI::FindSlot(const Effect& effect) const {
    for (size_t i = 0; i < _effectsUI.size(); ++i) {
        const EffectSlot* slot = _effectsUI[i].Get();
        // Entries whose slot object is gone are skipped but keep their place, so the index
        // returned stays valid for _effectsUI.
        if (slot && slot->EffectName() == effect.EffectName) return static_cast<int>(i);
    }
    return -1;
}
