#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

/// A play scene started on its own (--scene) finds no adventurer, since the menu's resume makes it: this
/// boot object makes the adventurer and the player interface then, kept across loads as the menu's are,
/// with a starting record, and switches the interface for the scene (the tavern's controls in
/// "Tavern", the bars elsewhere). Scenes outside `scenes`, and scenes that already have an adventurer,
/// are left alone. It removes itself shortly after.
class StartKit : public engine::Component {
  public:
    EH_COMPONENT(StartKit)

    const engine::Template* adventurer = nullptr;
    const engine::Template* playerInterface = nullptr;
    /// The scenes that are played with an adventurer.
    std::vector<std::string> scenes;
    /// The record the adventurer starts with: attributes, bag and worn items (IDs), level.
    std::vector<float> attributes;
    std::vector<int> bagIds, wornIds, quickIds, quickCounts;
    int level = 1;

    static constexpr float kFillAfter = 0.3f;
    static constexpr float kLifetime = 0.5f;

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    bool Wanted(const std::string& scene) const;
};
