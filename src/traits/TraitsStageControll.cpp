#include "traits/TraitsStageControll.h"

#include "audio/AudioManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(TraitsStageControll);

void TraitsStageControll::Awake() {
    engine::AnimationEvents::Register(*this, "TurnONStage1", [this] { TurnONStage1(); });
    engine::AnimationEvents::Register(*this, "TurnOFFStage1", [this] { TurnOFFStage1(); });
    engine::AnimationEvents::Register(*this, "TurnONStage2", [this] { TurnONStage2(); });
    engine::AnimationEvents::Register(*this, "TurnOFFStage2", [this] { TurnOFFStage2(); });
    engine::AnimationEvents::Register(*this, "TurnONStage3", [this] { TurnONStage3(); });
    engine::AnimationEvents::Register(*this, "TurnOFFStage3", [this] { TurnOFFStage3(); });
    engine::AnimationEvents::Register(*this, "FlipSound", [this] { FlipSound(); });
    engine::AnimationEvents::Register(*this, "OpenSound", [this] { OpenSound(); });
}

void TraitsStageControll::Fields(engine::FieldVisitor& v) {
    v("Stage1", Stage1);
    v("Stage2", Stage2);
    v("Stage3", Stage3);
}

void TraitsStageControll::Set(const engine::Ref<engine::GameObject>& page, bool shown) {
    if (engine::GameObject* p = page.Get()) p->SetActive(shown);
}

void TraitsStageControll::FlipSound() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->Play("PageFlip");
}

void TraitsStageControll::OpenSound() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->Play("Book");
}
