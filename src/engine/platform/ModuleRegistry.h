#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class World;
class WorldSystem;

/// What an engine module learns when the App (or a test world) starts it.
struct ModuleContext {
    World& world;
    /// No window and no sound: choose the null backend.
    bool headless;
};

/// Engine modules that run as world systems (window and rendering, audio, input, physics...) register a
/// factory here; the App and HeadlessWorld create one system per module, in name order, and add it to
/// their world. A factory may return null (nothing to run in this mode).
class ModuleRegistry {
  public:
    using Factory = std::function<std::unique_ptr<WorldSystem>(const ModuleContext&)>;

    /// False (and an error line) when the name is taken.
    static bool Register(std::string name, Factory factory);
    static std::vector<std::string> Names();
    /// Creates every module's system and adds it to the context's world. The caller keeps them alive for
    /// the world's life.
    static std::vector<std::unique_ptr<WorldSystem>> CreateAll(const ModuleContext& context);
};

namespace detail {
struct ModuleRegistrar {
    ModuleRegistrar(const char* name, ModuleRegistry::Factory factory) {
        ModuleRegistry::Register(name, std::move(factory));
    }
};
}  // namespace detail

}  // namespace engine

/// In a module's .cpp: `REGISTER_ENGINE_MODULE(audio, [](const engine::ModuleContext& c) {...});`
#define REGISTER_ENGINE_MODULE(Name, ...) \
    static const ::engine::detail::ModuleRegistrar eh_module_registrar_##Name(#Name, __VA_ARGS__)
