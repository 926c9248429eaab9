/*
 * Builds small physics scenes in a few calls and turns the callbacks they cause into short strings
 * that a test can compare with a list. The helpers create objects, colliders and bodies; Record
 * hooks an object up to the shared event list, Steps advances the world and Take empties the list.
 * A test therefore sets up, steps, then takes, and each Take covers what happened since the one
 * before. The layer matrix is static state outside the world, so it needs its own reset.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace phys {

using namespace engine;

/// Records the physics callbacks its object receives as "<event> <other object>".
class Recorder : public Component {
  public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(Collider2D& c) override { Add("enter", c); }
    void OnTriggerStay2D(Collider2D& c) override { Add("stay", c); }
    void OnTriggerExit2D(Collider2D& c) override { Add("exit", c); }
    // Solid contacts are written as "hit", so a list can tell them from trigger enters.
    void OnCollisionEnter2D(const Collision2D& c) override {
        if (log) log->push_back(gameObject().name + " hit " + c.collider->gameObject().name);
    }

  private:
    void Add(const char* what, Collider2D& c) {
        if (log) log->push_back(gameObject().name + " " + what + " " + c.gameObject().name);
    }
};

/// A fresh world per test, with the layer matrix reset before and after.
class PhysicsTest : public ::testing::Test {
  protected:
    // Resetting on both sides means a test neither inherits ignored layers nor leaves its own
    // behind.
    PhysicsTest() { Physics2D::ResetLayerCollisionMatrix(); }
    ~PhysicsTest() override { Physics2D::ResetLayerCollisionMatrix(); }

    GameObject* Object(const std::string& name, Vec2 at, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({at.x, at.y, 0});
        go->SetLayer(layer);
        return go;
    }
    BoxCollider2D* Box(GameObject* go, Vec2 size, bool trigger = false) {
        auto* b = go->AddComponent<BoxCollider2D>();
        b->SetSize(size);
        b->SetIsTrigger(trigger);
        return b;
    }
    CircleCollider2D* Circle(GameObject* go, float radius, bool trigger = false) {
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return c;
    }
    Rigidbody2D* Body(GameObject* go, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        // With rotation frozen, an off-centre push cannot turn the body, and positions worked out
        // by hand stay valid.
        rb->SetFreezeRotation(true);
        return rb;
    }
    Recorder* Record(GameObject* go) {
        auto* r = go->AddComponent<Recorder>();
        r->log = &events;
        return r;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.02f);
    }
    /// The events since the last call.
    std::vector<std::string> Take() {
        // The swap leaves events itself in place, which matters because recorders hold its
        // address.
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

    World world;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace phys
