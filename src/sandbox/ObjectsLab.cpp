/*
 * Prepares the player's stats once, then turns presses of "Interact" into uses of the nearest
 * interactable and stat events into log lines. Ready does the preparation and subscribes Report to
 * the gold, health, experience, stamina and mana events. Update retries Ready before handling
 * input, so a player that appears late is still picked up. What an interaction does to the player
 * comes back through those events rather than from the call itself.
 */
#include "sandbox/ObjectsLab.h"

#include <cstdio>

#include "core/IInteractable.h"
#include "core/NavigationFocus.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Layers.h"
#include "items/CharacterManager.h"
#include "items/Inventory.h"
#include "player/PlayActions.h"
#include "player/PlayerOnScene.h"
#include "stats/PlayerStat.h"
#include "stats/StatModifier.h"

namespace sandbox {

REGISTER_COMPONENT(ObjectsLab);

void ObjectsLab::Fields(engine::FieldVisitor& v) {
    v("reach", reach);
    v("attributes", attributes);
}

void ObjectsLab::Start() {
    NavigationFocus::Apply();  // play from the first frame
    Ready();
}

// Called from Start and again every frame until the player and its stats exist. _ready then keeps
// it from running twice, which would add the attribute points again and double the listeners.
void ObjectsLab::Ready() {
    PlayerOnScene* player = PlayerOnScene::Instance.Get();
    if (_ready || !player || !player->stats) return;
    _ready = true;
    PlayerStat& stats = *player->stats;
    // All three attributes get the same flat amount, and they get it before SetUpPlayerInfo so
    // that the vitals are filled to the raised maximums.
    for (CharacterAttribute* a : {static_cast<CharacterAttribute*>(&stats.Strength),
                                  static_cast<CharacterAttribute*>(&stats.Agility),
                                  static_cast<CharacterAttribute*>(&stats.Intelligence)})
        a->ModifyAttribute(StatModifier(attributes, StatModifierType::Flat));
    stats.SetUpPlayerInfo();
    // Gold needs an inventory to go into, so a bare manager and inventory are made when the scene
    // has none. Instance is read afresh below, which lets both cases share the same subscription
    // code.
    if (!CharacterManager::Instance) {
        engine::GameObject* purse = engine::GameObject::Create("LabPurse");
        auto* inventory = purse->AddComponent<Inventory>();
        purse->AddComponent<CharacterManager>()->inventory = inventory;
    }
    if (CharacterManager* manager = CharacterManager::Instance.Get()) {
        if (Inventory* inventory = manager->Inventory())
            Listen(inventory->OnGoldChanged, [this](float) { Report("gold"); });
    }
    // Subscribing after the set-up keeps its own changes out of the log; the single "start" report
    // covers them.
    Listen(stats.OnHealthChanged, [this](float) { Report("health"); });
    Listen(stats.OnXPChanged, [this](float) { Report("experience"); });
    Listen(stats.OnStaminaChanged, [this](float) { Report("stamina"); });
    Listen(stats.OnManaChanged, [this](float) { Report("mana"); });
    Report("start");
}

void ObjectsLab::Report(const std::string& what) {
    PlayerOnScene* player = PlayerOnScene::Instance.Get();
    PlayerStat* s = player ? player->stats.Get() : nullptr;
    if (!s) return;
    CharacterManager* manager = CharacterManager::Instance.Get();
    Inventory* inventory = manager ? manager->Inventory() : nullptr;
    // The values are rounded to whole numbers and compared without the time or the cause, so
    // health going from 79.6 to 80.2 prints 80 both times and logs nothing.
    char state[160];
    std::snprintf(state, sizeof state, "health %.0f/%.0f, stamina max %.0f, mana max %.0f, xp %d, gold %d",
                  s->currentHealth, s->Strength.MaxHealth.Value(), s->Agility.MaxStamina.Value(),
                  s->Intelligence.MaxMana.Value(), s->XP(), inventory ? inventory->Gold : 0);
    if (_last == state) return;  // the regeneration tick tells the bars every second
    _last = state;
    char time[32];
    std::snprintf(time, sizeof time, "%.2f s", engine::Time::time);
    engine::Log::Info("Lab: " + std::string(time) + " " + what + ": " + state);
}

void ObjectsLab::Update() {
    Ready();
    if (!PlayActions::Allowed() || !engine::InputActions::WasPressed("Interact")) return;
    PlayerOnScene* player = PlayerOnScene::Instance.Get();
    if (!player) return;
    const engine::Vec3 p = player->transform().position();
    IInteractable* nearest = nullptr;
    engine::GameObject* nearestObject = nullptr;
    // The overlap test finds colliders by their shape, so an object's centre may lie outside the
    // circle. The extra 1 on the squared limit allows for that: a reach of 1.6 gives 3.56, or
    // centres up to about 1.89 away.
    float best = reach * reach + 1.0f;
    for (engine::Collider2D* c :
         engine::Physics2D::OverlapCircleAll({p.x, p.y}, reach, engine::Layers::GetMask({"Interaction"}))) {
        auto* target = c->gameObject().GetComponent<IInteractable>();
        if (!target) continue;
        const engine::Vec3 q = c->transform().position();
        const float d = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
        // The strict comparison keeps the first one found when two are equally near.
        if (d < best) best = d, nearest = target, nearestObject = &c->gameObject();
    }
    char at[48];
    std::snprintf(at, sizeof at, "at (%.1f, %.1f)", p.x, p.y);
    if (!nearest) {
        engine::Log::Info(std::string("Lab: nothing to use ") + at);
        return;
    }
    // Logged before the call, so that this line precedes the reports the interaction sets off.
    engine::Log::Info("Lab: " + nearest->GetActionName() + " " + nearestObject->name + " " + at);
    nearest->Interact();
}

}  // namespace sandbox
