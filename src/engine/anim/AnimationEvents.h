#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Component;
class GameObject;

/// Methods callable by name from animation events and timelines. A component registers its methods
/// (usually in Awake); an event on an object calls every live component of that object that registered
/// the name, in registration order. Registrations end with the component.
class AnimationEvents {
  public:
    using Handler = std::function<void(const AnimationEvent&)>;
    static void Register(Component& owner, std::string function, Handler handler);
    static void Register(Component& owner, std::string function, std::function<void()> handler);
    static void Unregister(Component& owner, std::string_view function);
    /// Calls the handlers of `event.function` on `target`; false when none exists.
    static bool Send(GameObject& target, const AnimationEvent& event);
    static bool Send(GameObject& target, std::string_view function);
};

}  // namespace engine
