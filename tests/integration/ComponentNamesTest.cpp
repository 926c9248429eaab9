// Templates name components by their class: every type the game and the engine register is known by the
// name of its class (namespace aside), and says so itself when written back.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/testing/HeadlessWorld.h"

namespace {

std::string ClassName(const engine::Component& c) {
    int status = 0;
    char* full = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && full ? full : typeid(c).name();
    std::free(full);
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

TEST(ComponentNames, EveryRegisteredTypeIsNamedAfterItsClass) {
    engine::HeadlessWorld hw;
    const auto names = engine::ComponentRegistry::Names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        std::unique_ptr<engine::Component> c = engine::ComponentRegistry::Create(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(ClassName(*c), name) << "registered as '" << name << "'";
        EXPECT_EQ(std::string(c->TypeName()), name) << "the class " << ClassName(*c) << " names itself";
    }
}

}  // namespace
