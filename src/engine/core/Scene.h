#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

/// A loaded scene: a named set of root objects. Owned by the world.
class Scene {
  public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }
    /// Root or descendant by name, depth-first (active or not).
    GameObject* Find(std::string_view name) const;

  private:
    friend class GameObject;
    friend class Transform;
    friend class World;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
