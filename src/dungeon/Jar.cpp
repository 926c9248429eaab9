/*
 * Breaks a jar once and drops what it was given at its making. Awake draws the contents, the
 * TakeDamage forms pass to Hit, and Hit lets only the first call through to Break, which compares
 * the draws with the limits and spawns the drops.
 */
#include "dungeon/Jar.h"

#include "dungeon/Gold.h"
#include "dungeon/SpriteFlash.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "items/ItemScene.h"
#include "items/ItemsDatabase.h"

REGISTER_COMPONENT(Jar);

void Jar::Fields(engine::FieldVisitor& v) {
    v("coin", coin);
    v("_sprite", _sprite);
    v("_particle", _particle);
    v("_audioSource", _audioSource);
    v("_gainedGold", _gainedGold);
    v("_goldSpawnChance", _goldSpawnChance);
    v("_treasureSpawnChance", _treasureSpawnChance);
}

void Jar::Awake() {
    if (!_sprite) _sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!_particle) _particle = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (!_audioSource) _audioSource = gameObject().GetComponentInChildren<engine::AudioSource>(true);
    // The upper bound is exclusive: 1 to 10 gold here, 0 to 99 for the two chances below. The
    // draws replace values already in these fields.
    _gainedGold = engine::Random::Range(1, 11);
    _goldSpawnChance = engine::Random::Range(0, 100);
    _treasureSpawnChance = engine::Random::Range(0, 100);
}

// Returns true even for a jar that is already broken; the amounts are not used.
bool Jar::TakeDamage(float, float) {
    Hit();
    return true;
}

bool Jar::TakeDamage(float, float, bool) {
    Hit();
    return true;
}

// Every later hit of a breaking jar would break it again and drop its gold and treasure once more.
void Jar::Hit() {
    if (_broken) return;
    _broken = true;
    SpriteFlash::Set(_sprite.Get(), _collideMaterial, 1.0f);
    StartCoroutine(Break());
}

engine::Coroutine Jar::Break() {
    const engine::Vec3 at = transform().position();
    if (engine::SpriteRenderer* s = _sprite.Get()) s->sprite = nullptr;
    if (engine::ParticleSystem* p = _particle.Get()) p->Play();
    if (engine::AudioSource* a = _audioSource.Get()) a->Play();
    // The draws 0 to 4 pass, 5 values of 100; for the treasure 0 to 14 pass, 15 of 100. The two
    // tests are independent, so one jar can drop both, either or nothing.
    if (_goldSpawnChance <= kGoldBelowOrAt && coin) {
        if (engine::GameObject* made = engine::Instantiate(coin, at, engine::Vec3{})) {
            if (auto* gold = made->GetComponent<Gold>()) gold->GoldAmount = _gainedGold;
        }
    }
    if (_treasureSpawnChance <= kTreasureBelowOrAt) {
        ItemsDatabase* catalogue = ItemsDatabase::Instance.Get();
        if (Item* treasure = catalogue ? catalogue->GetRandomTreasure() : nullptr)
            ItemScene::SpawnItemScene(at, treasure);
    }
    // The emptied object stays for kRemoveAfter so its particles and sound have time before they
    // go with it.
    co_await engine::WaitForSeconds(kRemoveAfter);
    engine::Destroy(&gameObject());
}
