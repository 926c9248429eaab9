/*
 * Checks the conversion of binary save records to JSON text and back. Streams come from encoding
 * records built in the tests, while JSON input comes from small text templates into which a test
 * pastes one odd value. Dumps are compared as text, round trips as bytes, and refused input by a
 * fragment of the error message. A refusal must also leave the caller's output buffer alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/AccountData.h"
#include "core/PlayerData.h"
#include "core/RecordJson.h"

namespace {

std::string Json(const std::vector<uint8_t>& stream) {
    std::string json, error;
    EXPECT_TRUE(RecordJson::StreamToJson(stream, json, error)) << error;
    return json;
}

// The arguments are pasted in as raw JSON, so a caller can pass a number, null or a quoted string.
// `extra` goes right before the closing brace and has to bring its own leading comma, as in ",
// \"gold\": 5".
std::string AccountJson(const std::string& renown, const std::string& keeper = "2",
                        const std::string& dialog = "[1, 2, 3, 4, 5, 6]", const std::string& extra = "") {
    return "{\"class\": \"AccountData\", \"renown\": " + renown + ", \"keeper_lvl\": " + keeper +
           ", \"smith_lvl\": 1, \"master_lvl\": 3, \"dialogIndexes\": " + dialog + extra + "}";
}

}  // namespace

TEST(RecordJson, DumpShowsEveryMemberInOrder) {
    AccountData a;
    a.renown = 350.5f;
    a.keeper_lvl = 2;
    // smith_lvl and master_lvl are left alone, so the 1 expected for both in the dump is their
    // default.
    a.dialogIndexes = {1, 0, 0, 0, 0, 7};
    EXPECT_EQ(
        Json(a.Encode()),
        "{\n  \"class\": \"AccountData\",\n  \"renown\": 350.5,\n  \"keeper_lvl\": 2,\n  \"smith_lvl\": 1,\n"
        "  \"master_lvl\": 1,\n  \"dialogIndexes\": [1, 0, 0, 0, 0, 7]\n}\n");

    PlayerData p;
    p.gameObjectName = "Rogue(Clone)";
    p.avatarName = "Ana \"Quick\"";
    p.inventoryData = {{3, 1}, {0, 0}};
    // Three floats that a plain number printer easily loses: the sign of zero, infinity, which
    // JSON has no number for and which is written as a string, and 0.1, which must not come out as
    // the longer digits of its double value.
    p.statsData = {-0.0f, INFINITY, 0.1f};
    const std::string json = Json(p.Encode());
    // Members that were never set are dumped too: an empty list as [] and a zero float as 0.0.
    for (const char* part :
         {"\"avatarName\": \"Ana \\\"Quick\\\"\"", "\"inventoryData\": [[3, 1], [0, 0]]",
          "\"quickSlotsData\": []", "\"statsData\": [-0.0, \"Infinity\", 0.1]", "\"currentHP\": 0.0"}) {
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
    }
}

TEST(RecordJson, MakeRoundTripsEveryValueExactly) {
    PlayerData p;
    // The edges of float: the next value above 1, the smallest one above 0 and the largest finite
    // one. Each needs enough digits in the text to come back as the same bits.
    p.currentHP = 1.00000012f;
    p.currentMP = 1e-45f;
    p.currentSP = 3.4028235e38f;
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign would be
    // applied only afterwards.
    p.xp = -2147483647 - 1;
    p.level = 2147483647;
    p.gameObjectName = "Mage(Clone)";
    // Holds UTF-8 characters of two and of four bytes.
    p.avatarName = "\xD0\x81\xD0\xB6\xD0\xB8\xD0\xBA \xF0\x9F\xA6\x94";
    p.contractsData = {{901, -3}};
    p.statsData = {std::nanf(""), -INFINITY, 2.5f};
    p.traitsData = {1, 2, 3};
    const auto stream = p.Encode();
    std::vector<uint8_t> made;
    std::string error;
    ASSERT_TRUE(RecordJson::JsonToStream(Json(stream), made, error)) << error;
    // Bytes are compared, not records, since a NaN never equals itself and would make equal
    // records look different.
    EXPECT_EQ(made, stream);

    // Numbers written another way are the same numbers.
    ASSERT_TRUE(RecordJson::JsonToStream(AccountJson("3.505e2", "2.0", "[1e0, 2, 3, 4, 5, 6]"), made, error))
        << error;
    AccountData a;
    ASSERT_EQ(AccountData::Decode(made, a, error), NrbfSchema::Match::Ok);
    EXPECT_EQ(a.renown, 350.5f);
    EXPECT_EQ(a.keeper_lvl, 2);
    EXPECT_EQ(a.dialogIndexes[0], 1);
    // Underflow is accepted, whereas overflow such as 1e39 is refused in the next test.
    ASSERT_TRUE(RecordJson::JsonToStream(AccountJson("1e-50"), made, error)) << "too small rounds to 0";
}

TEST(RecordJson, MakeRefusesWhatIsNotARecord) {
    // ROWS makes this invalid JSON until withRows puts a list in its place.
    const std::string player =
        "{\"class\": \"PlayerData\", \"currentHP\": 1, \"maxHP\": 0, \"currentMP\": 0, \"maxMP\": 0, "
        "\"currentSP\": 0,"
        " \"maxSP\": 0, \"xp\": 0, \"level\": 1, \"statPoints\": 0, \"gold\": 0, \"gameObjectName\": null,"
        " \"avatarName\": \"A\", \"avatarSkinID\": 0, \"inventoryData\": ROWS, \"equipmentData\": [],"
        " \"quickSlotsData\": [], \"traitsData\": [0, 0, 0], \"contractsData\": [], \"statsData\": [1, 1, 1],"
        " \"abilityPoints\": 0, \"abillities\": [], \"quickSlotAbilities\": [0, 0, 0]}";
    auto withRows = [&](const std::string& rows) {
        std::string s = player;
        return s.replace(s.find("ROWS"), 4, rows);
    };
    struct Case {
        std::string json;
        const char* error;
    };
    // The integer cases sit one step outside the range: 2147483648 is the largest Int32 plus 1 and
    // -2147483649 the smallest minus 1. List errors count items from 0, so in [1, 2.25] the bad
    // one is item 1.
    const std::vector<Case> cases = {
        {"{\"class\": \"AccountData\"", "bad JSON"},
        {"[1, 2]", "expected one object"},
        {"{\"renown\": 1}", "missing member 'class'"},
        {"{\"class\": \"Wallet\"}", "unknown record class \"Wallet\""},
        {"{\"class\": \"AccountData\", \"renown\": 1}", "missing member 'keeper_lvl'"},
        {AccountJson("1", "2", "[]", ", \"gold\": 5"), "unknown member \"gold\""},
        {AccountJson("1", "2", "[]", ", \"renown\": 5"), "key \"renown\" appears twice"},
        {AccountJson("1", "2.5"), "member 'keeper_lvl': 2.5 is not a whole number"},
        {AccountJson("1", "2147483648"), "member 'keeper_lvl': 2147483648 is outside the Int32 range"},
        {AccountJson("1", "-2147483649"), "outside the Int32 range"},
        {AccountJson("1", "\"2\""), "member 'keeper_lvl' must be a whole number"},
        {AccountJson("1e39"), "member 'renown': 1e39 is outside the float range"},
        {AccountJson("-3.5e38"), "outside the float range"},
        {AccountJson("\"lots\""), "member 'renown' must be a number"},
        {AccountJson("null"), "member 'renown' must be a number"},
        {AccountJson("1", "2", "null"), "member 'dialogIndexes' must be a list"},
        {AccountJson("1", "2", "[1, 2.25]"), "member 'dialogIndexes' item 1: 2.25 is not a whole number"},
        {withRows("[[1, 2], [3]]"), "member 'inventoryData' item 1 must be a row of 2 numbers"},
        {withRows("[1, 2]"), "item 0 must be a row of 2 numbers"},
        {withRows("[[1, 2, 3]]"), "must be a row of 2 numbers"},
        {withRows("[[[[[[[[[1]]]]]]]]]"), "nested too deep"},
    };
    for (const auto& c : cases) {
        // The marker byte tells an untouched buffer from one that was cleared or partly filled.
        std::vector<uint8_t> out = {9};
        std::string error;
        EXPECT_FALSE(RecordJson::JsonToStream(c.json, out, error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << "\n  -> " << error;
        EXPECT_EQ(out, std::vector<uint8_t>{9}) << "nothing made on error";
    }
    std::vector<uint8_t> out;
    std::string error;
    // The template is accepted with an empty list, which shows that the refusals above came from
    // the rows and not from the rest of the text.
    EXPECT_TRUE(RecordJson::JsonToStream(withRows("[]"), out, error)) << error;
    PlayerData p;
    ASSERT_EQ(PlayerData::Decode(out, p, error), NrbfSchema::Match::Ok);
    EXPECT_TRUE(p.inventoryData.empty());
}
