/*
 * Hands out standing places to enemies, nearest first within a row. Collect gathers the places
 * below the two row objects, and GetClosestPosition picks one and writes the holder into it. The
 * reservation lives in the place itself, so collecting again does not lose it.
 */
#include "enemies/SurroundPositions.h"

#include "enemies/EnemyAI.h"
#include "enemies/EnemyFollowPosition.h"
#include "enemies/Heading.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(SurroundPositions);

namespace {

// Frees the places whose holder is gone, then takes the nearest free one.
EnemyFollowPosition* Nearest(std::vector<engine::Ref<EnemyFollowPosition>>& row, engine::Vec2 point) {
    EnemyFollowPosition* best = nullptr;
    float bestDistance = 0.0f;
    for (auto& ref : row) {
        EnemyFollowPosition* p = ref.Get();
        if (!p) continue;
        // A place is released lazily, when a search next passes over it and finds its holder
        // empty.
        if (!p->curentEnemy) p->isAvailable = true;
        if (!p->isAvailable) continue;
        const float d = engine::Vec2::Distance(point, heading::Flat(p->transform().position()));
        if (!best || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

void SurroundPositions::Fields(engine::FieldVisitor& v) {
    v("_firstRow", _firstRow);
    v("_secondRow", _secondRow);
}

void SurroundPositions::Start() {
    Collect();
}

void SurroundPositions::Collect() {
    _collected = true;
    firsRowVectors.clear();
    secondRowVectors.clear();
    if (_firstRow)
        for (auto* p : _firstRow->GetComponentsInChildren<EnemyFollowPosition>(true))
            firsRowVectors.emplace_back(p);
    if (_secondRow)
        for (auto* p : _secondRow->GetComponentsInChildren<EnemyFollowPosition>(true))
            secondRowVectors.emplace_back(p);
}

EnemyFollowPosition* SurroundPositions::GetClosestPosition(engine::Vec2 point, EnemyAI* enemy) {
    // Lets an enemy ask for a place before this component's Start has run.
    if (!_collected) Collect();
    EnemyFollowPosition* chosen = Nearest(firsRowVectors, point);
    // The second row is searched only when the first has nothing free, so a first-row place 9
    // units away wins over a second-row place 1 unit away.
    if (!chosen) chosen = Nearest(secondRowVectors, point);
    if (!chosen) return nullptr;
    chosen->isAvailable = false;
    chosen->curentEnemy = enemy;
    return chosen;
}
