/*
 * Runs a table of faulty scenes and checks that each yields exactly one error with the right file,
 * path and message, while the scene loaded before stays in place. Cases supplies the table, and
 * WithFields builds the scenes that differ only in one component's fields. For each entry the test
 * writes a good and a bad scene into a new folder, loads the good one, then tries the bad one.
 */
#include <gtest/gtest.h>

#include <map>

#include "Probes.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessWorld.h"

using namespace engine;

namespace {

// Holds plain pointers for its texts, so they must point to literals or to strings that outlive
// the table.
struct BadFile {
    const char* name;
    // Maps a path below the data root to the file's content; most cases need no such file.
    std::map<std::string, std::string> files;  // besides the scene
    const char* scene;                         // scenes/Bad.json
    const char* file;                          // the file the message names (suffix)
    const char* path;                          // its JSON path (prefix for syntax errors)
    const char* message;                       // a fragment of the message
};

// The %s is only a marker that WithFields replaces; the text never goes through printf.
const char* kProbe = R"({"name": "P", "components": [{"type": "Probe", "fields": %s}]})";

std::string WithFields(const std::string& fields) {
    std::string s = kProbe;
    // Replaces the two characters of the marker. Given {"speed": "fast"}, the result is a scene
    // whose object 0 is P with that field, so faults lie under $.objects[0].components[0].fields.
    // The second object, Plain, has no components and is there to be referenced.
    s.replace(s.find("%s"), 2, fields);
    return R"({"objects": [)" + s + R"(, {"name": "Plain"}]})";
}

const std::string kBroken = R"({"components": [{"type": "Probe", "fields": {"speed": "fast"}}]})";
// Kid has a Probe but no Marker, so an override for Kid's Marker has nothing to apply to.
const std::string kFine = R"({"children": [{"name": "Kid", "components": [{"type": "Probe"}]}]})";

std::vector<BadFile> Cases() {
    // These strings are static because the table keeps their c_str() pointers, which must still be
    // valid after this function returns.
    static const std::string unknownField = WithFields(R"({"nubmer": 3})");
    static const std::string mistyped = WithFields(R"({"speed": "fast"})");
    static const std::string badElement = WithFields(R"({"list": [1, "two"]})");
    static const std::string badEnum = WithFields(R"({"mood": "Grumpy"})");
    static const std::string missingAsset = WithFields(R"({"spawn": "NoSuch"})");
    // References are paths relative to the object that holds them, so "../Ghost" looks for a
    // sibling of P. None has that name.
    static const std::string unresolved = WithFields(R"({"other": "../Ghost"})");
    // Here the sibling exists, but it lacks the component the field refers to, which is a
    // different error from an unresolved path.
    static const std::string wrongKind = WithFields(R"({"peer": "../Plain"})");
    // The scene itself is correct; the error has to name the template file where the wrong value
    // stands, with a path that starts at that file's root.
    static const std::string assetFault = WithFields(R"({"spawn": "Broken"})");
    static const std::string noProvider = WithFields(R"({"swatch": "warm"})");
    return {
        {"unknown component type",
         {},
         R"({"objects": [{"components": [{"type": "Nope"}]}]})",
         "scenes/Bad.json",
         "$.objects[0].components[0].type",
         "unknown component type 'Nope'"},
        {"misspelt field",
         {},
         unknownField.c_str(),
         "scenes/Bad.json",
         "$.objects[0].components[0].fields.nubmer",
         "unknown field 'nubmer'"},
        {"mistyped field",
         {},
         mistyped.c_str(),
         "scenes/Bad.json",
         "$.objects[0].components[0].fields.speed",
         "expected a number"},
        {"bad list element",
         {},
         badElement.c_str(),
         "scenes/Bad.json",
         "$.objects[0].components[0].fields.list[1]",
         "expected an integer"},
        {"unknown enum value",
         {},
         badEnum.c_str(),
         "scenes/Bad.json",
         "$.objects[0].components[0].fields.mood",
         "unknown value 'Grumpy'"},
        {"missing asset",
         {},
         missingAsset.c_str(),
         "scenes/Bad.json",
         "$.objects[0].components[0].fields.spawn",
         "missing template 'NoSuch'"},
        {"unresolved reference",
         {},
         unresolved.c_str(),
         "scenes/Bad.json",
         "$.objects[0].components[0].fields.other",
         "'../Ghost' does not resolve"},
        {"reference without the component",
         {},
         wrongKind.c_str(),
         "scenes/Bad.json",
         "$.objects[0].components[0].fields.peer",
         "no component of the referenced type"},
        {"unknown layer",
         {},
         R"({"objects": [{"name": "A", "layer": "Lava"}]})",
         "scenes/Bad.json",
         "$.objects[0].layer",
         "unknown layer 'Lava'"},
        {"unknown tag",
         {},
         R"({"objects": [{"name": "A", "tag": "Hero"}]})",
         "scenes/Bad.json",
         "$.objects[0].tag",
         "unknown tag 'Hero'"},
        {"misspelt object key",
         {},
         R"({"objects": [{"name": "A", "compnents": []}]})",
         "scenes/Bad.json",
         "$.objects[0].compnents",
         "unknown key 'compnents'"},
        {"key given twice",
         {},
         R"({"objects": [{"name": "A", "name": "B"}]})",
         "scenes/Bad.json",
         "$.objects[0].name",
         "given twice"},
        {"syntax error",
         {},
         "{\"objects\": [\n  {\"name\": \"A\",, }\n]}",
         "scenes/Bad.json",
         "line 2, column",
         "invalid JSON"},
        {"fault inside a nested template",
         {{"templates/Broken.json", kBroken}},
         R"({"objects": [{"template": "Broken"}]})",
         "templates/Broken.json",
         "$.components[0].fields.speed",
         "expected a number"},
        {"fault inside a template an asset field names",
         {{"templates/Broken.json", kBroken}},
         assetFault.c_str(),
         "templates/Broken.json",
         "$.components[0].fields.speed",
         "expected a number"},
        {"asset kind nobody provides",
         {},
         noProvider.c_str(),
         "scenes/Bad.json",
         "$.objects[0].components[0].fields.swatch",
         "no provider for assets of kind 'swatch'"},
        {"missing nested template",
         {},
         R"({"objects": [{"template": "Gone"}]})",
         "scenes/Bad.json",
         "$.objects[0].template",
         "no template named 'Gone'"},
        {"override of an absent component",
         {{"templates/Fine.json", kFine}},
         R"({"objects": [{"template": "Fine", "overrides": {"Kid": {"Marker": {}}}}]})",
         "scenes/Bad.json",
         "$.objects[0].overrides.Kid.Marker",
         "has no Marker"},
        {"template that contains itself",
         {{"templates/Loop.json", R"({"children": [{"template": "Loop"}]})"}},
         R"({"objects": [{"template": "Loop"}]})",
         "templates/Loop.json",
         "$.children[0].template",
         "contains itself"},
    };
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    // The length test comes first because the sizes are unsigned: with a longer suffix the
    // subtraction would wrap round to a huge position.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

TEST(LoadErrors, NameFileAndPathOnceAndKeepTheLoadedScene) {
    for (const BadFile& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A new folder and world for each case, so no file or error carries over and the count
        // below can be compared with 1. The world is declared later and so is destroyed before the
        // folder.
        DataFolder data;
        data.Write("scenes/Good.json",
                   R"({"objects": [{"name": "Keeper", "components": [{"type": "Probe"}]}]})");
        data.Write("scenes/Bad.json", c.scene);
        for (auto& [path, text] : c.files) data.Write(path, text);
        HeadlessWorld::Options o;
        o.dataRoot = data.root();
        HeadlessWorld hw(o);
        // Something must be loaded first, or the checks that it survives the failed load would
        // prove nothing.
        ASSERT_TRUE(hw.LoadScene("Good"));

        EXPECT_FALSE(hw.LoadScene("Bad"));
        ASSERT_EQ(hw.loadErrorCount(), 1);
        const LoadError& e = *hw.lastError();
        EXPECT_TRUE(EndsWith(e.file, c.file)) << e.ToString();
        EXPECT_EQ(e.path.rfind(c.path, 0), 0u) << e.ToString();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.ToString();
        // Counts the log lines at error level, since each comparison adds 0 or 1. A fault in a
        // nested template must not be logged again for the scene that uses it.
        int errorLines = 0;
        for (auto& line : hw.log().Lines()) errorLines += line.level == LogLevel::Error;
        EXPECT_EQ(errorLines, 1);

        EXPECT_EQ(hw.scenes().ActiveSceneName(), "Good");
        EXPECT_NE(hw.world().Find("Keeper"), nullptr);
        // P is the name that kProbe gives its object, so finding it would mean that part of a
        // rejected scene had been built into the world.
        EXPECT_EQ(hw.world().Find("P"), nullptr) << "nothing of the bad scene is left";
    }
}
