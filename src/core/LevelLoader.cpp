#include "core/LevelLoader.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

REGISTER_COMPONENT(LevelLoader);

engine::Ref<LevelLoader> LevelLoader::Instance;

void LevelLoader::Fields(engine::FieldVisitor& v) {
    v("crossfadeAnimator", crossfadeAnimator);
}

void LevelLoader::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::Destroy(this);
        return;
    }
    Instance = this;
    // Triggers starting in the same frame as this loader ask for the fade already.
    Start();
}

void LevelLoader::Start() {
    if (!crossfadeAnimator) crossfadeAnimator = gameObject().GetComponentInChildren<engine::Animator>(true);
}

void LevelLoader::OnDestroy() {
    if (Instance == this) Instance.Reset();
}
