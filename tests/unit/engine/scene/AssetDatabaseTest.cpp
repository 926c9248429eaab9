/*
 * Checks loading of data assets from JSON: kinds, fields, references between assets, and the
 * errors that stop a load. The fixture writes three gadgets, a trinket and a template into its own
 * data folder and opens a headless world on it; the tests then call LoadAll themselves where they
 * need the assets. Assets live in the static AssetDatabase, so TearDown clears it. Load errors are
 * counted and read through the world.
 */
#include <gtest/gtest.h>

#include <map>

#include "Probes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"

using namespace engine;

namespace {

class Gadget : public DataAsset {
  public:
    EH_ASSET_KIND(Gadget)
    int id = 0;
    std::string title;
    // In JSON a reference is the asset's path below assets/ without the extension, such as
    // "gadgets/Zweihander"; loading turns it into a pointer to the loaded object.
    Gadget* upgrade = nullptr;
    std::vector<Gadget*> parts;
    // Names a template, not an asset, and resolves to the same pointer that TemplateLibrary::Get
    // returns.
    const Template* look = nullptr;
    bool loadedSeen = false;

    void Fields(FieldVisitor& v) override {
        v("id", id);
        v("title", title);
        v("upgrade", upgrade);
        v("parts", parts);
        v("look", look);
    }
    // Tells whether the upgrade already had its fields when this hook ran. Axe names Zweihander,
    // whose title is "Big"; had the hook run before that title was read, the result would be
    // false. Without an upgrade it is true.
    void OnLoaded() override { loadedSeen = upgrade == nullptr || !upgrade->title.empty(); }
    // Sees one asset at a time; rules that compare assets go through AddCheck, as below.
    void Validate(AssetCheck& check) const override {
        if (id < 0) check.Fail(*this, "id", "an id cannot be negative");
    }
};
REGISTER_ASSET_KIND(Gadget);

class Trinket : public DataAsset {
  public:
    EH_ASSET_KIND(Trinket)
};
REGISTER_ASSET_KIND(Trinket);

// Ids are unique across gadgets: the kind of check a catalogue registers.
const bool kUniqueIds = [] {
    // Runs during static initialisation, before any test starts, so the check is in place for the
    // first load.
    AssetDatabase::AddCheck([](AssetCheck& check) {
        std::map<int, Gadget*> seen;
        for (Gadget* g : AssetDatabase::All<Gadget>()) {
            // emplace leaves an existing entry alone, so the first gadget listed keeps the id and
            // the failure is put on the later one.
            if (auto [it, fresh] = seen.emplace(g->id, g); !fresh)
                check.Fail(*g, "id", "id " + std::to_string(g->id) + " is taken by " + it->second->name());
        }
    });
    return true;
}();

class Assets : public ::testing::Test {
  protected:
    void SetUp() override {
        // Axe refers to Zweihander, which is written later and sorts after it, so references
        // cannot be resolved while files are read one by one in that order.
        data.Write("assets/gadgets/Axe.json",
                   R"({"kind": "Gadget", "fields": {"id": 1, "title": "Axe", "upgrade": "gadgets/Zweihander",
                       "parts": ["misc/Handle", "gadgets/Zweihander"], "look": "Look"}})");
        data.Write("assets/gadgets/Zweihander.json",
                   R"({"kind": "Gadget", "fields": {"id": 2, "title": "Big"}})");
        data.Write("assets/misc/Handle.json", R"({"kind": "Gadget", "fields": {"id": 3}})");
        data.Write("assets/misc/Shiny.json", R"({"kind": "Trinket"})");
        data.Write("templates/Look.json", R"({"components": [{"type": "Marker"}]})");
        HeadlessWorld::Options o;
        o.dataRoot = data.root();
        hw = std::make_unique<HeadlessWorld>(o);
    }
    void TearDown() override { AssetDatabase::Clear(); }
    DataFolder data;
    // Declared after data, so the world is destroyed before the folder it reads from.
    std::unique_ptr<HeadlessWorld> hw;
};

}  // namespace

TEST_F(Assets, KindsFieldsAndReferencesInAnyOrder) {
    ASSERT_TRUE(AssetDatabase::LoadAll());
    Gadget* axe = AssetDatabase::Get<Gadget>("gadgets/Axe");
    Gadget* big = AssetDatabase::Get<Gadget>("gadgets/Zweihander");
    ASSERT_TRUE(axe && big);
    EXPECT_EQ(axe->upgrade, big);
    EXPECT_TRUE(axe->loadedSeen) << "OnLoaded runs once every asset has its fields";
    // Handle lies in another folder, and Zweihander is also Axe's upgrade: both names must lead to
    // the one loaded object, in the order of the JSON list.
    EXPECT_EQ(axe->parts, (std::vector<Gadget*>{AssetDatabase::Get<Gadget>("misc/Handle"), big}));
    EXPECT_EQ(axe->look, TemplateLibrary::Get("Look"));
    EXPECT_EQ(AssetDatabase::All<Gadget>().size(), 3u);
    // InFolder does not filter by kind: it counts the gadget Handle and the trinket Shiny.
    EXPECT_EQ(AssetDatabase::InFolder("misc").size(), 2u);
    EXPECT_EQ(AssetDatabase::Get<Gadget>("misc/Shiny"), nullptr) << "a trinket is no gadget";
    EXPECT_NE(AssetDatabase::Get<Trinket>("misc/Shiny"), nullptr);

    auto copy = axe->CopyAs<Gadget>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->title, "Axe");
    EXPECT_EQ(copy->upgrade, big) << "a copy shares the assets it names";
    // Changing the copy must leave the loaded asset as it was; only the assets it points to are
    // shared.
    copy->title = "Mine";
    EXPECT_EQ(axe->title, "Axe");
}

