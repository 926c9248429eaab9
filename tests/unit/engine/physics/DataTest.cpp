// Physics and path-finding components read from data: good values arrive, bad ones stop the load with
// the field named.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WallGridCollider2D.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "unit/engine/GameLayers.h"

using namespace engine;

namespace {
// The Template::Parse and Build stages both report through the same error, so a null result means
// either one refused the data and error says why. JSON that is not well formed throws from
// nlohmann::json::parse instead, so the text passed in must at least parse. Callers declare a
// World first, for the object to be built into.
GameObject* BuildFrom(const std::string& text, LoadError& error) {
    auto doc = nlohmann::json::parse(text);
    auto t = Template::Parse(doc, "test", "test.json", error);
    if (!t) return nullptr;
    return ObjectBuilder::Build(*t, ObjectBuilder::Options{}, error);
}
}  // namespace

TEST(PhysicsData, ComponentsReadTheirFields) {
    World world;
    LoadError error;
    GameObject* go = BuildFrom(R"({"name": "crate", "layer": "Wall", "components": [
        {"type": "BoxCollider2D", "fields": {"size": [2, 0.5], "offset": [1, 0], "isTrigger": true}},
        {"type": "CapsuleCollider2D", "fields": {"size": [0.5, 2], "direction": "Horizontal"}},
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "mass": 3, "drag": 0.5, "freezeRotation": true}},
        {"type": "WallGridCollider2D", "fields": {"cellSize": [0.5, 0.5], "rows": ["##.", "#.."]}},
        {"type": "NavGrid", "fields": {"width": 10, "depth": 6, "nodeSize": 0.25, "obstacleLayers": ["Wall", "Enemy"]}}
    ]})",
                               error);
    ASSERT_NE(go, nullptr) << error.ToString();
    auto* box = go->GetComponent<BoxCollider2D>();
    // The numbers in the JSON, such as 0.5 and 0.25, have exact float values, which is why plain
    // equality works here without a tolerance.
    EXPECT_EQ(box->size(), Vec2(2, 0.5f));
    EXPECT_EQ(box->offset(), Vec2(1, 0));
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(go->GetComponent<CapsuleCollider2D>()->direction(), CapsuleDirection2D::Horizontal);
    auto* rb = go->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb->mass(), 3.0f);
    EXPECT_TRUE(rb->freezeRotation());
    auto* walls = go->GetComponent<WallGridCollider2D>();
    // The arguments are column then row, with row 0 at the bottom, while the text lists the top
    // row first. So (0, 1) and (1, 1) read "##." and (1, 0) reads the second character of "#..",
    // which is open.
    EXPECT_TRUE(walls->IsSolid(0, 1));
    EXPECT_TRUE(walls->IsSolid(1, 1));
    EXPECT_FALSE(walls->IsSolid(1, 0));
    // The three solid cells form an L, which no single rectangle covers: two boxes is the fewest
    // possible.
    EXPECT_EQ(walls->MergedBoxes().size(), 2u);
    const GridGraph& g = go->GetComponent<NavGrid>()->graph();
    EXPECT_EQ(g.width(), 10);
    EXPECT_EQ(g.nodeSize(), 0.25f);
    EXPECT_EQ(g.obstacleLayers(), LayerMask::Bit(GameLayers::Wall) | LayerMask::Bit(GameLayers::Enemy));
    // Size 2 by 0.5 with offset (1, 0) spans x from 0 to 2 and y from -0.25 to 0.25, so the point
    // is just inside the right end. The wall grid is 1.5 wide in total and cannot reach it. No
    // step has run yet.
    EXPECT_EQ(Physics2D::OverlapPoint({1.9f, 0.2f}), box) << "in the physics world at once";
}

TEST(PhysicsData, BadValuesStopTheLoadNamingTheField) {
    // The path and message are fragments to look for, not whole strings, so the text around them
    // may change freely.
    struct Case {
        const char* component;
        const char* fields;
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {"BoxCollider2D", R"({"size": [0, 1]})", "fields.size", "must be positive"},
        {"BoxCollider2D", R"({"size": [1, -2]})", "fields.size", "must be positive"},
        {"CircleCollider2D", R"({"radius": 0})", "fields.radius", "must be positive"},
        {"CapsuleCollider2D", R"({"size": [-1, 1]})", "fields.size", "must be positive"},
        {"Rigidbody2D", R"({"mass": 0})", "fields.mass", "must be positive"},
        {"Rigidbody2D", R"({"drag": -1})", "fields.drag", "must not be negative"},
        {"Rigidbody2D", R"({"bodyType": "Floating"})", "fields.bodyType", "unknown value 'Floating'"},
        {"WallGridCollider2D", R"({"rows": ["##", "#"]})", "fields.rows",
         "row 1 has 1 characters, row 0 has 2"},
        {"WallGridCollider2D", R"({"rows": ["#x"]})", "fields.rows", "row 0, column 1: 'x' is not one of"},
        {"WallGridCollider2D", R"({"cellSize": [1, 0]})", "fields.cellSize", "must be positive"},
        {"NavGrid", R"({"width": 0})", "fields.width", "must be positive"},
        {"NavGrid", R"({"nodeSize": -0.5})", "fields.nodeSize", "must be positive"},
        {"NavGrid", R"({"obstacleLayers": ["Wall", "Roof"]})", "fields.obstacleLayers",
         "unknown layer 'Roof'"},
    };
    for (const Case& c : cases) {
        // A new world and a new error for each case keep an earlier failure from satisfying the
        // checks of a later one.
        World world;
        LoadError error;
        // For the NavGrid width case this gives {"name": "x", "components": [{"type": "NavGrid",
        // "fields": {"width": 0}}]}.
        const std::string text = std::string(R"({"name": "x", "components": [{"type": ")") + c.component +
                                 R"(", "fields": )" + c.fields + "}]}";
        EXPECT_EQ(BuildFrom(text, error), nullptr) << text;
        EXPECT_EQ(error.file, "test.json");
        EXPECT_NE(error.path.find(c.path), std::string::npos) << error.ToString();
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.ToString();
    }
}
