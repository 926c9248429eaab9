/*
 * Checks that a registered component can be created by its name, and that unknown or repeated
 * names are refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
class RegisteredProbe : public engine::Component {
public:
    EH_COMPONENT(RegisteredProbe)
};
// At namespace scope, so the name is taken before the tests run.
REGISTER_COMPONENT(RegisteredProbe);
}  // namespace

TEST(ComponentRegistry, CreatesByNameAndRefusesDuplicates) {
    auto c = engine::ComponentRegistry::Create("RegisteredProbe");
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->TypeName(), "RegisteredProbe");
    EXPECT_EQ(engine::ComponentRegistry::Create("NoSuchType"), nullptr);
    EXPECT_FALSE(engine::ComponentRegistry::Register("RegisteredProbe", [] { return nullptr; }));
}
