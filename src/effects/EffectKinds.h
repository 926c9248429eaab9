#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Effect;

/// Effect kinds creatable by name, as data files give them in "kind". Kinds register themselves with
/// REGISTER_EFFECT(Type) in their .cpp.
class EffectKinds {
  public:
    using Factory = std::function<std::unique_ptr<Effect>()>;

    /// False (and a logged error) when the name is taken.
    static bool Register(std::string name, Factory factory);
    /// A new effect of that kind with default data, or null for an unknown kind.
    static std::unique_ptr<Effect> Create(std::string_view kind);
    /// Registered names, sorted.
    static std::vector<std::string> Names();
};

template <typename T>
struct EffectKindRegistrar {
    explicit EffectKindRegistrar(const char* name) {
        EffectKinds::Register(name, [] { return std::unique_ptr<Effect>(new T()); });
    }
};

/// Makes an effect kind creatable by its name; put it in the kind's .cpp at namespace scope.
#define REGISTER_EFFECT(Type) static const ::EffectKindRegistrar<Type> eh_effect_registrar_##Type(#Type)
