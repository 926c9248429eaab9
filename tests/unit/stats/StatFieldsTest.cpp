/*
 * Checks how statistics are loaded from and saved to JSON, and that the components can be created
 * by name. A component's Fields hands each declared field to a visitor: JsonReader looks its name
 * up in an object and reads it, JsonWriter collects the values into a new one. Both pass a
 * RecordingContext, which keeps the error text for the assertions.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "StatsWorld.h"
#include "engine/core/FieldContext.h"
#include "engine/core/FieldVisitor.h"
#include "engine/scene/ComponentRegistry.h"
#include "stats/EnemyStat.h"
#include "stats/GoblinStat.h"
#include "stats/IDamaged.h"
#include "stats/PlayerStat.h"

namespace {

// Keeps the latest message instead of stopping the test, so a load that should fail can be
// examined.
struct RecordingContext : engine::FieldContext {
    std::string fault;
    void Fail(std::string_view message) override { fault = std::string(message); }
};

// Reads the keys present in a JSON object into the declared fields, as a template load does.
struct JsonReader : engine::FieldVisitor {
    // A reference, so the parsed object must outlive the reader. The tests hold it in a local
    // variable for that reason.
    const nlohmann::json& in;
    RecordingContext ctx;
    bool ok = true;
    explicit JsonReader(const nlohmann::json& j) : in(j) {}
    void Visit(const char* name, const engine::FieldBinding& field) override {
        auto it = in.find(name);
        // Absent keys leave their field as it was. After the first failure nothing more is read,
        // which keeps the first field's message in the context. The lookup goes from field to key,
        // so a key that matches no field is not noticed here.
        if (it != in.end() && ok) ok = field.read(*it, field.value, ctx);
    }
};

struct JsonWriter : engine::FieldVisitor {
    nlohmann::json out = nlohmann::json::object();
    RecordingContext ctx;
    void Visit(const char* name, const engine::FieldBinding& field) override {
        // Indexing creates the key, and the field's own writer decides whether it becomes a number
        // or an object.
        field.write(field.value, out[name], ctx);
    }
};

TEST(StatFields, TemplatesSetBaseValuesAndAttributes) {
    StatsWorld w;
    auto* p = w.Spawn<PlayerStat>("Player");
    // A statistic may be a bare number or an object with baseValue; both set the base. An
    // attribute takes an object that can also name its derived statistics.
    const auto data = nlohmann::json::parse(R"({
        "characterName": "Brom", "maxHealth": 100, "physicalDamage": 3, "magicProtection": {"baseValue": 1.5},
        "attackSpeed": 1.2, "HPRegeneration": 0.5,
        "Strength": {"MaxHealth": 38, "CritDamage": 0.6}, "Agility": {"baseValue": 2}
    })");
    JsonReader reader(data);
    p->Fields(reader);
    ASSERT_TRUE(reader.ok) << reader.ctx.fault;
    EXPECT_EQ(p->characterName, "Brom");
    EXPECT_EQ(p->physicalDamage.Value(), 3.0f);
    EXPECT_EQ(p->magicProtection.Value(), 1.5f);
    EXPECT_EQ(p->attackSpeed.Value(), 1.2f);
    // Still the loaded number, as nothing has recalculated the attribute since.
    EXPECT_EQ(p->Strength.MaxHealth.Value(), 38.0f);
    EXPECT_EQ(p->Agility.GetBaseValue(), 2.0f);

    JsonWriter writer;
    p->Fields(writer);
    // A statistic goes back out as a bare number, an attribute as an object.
    EXPECT_EQ(writer.out["attackSpeed"].get<float>(), 1.2f);
    EXPECT_EQ(writer.out["Strength"]["MaxHealth"].get<float>(), 38.0f);
    EXPECT_EQ(writer.out["Agility"]["baseValue"].get<float>(), 2.0f);
}

TEST(StatFields, MisspeltOrMistypedStatisticsAreLoadErrors) {
    StatsWorld w;
    auto* g = w.Spawn<GoblinStat>("Goblin");
    const struct {
        const char* json;
        const char* fault;
    } cases[] = {{R"({"physicalDamage": {"base": 3}})", "unknown statistic key 'base'"},
                 {R"({"physicalDamage": "three"})", "expected a number"},
                 {R"({"PoisonChance": true})", "expected a number"}};
    for (const auto& c : cases) {
        const auto data = nlohmann::json::parse(c.json);
        // A new reader for each case, because a failed one stays failed and keeps its message.
        JsonReader reader(data);
        g->Fields(reader);
        EXPECT_FALSE(reader.ok) << c.json;
        // Looks for a part of the message, so text around it may vary.
        EXPECT_NE(reader.ctx.fault.find(c.fault), std::string::npos) << reader.ctx.fault;
    }
    auto* p = w.Spawn<PlayerStat>("Player");
    // Each attribute accepts only its own derived statistics: MaxHealth belongs to Strength, so it
    // is an error under Intelligence.
    const auto bad = nlohmann::json::parse(R"({"Intelligence": {"MaxHealth": 3}})");
    JsonReader reader(bad);
    p->Fields(reader);
    EXPECT_FALSE(reader.ok);
    EXPECT_NE(reader.ctx.fault.find("unknown statistic 'MaxHealth'"), std::string::npos);
}

TEST(StatFields, StatisticsAreCreatableByNameAndHittable) {
    for (const char* name :
         {"EnemyStat", "GoblinStat", "OgreStat", "OrcStat", "RatStat", "BossStats", "PlayerStat"}) {
        // The component comes without a game object, so only its type can be checked. The casts to
        // IDamaged and CharacterStat are what hit and statistics code would depend on.
        auto c = engine::ComponentRegistry::Create(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_STREQ(c->TypeName(), name);
        EXPECT_NE(dynamic_cast<IDamaged*>(c.get()), nullptr) << name;
        EXPECT_NE(dynamic_cast<CharacterStat*>(c.get()), nullptr) << name;
    }
    auto goblin = engine::ComponentRegistry::Create("GoblinStat");
    EXPECT_NE(dynamic_cast<EnemyStat*>(goblin.get()), nullptr);
}

}  // namespace
