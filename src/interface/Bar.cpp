/*
 * Finds the player a bar follows and drives the derived bar. Start reports unset sliders and
 * searches once; Update repeats the search until it succeeds, then calls Tick each frame.
 */
#include "interface/Bar.h"

#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "interface/InterfaceFault.h"
#include "stats/PlayerStat.h"

void Bar::Fields(engine::FieldVisitor& v) {
    v("slider", slider);
    v("changedslider", changedslider);
}

float Bar::Clamped(float value) {
    // NaN needs its own test, because comparing it with 0 is false.
    return std::isnan(value) || value < 0.0f ? 0.0f : value;
}

void Bar::Start() {
    std::vector<std::string> missing;
    if (!slider) missing.emplace_back("slider");
    if (!changedslider) missing.emplace_back("changedslider");
    InterfaceFault::Missing(*this, TypeName(), missing);
    Find();
}

void Bar::Find() {
    engine::World* world = engine::World::Current();
    // Without both sliders no player is ever taken, so Hear and Tick never run and may use the
    // sliders unchecked.
    if (!world || !slider || !changedslider) return;
    for (engine::GameObject* go : world->FindGameObjectsWithTag("Player")) {
        if (PlayerStat* stat = go->GetComponent<PlayerStat>()) {
            // Set before Hear, so player() already works inside it.
            _player = stat;
            Hear(*stat);
            return;
        }
    }
}

void Bar::Update() {
    if (!_player) {
        Find();
        if (!_player) return;
    }
    Tick(*_player, engine::Time::deltaTime);
}

void Bar::SetMaximum(float maximum) {
    maximum = std::max(Clamped(maximum), 0.0f);
    slider->SetMaxValue(maximum);
    changedslider->SetMaxValue(maximum);
}
