// Broken trait data is a load error naming the file and the JSON path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadError.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/testing/TestPaths.h"

namespace traitstest {
namespace {

struct BadTrait {
    std::vector<std::string> files;  // the last one is the faulty one
    std::string path;
    std::string fault;
    friend void PrintTo(const BadTrait& c, std::ostream* os) { *os << c.path << " " << c.fault; }
};

class BadTraits : public ::testing::TestWithParam<BadTrait> {};

TEST_P(BadTraits, AreLoadErrorsNamingTheFileAndPath) {
    engine::HeadlessWorld hw;
    const auto dir = engine::TestPaths::MakeTempDir("eh-traits");
    std::filesystem::create_directories(dir / "traits");
    std::string last;
    int n = 0;
    for (const std::string& text : GetParam().files) {
        last = (dir / "traits" / ("trait" + std::to_string(n++) + ".json")).string();
        std::ofstream(last) << text;
    }
    engine::LogCapture quiet;
    EXPECT_FALSE(engine::AssetDatabase::LoadFrom(dir));
    const engine::LoadError* error = engine::LoadErrors::Last();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->file, last);
    EXPECT_EQ(error->path, GetParam().path);
    EXPECT_NE(error->message.find(GetParam().fault), std::string::npos) << error->ToString();
    std::filesystem::remove_all(dir);
}

std::string Asset(const std::string& kind, const std::string& fields) {
    return R"({"kind": ")" + kind + R"(", "fields": {"Icon": "icons_traits/Tough", "Type": "OZOMOV", )" + fields + "}}";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTraits,
    ::testing::Values(
        BadTrait{{Asset("Brave", R"("ID": 5, "_name": "Brave")")}, "$.kind", "unknown kind 'Brave'"},
        BadTrait{{Asset("Tough", R"("ID": 0, "_name": "Tough")")}, "$.fields.ID", "is 0"},
        BadTrait{{Asset("Tough", R"("ID": 4, "_name": "Tough")"), Asset("Fragile", R"("ID": 4, "_name": "Fragile")")},
                 "$.fields.ID", "already used"},
        BadTrait{{Asset("Tough", R"("ID": 4, "_name": "")")}, "$.fields._name", "is empty"},
        BadTrait{{R"({"kind": "Tough", "fields": {"ID": 4, "_name": "Tough", "Type": "OZOMOV"}})"}, "$.fields.Icon",
                 "is missing"},
        BadTrait{{R"({"kind": "Tough", "fields": {"ID": 4, "_name": "Tough", "Icon": "icons_traits/Tough", "Type": "strength"}})"},
                 "$.fields.Type", "strength"},
        BadTrait{{Asset("Tough", R"("ID": 4, "_name": "Tough", "modifierType": "Double")")}, "$.fields.modifierType",
                 "Double"}));

// The book's lists, read when the book is built.
TEST(BadRecruitLists, AListNamingNoTraitOrFewerThanThreeGroupsIsALoadError) {
    engine::HeadlessWorld::Options options;
    options.loadAssets = true;
    engine::HeadlessWorld hw(options);
    struct Case {
        nlohmann::json list;
        std::string path;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {nlohmann::json::array(), "$.components[0].fields.N_Traits_4", "names no trait"},
        {{"traits/Tough", "traits/Fragile", "traits/Smoker"}, "$.components[0].fields.N_Traits_4", "of 1 groups"},
        {{"traits/Tough", "traits/Lame", "traits/Runner"}, "$.components[0].fields.N_Traits_4", "of 2 groups"},
        {{"traits/Tough", "traits/Lame", "traits/Nowhere"}, "$.components[0].fields.N_Traits_4[2]", "traits/Nowhere"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = {{"name", "Book"},
                              {"components", {{{"type", "TraitsGenerator"}, {"fields", {{"N_Traits_4", c.list}}}}}}};
        engine::LoadError parseError;
        auto t = engine::Template::Parse(doc, "traits/BadBook", "templates/traits/BadBook.json", parseError);
        engine::LogCapture quiet;
        engine::GameObject* made = t ? engine::Instantiate(t.get()) : nullptr;
        const engine::LoadError* error = t ? engine::LoadErrors::Last() : &parseError;
        ASSERT_NE(error, nullptr) << c.fault;
        EXPECT_EQ(error->path, c.path) << error->ToString();
        EXPECT_NE(error->message.find(c.fault), std::string::npos) << error->ToString();
        if (made) engine::DestroyImmediate(made);
    }
}

}  // namespace
}  // namespace traitstest
