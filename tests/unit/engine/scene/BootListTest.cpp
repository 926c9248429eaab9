/*
 * Checks the boot list, which names templates to be made as persistent objects before any scene is
 * loaded. The fixture writes templates and two scenes but no boot.json; each test writes the list
 * it needs. The first test follows the objects through two scene loads, and the second feeds in
 * faulty lists and expects one error each and no objects.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/BootList.h"
#include "engine/testing/HeadlessWorld.h"

using namespace engine;

namespace {

class Boot : public ::testing::Test {
  protected:
    void SetUp() override {
        data.Write("templates/core/Managers.json",
                   R"({"name": "Managers", "components": [{"type": "Probe", "fields": {"number": 3}}],
                       "children": [{"name": "Audio"}]})");
        data.Write("templates/Camera.json", R"({"components": [{"type": "Marker"}]})");
        // The field name is misspelt on purpose. The file causes no error until a boot list names
        // it, so it can sit beside the good templates.
        data.Write("templates/Broken.json",
                   R"({"components": [{"type": "Probe", "fields": {"nubmer": 1}}]})");
        data.Write("scenes/Level.json", R"({"objects": [{"name": "Floor"}]})");
        data.Write("scenes/Other.json", R"({"objects": [{"name": "Wall"}]})");
        HeadlessWorld::Options o;
        o.dataRoot = data.root();
        hw = std::make_unique<HeadlessWorld>(o);
    }
    // Names come in the order of the scene's roots, so comparing with a list also checks the order
    // of creation. Children such as Audio do not appear.
    std::vector<std::string> PersistentRoots() {
        std::vector<std::string> names;
        for (auto& r : hw->world().PersistentScene().roots()) names.push_back(r->name);
        return names;
    }
    DataFolder data;
    std::unique_ptr<HeadlessWorld> hw;
};

}  // namespace

TEST_F(Boot, ListedTemplatesAreMadeFirstAndOutliveSceneLoads) {
    EXPECT_TRUE(hw->Boot()) << "no boot.json: nothing to make";
    EXPECT_TRUE(PersistentRoots().empty());

    data.Write("boot.json", R"({"templates": ["core/Managers", "Camera"]})");
    std::vector<GameObject*> made;
    // Called directly and not through hw->Boot() to get the made objects back, in the order of the
    // list.
    ASSERT_TRUE(BootList::Create(&made));
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(PersistentRoots(), (std::vector<std::string>{"Managers", "Camera"}));
    // The 3 comes from the template's fields, and a single awake shows that the object was started
    // once.
    EXPECT_EQ(made[0]->GetComponent<Probe>()->number, 3);
    EXPECT_EQ(made[0]->GetComponent<Probe>()->awakes, 1);
    EXPECT_EQ(made[0]->children().size(), 1u);

    // Loading Other replaces Level, so Floor must be gone while Wall and both persistent roots
    // remain.
    ASSERT_TRUE(hw->LoadScene("Level"));
    ASSERT_TRUE(hw->LoadScene("Other"));
    hw->Step();
    EXPECT_EQ(PersistentRoots(), (std::vector<std::string>{"Managers", "Camera"}));
    EXPECT_EQ(hw->world().Find("Floor"), nullptr);
    EXPECT_NE(hw->world().Find("Wall"), nullptr);
}

TEST_F(Boot, FaultsNameFileAndPathAndLeaveNothingBehind) {
    struct Case {
        const char* text;
        const char* file;  // "" the boot list itself
        const char* path;
        const char* message;
    };
    // Several lists start with the valid "Camera" and fail at the second entry. The persistent
    // scene must still be empty afterwards, so a list is made whole or not at all.
    const Case cases[] = {
        {R"([])", "", "$", "expected an object"},
        {R"({"templates": [], "scenes": []})", "", "$.scenes", "unknown key 'scenes'"},
        {R"({"templates": "Camera"})", "", "$.templates", "expected a list"},
        {R"({"templates": ["Camera", 4]})", "", "$.templates[1]", "expected a template name"},
        {R"({"templates": ["Camera", "Nowhere"]})", "", "$.templates[1]", "no template named 'Nowhere'"},
        {R"({"templates": ["Camera", "../scenes/Level"]})", "", "$.templates[1]", "bad template name"},
        {R"({"templates": ["Camera", "Broken"]})", "templates/Broken.json", "$.components[0].fields.nubmer",
         "unknown field 'nubmer'"},
        {R"({"templates": [)", "", "line 1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto boot = data.Write("boot.json", c.text);
        const int before = hw->loadErrorCount();
        EXPECT_FALSE(hw->Boot());
        // All cases share one world, so its error count keeps growing and only the difference
        // counts.
        ASSERT_EQ(hw->loadErrorCount(), before + 1);
        const LoadError& e = *hw->lastError();
        // An empty file field stands for boot.json; otherwise the fault belongs to the template
        // file, and the path is relative to that file's root.
        const std::string file = *c.file ? (data.root() / c.file).string() : boot.string();
        EXPECT_EQ(e.file, file);
        // A search and not a comparison, because a syntax error has a text position where the
        // others have a JSON path, and only its line is given in the table.
        EXPECT_NE(e.path.find(c.path), std::string::npos) << e.ToString();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.ToString();
        EXPECT_TRUE(PersistentRoots().empty());
    }
}
