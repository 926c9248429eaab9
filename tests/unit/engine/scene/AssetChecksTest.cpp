/*
 * Checks the uniqueness rules that can be registered for a kind of asset, and how long loaded
 * assets live. The fixture registers one rule for an integer key and one for a string key, then
 * writes two valid badges. Worlds made from its options load those files into the static
 * AssetDatabase, which outlives each world, so TearDown has to remove the rules and clear the
 * assets.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/testing/HeadlessWorld.h"

using namespace engine;

namespace {

/// A catalogue entry with an ID and a code that must be unique, and state that play changes.
class Badge : public DataAsset {
  public:
    EH_ASSET_KIND(Badge)
    int ID = 0;
    std::string code;
    int timesWorn = 0;  // working state, not a field
    // Like timesWorn, it is not visited by Fields and so cannot be set from JSON; it shows how
    // often the hook ran on this object.
    int loadedCalls = 0;
    void Fields(FieldVisitor& v) override {
        // The name given here is the JSON key and also the last part of the path in an error, as
        // in $.fields.ID.
        v("ID", ID);
        v("code", code);
    }
    void OnLoaded() override { ++loadedCalls; }
};
REGISTER_ASSET_KIND(Badge);

class AssetChecks : public ::testing::Test {
  protected:
    void SetUp() override {
        // The returned handles are kept for TearDown, since the rules are held by the database and
        // not by this fixture. The name passed in ends up in both the error's path and its
        // message.
        ids = AssetDatabase::RequireUnique<Badge, int>("ID", [](const Badge& b) { return b.ID; });
        codes =
            AssetDatabase::RequireUnique<Badge, std::string>("code", [](const Badge& b) { return b.code; });
        data.Write("assets/badges/Gold.json", R"({"kind": "Badge", "fields": {"ID": 1, "code": "au"}})");
        data.Write("assets/badges/Silver.json", R"({"kind": "Badge", "fields": {"ID": 2, "code": "ag"}})");
        options.dataRoot = data.root();
        // Makes the HeadlessWorld constructor load the assets, so the tests can call Get straight
        // away.
        options.loadAssets = true;
    }
    void TearDown() override {
        AssetDatabase::RemoveCheck(ids);
        AssetDatabase::RemoveCheck(codes);
        AssetDatabase::Clear();
    }
    uint64_t ids = 0, codes = 0;
    DataFolder data;
    HeadlessWorld::Options options;
};

}  // namespace

TEST_F(AssetChecks, RepeatedKeysNameBothFiles) {
    HeadlessWorld hw(options);
    ASSERT_EQ(hw.loadErrorCount(), 0);
    Badge* gold = AssetDatabase::Get<Badge>("badges/Gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->loadedCalls, 1) << "the hook runs once per load of the asset";

    struct Case {
        const char* fields;
        const char* path;
        const char* message;
    };
    // Each entry repeats one key and keeps the other free: ID 1 belongs to Gold, and code "ag" to
    // Silver.
    const Case cases[] = {
        {R"({"ID": 1, "code": "pt"})", "$.fields.ID", "ID 1 is already used by badges/Gold"},
        {R"({"ID": 9, "code": "ag"})", "$.fields.code", "code 'ag' is already used by badges/Silver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // "Tin" sorts after both, so the fault is reported at it.
        const auto tin = data.Write("assets/badges/Tin.json",
                                    std::string(R"({"kind": "Badge", "fields": )") + c.fields + "}");
        EXPECT_FALSE(AssetDatabase::LoadAll());
        const LoadError& e = *hw.lastError();
        EXPECT_EQ(e.file, tin.string());
        EXPECT_EQ(e.path, c.path);
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.ToString();
        // The expected message tells which badge already holds the key; the error must also give
        // that badge's file in full.
        const std::string other =
            std::string(c.message).find("Gold") != std::string::npos ? "Gold" : "Silver";
        EXPECT_NE(e.message.find((data.root() / "assets/badges" / (other + ".json")).string()),
                  std::string::npos)
            << "the other file is named too: " << e.ToString();
        // Compares addresses: the very object from the first load must still be there, not an
        // equal one read again.
        EXPECT_EQ(AssetDatabase::Get<Badge>("badges/Gold"), gold) << "a failed load keeps what was loaded";
    }
}

TEST_F(AssetChecks, AFreshWorldCanReadEveryAssetAgain) {
    Badge* first = nullptr;
    {
        HeadlessWorld hw(options);
        first = AssetDatabase::Get<Badge>("badges/Gold");
        ASSERT_NE(first, nullptr);
        first->timesWorn = 5;
    }
    {
        HeadlessWorld hw(options);  // same folder: kept, with what the last test did to it
        EXPECT_EQ(AssetDatabase::Get<Badge>("badges/Gold")->timesWorn, 5);
    }
    // With this option the new world reads the files again, so the 5 is gone and the hook has run
    // once on the new object.
    options.freshAssets = true;
    HeadlessWorld hw(options);
    Badge* again = AssetDatabase::Get<Badge>("badges/Gold");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->timesWorn, 0);
    EXPECT_EQ(again->loadedCalls, 1);
    // A value other than 0, so that the check after the reload can tell a reread asset from an
    // untouched one. The badge is looked up again there and not through the old pointer.
    again->timesWorn = 2;
    ASSERT_TRUE(hw.ReloadAssets());
    EXPECT_EQ(AssetDatabase::Get<Badge>("badges/Gold")->timesWorn, 0);
}
