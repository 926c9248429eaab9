/*
 * Keeps a single marker across scene loads: the first to wake becomes the instance, and a later
 * one destroys its whole object.
 */
#include "player/TargetCircle.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

REGISTER_COMPONENT(TargetCircle);

engine::Ref<TargetCircle> TargetCircle::Instance;

void TargetCircle::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}
