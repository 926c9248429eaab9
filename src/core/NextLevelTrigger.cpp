#include "core/NextLevelTrigger.h"

#include "core/LevelLoader.h"
#include "core/FlowAudioLink.h"
#include "core/FlowInterfaceLink.h"
#include "core/PlayerPresenceLink.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

REGISTER_COMPONENT(NextLevelTrigger);

namespace {

// The collider belongs to the adventurer when it or the body it rides on is tagged "Player".
// The adventurer's body: its sensing areas are triggers too (the interaction area reaches a door from the
// start point below it) and take nobody anywhere.
bool IsPlayer(engine::Collider2D& c) {
    if (c.isTrigger()) return false;
    if (c.gameObject().CompareTag("Player")) return true;
    engine::Rigidbody2D* body = c.attachedRigidbody();
    return body && body->gameObject().CompareTag("Player");
}

}  // namespace

void NextLevelTrigger::Fields(engine::FieldVisitor& v) {
    v("nextLevel", nextLevel);
    v("NextLevelposition", NextLevelposition);
    v("transition", transition);
    v("type", type);
}

void NextLevelTrigger::Start() {
    engine::AnimationEvents::Register(*this, "LoadNextLevel", [this] { LoadNextLevel(); });
    if (!transition && LevelLoader::Instance) transition = LevelLoader::Instance->crossfadeAnimator;
}

void NextLevelTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_isLoaded || !IsPlayer(other)) return;
    if (PlayerPresenceLink* player = PlayerPresenceLink::Current()) {
        player->DeleteInteractionData();
        player->ResetJoystick();
        player->HidePlayer();
    }
    if (FlowInterfaceLink* ui = FlowInterfaceLink::Current()) ui->HideAll();
    _isLoaded = true;
    StartCoroutine(Transition());
}

void NextLevelTrigger::LoadNextLevel() {
    StartCoroutine(Transition());
}

engine::Coroutine NextLevelTrigger::Transition() {
    if (FlowAudioLink* audio = FlowAudioLink::Current()) audio->Play(type == Type::door ? "TavernExit" : "Teleport");
    if (transition) transition->SetTrigger("Start");
    co_await engine::WaitForSeconds(1.0f);
    if (!LevelManager::Instance) {
        engine::Log::Warning(std::string("No level manager to load '") + LevelManager::SceneName(nextLevel) + "'");
        co_return;
    }
    LevelManager::Instance->LoadScene(nextLevel, NextLevelposition);
}