TEST_F(Assets, AComponentNamesADataAsset) {
    data.Write("assets/misc/Coin.json", R"({"kind": "Token", "fields": {"value": 5}})");
    ASSERT_TRUE(AssetDatabase::LoadAll());
    // Written after the world was made and the assets were loaded, so the template has to be read
    // when Get asks for it.
    data.Write("templates/Holder.json",
               R"({"components": [{"type": "Probe", "fields": {"token": "misc/Coin"}}]})");
    GameObject* go = Instantiate(TemplateLibrary::Get("Holder"));
    ASSERT_NE(go, nullptr);
    const Token* coin = go->GetComponent<Probe>()->token;
    ASSERT_EQ(coin, AssetDatabase::Get<Token>("misc/Coin"));
    EXPECT_EQ(coin->value, 5);
    // Instantiating a component clones its object and returns the clone's own Probe.
    Probe* copy = Instantiate(*go->GetComponent<Probe>());
    EXPECT_EQ(copy->token, coin) << "a clone names the same asset";
}

TEST_F(Assets, OtherModulesProvideTheirKinds) {
    // Static storage lets the provider's lambda refer to it without a capture.
    static const Palette warm{"warm"};
    // The first function turns a name into a pointer, with null for an unknown name; the second
    // turns the pointer back into its name, which cloning needs to write the field out. The kind's
    // name also appears in the error, as in "missing palette 'cold'".
    AssetDatabase::RegisterProvider(
        "palette", [](std::string_view name) -> const void* { return name == "warm" ? &warm : nullptr; },
        [](const void* p) { return static_cast<const Palette*>(p)->name; });
    data.Write("templates/Painted.json",
               R"({"components": [{"type": "Probe", "fields": {"palette": "warm"}}]})");
    data.Write("templates/Unpainted.json",
               R"({"components": [{"type": "Probe", "fields": {"palette": "cold"}}]})");
    GameObject* go = Instantiate(TemplateLibrary::Get("Painted"));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<Probe>()->palette, &warm);
    EXPECT_EQ(Instantiate(*go->GetComponent<Probe>())->palette, &warm) << "written back by name";

    // The faulty template does no harm until it is asked for; Get then returns null and the error
    // goes to the world.
    EXPECT_EQ(TemplateLibrary::Get("Unpainted"), nullptr);
    ASSERT_NE(hw->lastError(), nullptr);
    EXPECT_EQ(hw->lastError()->path, "$.components[0].fields.palette");
    EXPECT_EQ(hw->lastError()->message, "missing palette 'cold'");
}

TEST_F(Assets, FaultsStopTheLoadAndKeepWhatWasLoaded) {
    ASSERT_TRUE(AssetDatabase::LoadAll());
    Gadget* before = AssetDatabase::Get<Gadget>("gadgets/Axe");
    struct Case {
        const char* name;
        const char* text;
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {"unknown kind", R"({"kind": "Gizmo"})", "$.kind", "unknown kind 'Gizmo'"},
        {"unknown key", R"({"kind": "Gadget", "feilds": {}})", "$.feilds", "unknown key 'feilds'"},
        {"misspelt field", R"({"kind": "Gadget", "fields": {"idd": 4}})", "$.fields.idd",
         "unknown field 'idd'"},
        {"missing asset", R"({"kind": "Gadget", "fields": {"upgrade": "gadgets/Nope"}})", "$.fields.upgrade",
         "missing asset 'gadgets/Nope'"},
        {"asset of another kind", R"({"kind": "Gadget", "fields": {"upgrade": "misc/Shiny"}})",
         "$.fields.upgrade", "not of the kind"},
        {"own check", R"({"kind": "Gadget", "fields": {"id": -1}})", "$.fields.id", "cannot be negative"},
        {"cross-asset check", R"({"kind": "Gadget", "fields": {"id": 2}})", "$.fields.id", "id 2 is taken"},
    };
    // Every pass overwrites the same Bad.json, so each load meets a single fault. Errors add up in
    // the one world, which is why the count is taken before the load and must rise by exactly one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = data.Write("assets/gadgets/Bad.json", c.text);
        const int errors = hw->loadErrorCount();
        EXPECT_FALSE(AssetDatabase::LoadAll());
        ASSERT_EQ(hw->loadErrorCount(), errors + 1);
        const LoadError& e = *hw->lastError();
        EXPECT_EQ(e.path, c.path) << e.ToString();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.ToString();
        // The other faults lie in Bad.json itself. A repeated id involves two files, and the check
        // blames whichever gadget All lists second, so the file is not compared here.
        if (std::string(c.name) != "cross-asset check") {
            EXPECT_EQ(e.file, file.string());
        }
        EXPECT_EQ(AssetDatabase::Get<Gadget>("gadgets/Axe"), before);
    }
}
