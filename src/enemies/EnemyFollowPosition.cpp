/*
 * Registers the component and loads its flag; curentEnemy is not a loaded field.
 */
#include "enemies/EnemyFollowPosition.h"

#include "engine/core/FieldIO.h"

REGISTER_COMPONENT(EnemyFollowPosition);

void EnemyFollowPosition::Fields(engine::FieldVisitor& v) {
    v("isAvailable", isAvailable);
}
