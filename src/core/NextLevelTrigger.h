#pragma once
#include "core/LevelManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/scene/ComponentRegistry.h"

/// A door or portal: the adventurer entering its trigger area fades the screen out and loads
/// `nextLevel` through the level manager. It fires once; the load it starts unloads it.
class NextLevelTrigger : public engine::Component {
  public:
    EH_COMPONENT(NextLevelTrigger)

    enum class Type { portal = 0, door = 1 };

    LevelManager::Scenes nextLevel = LevelManager::Scenes::Tavern;
    engine::Vec3 NextLevelposition{};
    /// The cross-fade; the level loader's when not set.
    engine::Ref<engine::Animator> transition;
    Type type = Type::door;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Fields(engine::FieldVisitor& v) override;

    /// Starts the transition without the trigger area's checks.
    void LoadNextLevel();
    void SetNextLevel(LevelManager::Scenes scene) { nextLevel = scene; }
    bool isLoaded() const { return _isLoaded; }

  private:
    engine::Coroutine Transition();
    bool _isLoaded = false;
};

template <>
struct engine::EnumNames<NextLevelTrigger::Type> {
    static constexpr std::pair<NextLevelTrigger::Type, std::string_view> values[] = {
        {NextLevelTrigger::Type::portal, "portal"}, {NextLevelTrigger::Type::door, "door"}};
};
