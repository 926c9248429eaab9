/*
 * Runs a chest from the draw of its item to the drop. Start settles the content before anyone can
 * open it, Interact is the one-time gate that sets off animation and sound, and the Open coroutine
 * then times the particles and the item. Parts that are missing are skipped, so the sequence runs
 * to its end without them.
 */
#include "dungeon/Chest.h"

#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "items/Item.h"
#include "items/ItemScene.h"
#include "items/ItemsAsset.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(Chest);

void Chest::Fields(engine::FieldVisitor& v) {
    v("itemToDrop", itemToDrop);
    v("_isDropped", _isDropped);
    v("animator", animator);
    v("OpenAudio", OpenAudio);
    v("openEffect", openEffect);
}

void Chest::Start() {
    if (!animator) animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (!OpenAudio) OpenAudio = gameObject().GetComponentInChildren<ChestAudio>(true);
    if (!openEffect) openEffect = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (itemToDrop) return;  // one set by the room stays
    PlayerStat* player = PlayerLocator::Find();
    ItemsAsset* loot = ItemsAsset::instance.Get();
    if (!player || !loot) {
        engine::Log::Warning(name() + ": no adventurer or loot table, the chest holds nothing");
        return;
    }
    // An adventurer of level 4 gets an item drawn for level 5.
    itemToDrop = loot->GenerateItemBasedLevel(player->level + 1);
}

void Chest::Interact() {
    if (_isDropped) return;
    // Set before the coroutine starts: a second Interact during the 0.58 seconds of opening would
    // otherwise drop the item twice.
    _isDropped = true;
    if (engine::Animator* a = animator.Get()) a->SetTrigger("_isOpen");
    if (ChestAudio* audio = OpenAudio.Get()) audio->OpenSound();
    StartCoroutine(Open());
}

engine::Coroutine Chest::Open() {
    co_await engine::WaitForSeconds(kEffectAfter);
    if (engine::ParticleSystem* p = openEffect.Get()) p->Play();
    co_await engine::WaitForSeconds(kItemAfter);
    if (itemToDrop) ItemScene::SpawnItemScene(transform().position(), itemToDrop);
    // Removes this component alone, after the last wait; the chest's object stays in the room.
    engine::Destroy(this);
}
