#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

/// Component types creatable by name from templates and scenes. Types register themselves with
/// REGISTER_COMPONENT(Type) in their .cpp (the game library is linked whole so none is dropped).
class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    /// False (and a logged error) when the name is taken by another type.
    static bool Register(std::string name, Factory factory);
    /// A new component of the named type, or null when the name is unknown.
    static std::unique_ptr<Component> Create(std::string_view name);
    /// The factory of a type (stable for the process), or null when the name is unknown.
    static const Factory* Find(std::string_view name);
    static bool Has(std::string_view name);
    /// Registered names, sorted.
    static std::vector<std::string> Names();
};

namespace detail {
template <typename T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) {
        ComponentRegistry::Register(name, [] { return std::unique_ptr<Component>(new T()); });
    }
};
}  // namespace detail

}  // namespace engine

/// Makes a component type creatable by its name. Put it in the type's .cpp at namespace scope; declare
/// `const char* TypeName() const override { return "Type"; }` in the class (EH_COMPONENT does it).
#define REGISTER_COMPONENT(Type) \
    static const ::engine::detail::ComponentRegistrar<Type> eh_registrar_##Type(#Type)

/// Inside a component class: its registered type name.
#define EH_COMPONENT(Type)                  \
    const char* TypeName() const override { \
        return #Type;                       \
    }
