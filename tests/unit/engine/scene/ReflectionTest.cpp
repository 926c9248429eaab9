/*
 * Checks that JSON can fill a component's fields and be written back unchanged, and that layer and
 * tag names map to the right numbers. The field tests need no world: a bare Probe goes through the
 * reader and the writer, and the context supplies the path that an error reports.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/assets/DataContext.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/JsonFieldWriter.h"
#include "engine/scene/Layers.h"
#include "unit/engine/GameLayers.h"

using namespace engine;

TEST(Reflection, ReadsEveryKindOfFieldAndWritesItBack) {
    Probe p;
    DataContext ctx("probe.json", "$.fields");
    const auto in = nlohmann::json::parse(R"({
        "number": -3, "speed": 2.5, "flag": true, "label": "hi", "direction": [1, -1],
        "offset": [1, 2], "tint": "#FF000080", "mood": 5, "list": [4, 5]})");
    ASSERT_TRUE(JsonFieldReader::Read(p, in, ctx)) << ctx.error().ToString();
    EXPECT_EQ(p.number, -3);
    EXPECT_FLOAT_EQ(p.speed, 2.5f);
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.label, "hi");
    EXPECT_EQ(p.direction, (Vec2{1, -1}));
    // Two numbers set x and y, and z stays 0.
    EXPECT_EQ(p.offset, (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(p.tint.r, 1.0f);
    // The last hex pair, 80, is 128 out of 255, so alpha is about 0.502.
    EXPECT_NEAR(p.tint.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(p.mood, ProbeMood::Angry) << "an enum by number";
    EXPECT_EQ(p.list, (std::vector<int>{4, 5}));

    nlohmann::json out = JsonFieldWriter::Write(p, ctx);
    EXPECT_EQ(out["mood"], "Angry") << "enums are written by name";
    EXPECT_TRUE(out["other"].is_null());
    // Reading the output into a fresh probe and comparing the JSON covers all visited fields at
    // once, null references included.
    Probe q;
    ASSERT_TRUE(JsonFieldReader::Read(q, out, ctx)) << ctx.error().ToString();
    EXPECT_EQ(JsonFieldWriter::Write(q, ctx), out);
}

TEST(Reflection, FieldsLeftOutKeepTheirValues) {
    Probe p;
    p.number = 9;
    DataContext ctx("probe.json", "$");
    ASSERT_TRUE(JsonFieldReader::Read(p, nlohmann::json::parse(R"({"label": "x"})"), ctx));
    EXPECT_EQ(p.number, 9);
    // A null document counts as one without fields: the read succeeds and number stays 9.
    ASSERT_TRUE(JsonFieldReader::Read(p, nlohmann::json(nullptr), ctx));
    EXPECT_FALSE(JsonFieldReader::Read(p, nlohmann::json::parse(R"({"number": 1.5})"), ctx));
    // The path is the context's root "$" joined with the key that failed.
    EXPECT_EQ(ctx.error().path, "$.number");
    EXPECT_EQ(p.number, 9) << "a bad value leaves the field alone";
}

TEST(Layers, NamesAndNumbers) {
    EXPECT_EQ(Layers::NameToLayer("Wall"), GameLayers::Wall);
    EXPECT_EQ(Layers::NameToLayer("Interaction"), 15);
    EXPECT_EQ(Layers::NameToLayer("Lava"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    EXPECT_EQ(Layers::LayerToName(12), "Enemy");
    EXPECT_EQ(Layers::LayerToName(40), "");
    // Player is bit 8 and Enemy bit 12, giving 256 + 4096 = 4352. The unknown name adds nothing;
    // its -1 must not be used as a shift.
    EXPECT_EQ(Layers::GetMask({"Player", "Enemy", "Lava"}), (1u << 8) | (1u << 12));
    EXPECT_TRUE(Tags::IsKnown("BurnItems"));
    // Tag lookup is case-sensitive.
    EXPECT_FALSE(Tags::IsKnown("burnitems"));
}
