#include <benchmark/benchmark.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "stats/CharacterStat.h"
#include "stats/DamageRule.h"
#include "stats/Stat.h"
#include "stats/StatModifier.h"

namespace {

void StatValueClean(benchmark::State& state) {
    Stat stat(10);
    stat.AddModifier(StatModifier(4, StatModifierType::Flat));
    stat.AddModifier(StatModifier(0.5f, StatModifierType::PercentMult));
    Stat* s = &stat;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(s->Value());
    }
}
BENCHMARK(StatValueClean);

// Eight modifiers, cache invalidated by a base change before every read.
void StatValueDirty8(benchmark::State& state) {
    Stat stat(10);
    const StatModifierType types[] = {StatModifierType::Flat, StatModifierType::PercentAdd,
                                      StatModifierType::PercentMult};
    for (int i = 0; i < 8; ++i)
        stat.AddModifier(StatModifier(0.1f * static_cast<float>(i + 1), types[i % 3]));
    Stat* s = &stat;
    float base = 10;
    for (auto _ : state) {
        base = base == 10 ? 11 : 10;
        benchmark::DoNotOptimize(s);
        s->baseValue = base;
        benchmark::DoNotOptimize(s->Value());
    }
}
BENCHMARK(StatValueDirty8);

// A hit through the whole damage rule: reading both protections (one dirty) and both parts.
void DamageRuleHit(benchmark::State& state) {
    Stat physicalProtection(3), magicProtection(2);
    physicalProtection.AddModifier(StatModifier(2, StatModifierType::Flat));
    magicProtection.AddModifier(StatModifier(0.5f, StatModifierType::PercentAdd));
    float phy = 25, mag = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(phy);
        benchmark::DoNotOptimize(mag);
        physicalProtection.baseValue = physicalProtection.baseValue == 3 ? 4 : 3;
        float damage = DamageRule::Damage(phy, physicalProtection.Value(), mag, magicProtection.Value());
        benchmark::DoNotOptimize(damage);
    }
}
BENCHMARK(DamageRuleHit);

// A hit through a character's damage rule: both protections read, the parts summed and truncated, the
// stagger accumulator fed (and a stagger every few hits), health lowered.
void CharacterTakeDamage(benchmark::State& state) {
    engine::World world;
    auto* target = engine::GameObject::Create("Target")->AddComponent<CharacterStat>();
    target->physicalProtection.baseValue = 3;
    target->magicProtection.baseValue = 2;
    target->physicalProtection.AddModifier(StatModifier(2, StatModifierType::Flat));
    target->currentHealth = std::numeric_limits<float>::max();
    float phy = 25, mag = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(phy);
        benchmark::DoNotOptimize(target->TakeDamage(phy, mag));
    }
}
BENCHMARK(CharacterTakeDamage);

}  // namespace

BENCHMARK_MAIN();
