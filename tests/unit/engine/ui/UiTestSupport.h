#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

/// A world with one screen canvas on a 1920×1080 screen (canvas units are pixels; the canvas centre
/// is at screen (960, 540)).
class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetSize(1920, 1080);
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override { Screen::SetSize(1920, 1080); }

    /// An element centred `offset` from its parent's centre, with an Image (a raycast target).
    GameObject* Element(const std::string& name, Vec2 offset, Vec2 size, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, &(parent ? parent : canvasObject)->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(offset);
        go->AddComponent<ui::Image>();
        return go;
    }
    static Vec2 OnScreen(Vec2 offsetFromCentre) {
        return {960 + offsetFromCentre.x, 540 + offsetFromCentre.y};
    }
    void Frame() { world.Step(0.02f); }
    void Down(int pointer, Vec2 at) { Input::InjectPointer(pointer, PointerPhase::Down, at); }
    void Move(int pointer, Vec2 at) { Input::InjectPointer(pointer, PointerPhase::Move, at); }
    void Up(int pointer, Vec2 at) { Input::InjectPointer(pointer, PointerPhase::Up, at); }
    /// Press and release at one point, a frame each.
    void Tap(int pointer, Vec2 at) {
        Down(pointer, at);
        Frame();
        Up(pointer, at);
        Frame();
    }

    World world;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace uitest
