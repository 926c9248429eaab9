/*
 * Prepares the adventurer once, then logs the session from two sources. Watch adds the attribute
 * points and subscribes to hits and attacks; Update compares the roll and the target with the
 * previous frame and logs only differences. Start tries Watch first and Update calls it again each
 * frame, so the setup happens as soon as an adventurer with statistics exists.
 */
#include "player/TrainingYard.h"

#include <cstdio>

#include "core/NavigationFocus.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "player/PlayerAttack.h"
#include "player/PlayerMovement.h"
#include "player/PlayerOnScene.h"
#include "player/TargetLock.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(TrainingYard);

void TrainingYard::Start() {
    // The yard is play from the first frame: with no panel shown the keys and sticks steer the adventurer.
    NavigationFocus::Apply();
    Watch();
}

std::string TrainingYard::Where() const {
    PlayerOnScene* player = PlayerOnScene::Instance.Get();
    if (!player || !player->stats) return "no adventurer";
    const engine::Vec3 p = player->transform().position();
    char text[96];
    // The output is cut to the buffer's size if it would be longer.
    std::snprintf(text, sizeof text, "at (%.2f, %.2f) stamina %.1f", p.x, p.y,
                  player->stats->CurrentStamina());
    return text;
}

void TrainingYard::Watch() {
    if (_watching) return;
    PlayerOnScene* player = PlayerOnScene::Instance.Get();
    if (!player || !player->stats) return;
    // Set only once the adventurer is found, so earlier calls can retry. From here on Watch
    // returns at once; a second pass would add the modifiers again and log every hit twice.
    _watching = true;
    PlayerStat& stats = *player->stats;
    stats.Strength.ModifyAttribute(StatModifier(strength, StatModifierType::Flat));
    stats.Agility.ModifyAttribute(StatModifier(agility, StatModifierType::Flat));
    stats.Intelligence.ModifyAttribute(StatModifier(intelligence, StatModifierType::Flat));
    // Called after all three modifiers are in, so it runs with the raised attributes.
    stats.SetUpPlayerInfo();
    engine::Log::Info("Training: start " + Where());
    // The dummies are gathered this one time; an enemy that appears later gets no hit lines.
    for (engine::GameObject* dummy : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
        auto* stat = dummy->GetComponent<EnemyStat>();
        if (!stat) continue;
        // Held as a reference so that the callback can test it and print "?" once the object is
        // gone.
        engine::Ref<engine::GameObject> who = dummy;
        Listen(stat->onReceivedDamage, [this, who, stat](float damage, bool) {
            ++_hits;
            char text[128];
            std::snprintf(text, sizeof text, "Training: hit %s for %.1f (health %.1f)",
                          who ? who->name.c_str() : "?", damage, stat->CurrentHealth());
            engine::Log::Info(text);
        });
    }
    if (PlayerAttack* attack = player->playerAttack.Get()) {
        Listen(attack->onAttacked, [this](AttackType kind) {
            // Indexed directly by the attack type's value, so the order and number of names must
            // match the enum.
            static const char* names[] = {"Melee", "Range", "Magic", "None"};
            engine::Log::Info(std::string("Training: attack ") + names[static_cast<int>(kind)] + " " +
                              Where());
        });
    }
}

void TrainingYard::Update() {
    Watch();
    PlayerOnScene* player = PlayerOnScene::Instance.Get();
    if (!player || !player->playerMovement) return;
    PlayerMovement& movement = *player->playerMovement;
    const bool rolling = movement.IsPassingThrough();
    // The two tests catch the change in each direction, giving one line at a roll's start and one
    // at its end however many frames it lasts.
    if (rolling && !_wasRolling) engine::Log::Info("Training: roll " + Where());
    if (!rolling && _wasRolling) engine::Log::Info("Training: roll ended " + Where());
    _wasRolling = rolling;
    const TargetLock* lock = movement.GetTargetLock();
    // Targets are compared by object name, with an empty string for no lock. Moving from one name
    // to another logs just the new lock, with no dropped line between.
    const std::string target = lock && lock->target ? lock->target->gameObject().name : std::string();
    if (target != _target) {
        engine::Log::Info(target.empty() ? "Training: lock dropped" : "Training: locked " + target);
        _target = target;
    }
}

void TrainingYard::Fields(engine::FieldVisitor& v) {
    v("strength", strength);
    v("agility", agility);
    v("intelligence", intelligence);
}
