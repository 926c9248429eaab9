// Faulty contract assets are load errors naming the file and the JSON path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadError.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/testing/TestPaths.h"

namespace {

// One faulty contract per case. The fields text is a JSON fragment spliced into the asset, path
// must equal the reported JSON path exactly, and fault need only occur somewhere in the message.
struct BadContract {
    std::string fields;
    std::string path;
    std::string fault;
    // GoogleTest finds this through argument-dependent lookup, so a failing case prints its path
    // and fault instead of raw bytes.
    friend void PrintTo(const BadContract& c, std::ostream* os) { *os << c.path << " " << c.fault; }
};

class BadContracts : public ::testing::TestWithParam<BadContract> {};

TEST_P(BadContracts, AreLoadErrorsNamingTheFileAndPath) {
    engine::HeadlessWorld hw;
    const auto dir = engine::TestPaths::MakeTempDir("eh-contracts");
    std::filesystem::create_directories(dir / "contracts");
    const std::string file = (dir / "contracts" / "Bad.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the load reads it. The fragment follows itemName: the second case ends as "ID": 5,
    // "AimScore": 0}}.
    std::ofstream(file) << R"({"kind": "KillWithWeapon", "fields": {"itemName": "Bad Contract", )" + GetParam().fields + "}}";
    engine::LogCapture quiet;
    EXPECT_FALSE(engine::AssetDatabase::LoadFrom(dir));
    const engine::LoadError* error = engine::LoadErrors::Last();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->file, file);
    EXPECT_EQ(error->path, GetParam().path);
    EXPECT_NE(error->message.find(GetParam().fault), std::string::npos) << error->ToString();
    std::filesystem::remove_all(dir);
}

// The cases about other fields use ID 5, which is within the limit, so the ID cannot be the fault
// reported in place of theirs.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContracts,
    ::testing::Values(BadContract{R"("ID": 5, "WeaponType": "None")", "$.fields.WeaponType", "would ever count"},
                      BadContract{R"("ID": 5, "AimScore": 0)", "$.fields.AimScore", "below 1"},
                      BadContract{R"("ID": 5, "price": -10)", "$.fields.price", "negative"},
                      BadContract{R"("ID": 105)", "$.fields.ID", "below 100"},
                      BadContract{R"("ID": 5, "WeaponType": "Sling")", "$.fields.WeaponType", "Sling"}));

}  // namespace
