/*
 * Checks the binary form of the player and account records: the bytes Encode writes, the streams
 * Decode accepts or refuses, and how a PlayerData is filled from a live player. Expected bytes
 * come from data files, and odd streams are put together by hand with StreamBuilder or by changing
 * a few bytes of a good one. Decode answers Ok, Malformed or OtherClass, and a reason goes with
 * the malformed ones. The last test sets the quick path for the program's own layout beside the
 * general reader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FakePlayer.h"
#include "StreamBuilder.h"
#include "core/AccountData.h"
#include "core/NrbfReader.h"
#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/testing/TestPaths.h"

using Match = NrbfSchema::Match;
using R = NrbfRecordType;
using B = NrbfBinaryType;
using P = NrbfPrimitiveType;

namespace {

// The path starts at the source root, so the working directory does not matter. A file that cannot
// be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadData(const char* name) {
    std::ifstream in(engine::TestPaths::SourceRoot() / "tests/unit/core/data" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

PlayerData Decoded(const std::vector<uint8_t>& bytes) {
    PlayerData out;
    std::string error;
    EXPECT_EQ(PlayerData::Decode(bytes, out, error), Match::Ok) << error;
    return out;
}

// The record the reference serializer wrote into data/reference_player.dat.
PlayerData ReferencePlayer() {
    // Has to stay in step with the data file, since the test compares every byte. Members not set
    // here, such as quickSlotsData and abillities, keep their defaults and are compared as well.
    PlayerData p;
    p.currentHP = 10;
    p.currentMP = 5;
    p.currentSP = 7;
    p.xp = 3;
    p.level = 2;
    p.statPoints = 1;
    p.gold = 100;
    p.gameObjectName = "Knight(Clone)";
    p.avatarName = "Bob";
    p.avatarSkinID = 1;
    p.inventoryData = {{1, 2}, {0, 0}, {5, 5}};
    p.equipmentData = {7, 0};
    p.traitsData = {1, 2, 3};
    p.contractsData = {{9, 1}};
    p.statsData = {1, 2, 3};
    p.abilityPoints = 2;
    p.quickSlotAbilities = {0, 0, 0};
    return p;
}

// An account stream of our own making: `members` written as given.
struct AccountStream {
    StreamBuilder s;
    AccountStream(std::initializer_list<std::string_view> names) {
        // Writes the stream up to the member names, with the class as object 1. The caller must go
        // on in this order: one type byte per member, the extra type bytes, the library id 2, the
        // values in the order of the names, then End.
        s.Header().Library().ClassHead(1, "AccountData", names);
    }
};

}  // namespace

TEST(SaveRecords, EncodeMatchesTheReferenceWriterByteForByte) {
    // Zero-row quick slots, an empty slot row, no abilities: the shapes that are easiest to get wrong.
    EXPECT_EQ(ReferencePlayer().Encode(), ReadData("reference_player.dat"));

    AccountData account;
    account.renown = 350.5f;
    account.keeper_lvl = 2;
    account.master_lvl = 3;
    account.dialogIndexes = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(account.Encode(), ReadData("reference_account.dat"));
    // The other direction: decoding the reference bytes has to give the same record.
    EXPECT_EQ(Decoded(ReadData("reference_player.dat")), ReferencePlayer());
}

TEST(SaveRecords, BuiltFromTheLivePlayer) {
    FakePlayer live;
    live.inventory[3] = std::array<int32_t, 2>{501, 5};  // a stack of 5 potions in slot 3
    live.quick[0] = std::array<int32_t, 2>{501, 2};
    live.equipment[1] = 77;
    // Only two slots, the first of them empty: the 0 expected in front stands for the empty slot
    // and the 0 at the end for the missing one.
    live.abilitySlots = {std::nullopt, 31};
    live.unlocked = {30, 31};

    const PlayerData p(live);
    EXPECT_EQ(p.gameObjectName, "Knight(Clone)");
    EXPECT_EQ(p.avatarName, "Bram");
    EXPECT_EQ(p.statsData, (std::vector<float>{12.0f, 9.5f, 4.0f}));
    // Row numbers are slot numbers, so the potions of slot 3 stay in row 3 with {0, 0} in each
    // empty slot.
    EXPECT_EQ(p.inventoryData, (Int32Rows{{0, 0}, {0, 0}, {0, 0}, {501, 5}, {0, 0}, {0, 0}}));
    EXPECT_EQ(p.quickSlotsData.size(), 4u);
    EXPECT_EQ(p.quickSlotsData[0], (std::array<int32_t, 2>{501, 2}));
    EXPECT_EQ(p.equipmentData, (std::vector<int32_t>{0, 77, 0, 0, 0}));
    EXPECT_TRUE(p.contractsData.empty());
    EXPECT_EQ(p.quickSlotAbilities, (std::vector<int32_t>{0, 31, 0}))
        << "a missing third slot is written as 0";
    EXPECT_EQ(p.abillities, (std::vector<int32_t>{30, 31}));
    EXPECT_EQ(p.abilityPoints, 1);
    EXPECT_EQ(p.maxHP + p.maxMP + p.maxSP, 0.0f);
    EXPECT_EQ(Decoded(p.Encode()), p);

    // Traits and ability slots are saved with a fixed length of three: {42} is filled up to {42,
    // 0, 0}, and {5, 6, 7, 8} is cut to {5, 6, 7}.
    live.traits = {42};
    live.abilitySlots = {5, 6, 7, 8};
    live.contracts = {{900, 4}};
    const PlayerData q(live);
    EXPECT_EQ(q.traitsData, (std::vector<int32_t>{42, 0, 0}));
    EXPECT_EQ(q.quickSlotAbilities, (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(q.contractsData, (Int32Rows{{900, 4}}));
}

TEST(SaveRecords, StringLengthsUseSevenBitGroupsOfTheUtf8Size) {
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    };
    // Each byte carries seven bits of the length, lowest first, and its top bit says that another
    // byte follows. So 127 fits in 7f, while 128 has seven zero bits and then a 1, giving 80 01.
    // The lengths sit on both sides of the steps from one byte to two and from two to three.
    for (const Case& c : std::vector<Case>{{0, {0x00}},
                                           {127, {0x7f}},
                                           {128, {0x80, 0x01}},
                                           {16383, {0xff, 0x7f}},
                                           {16384, {0x80, 0x80, 0x01}}}) {
        PlayerData p = ReferencePlayer();
        p.avatarName = std::string(c.length, 'a');
        const auto bytes = p.Encode();
        // The avatar name is object 4: record 6, id 4, then the length.
        std::vector<uint8_t> head = {0x06, 0x04, 0x00, 0x00, 0x00};
        head.insert(head.end(), c.prefix.begin(), c.prefix.end());
        // Searches for record type, id and length as one run, because the length bytes alone could
        // turn up anywhere in the stream.
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), head.begin(), head.end()), bytes.end()) << c.length;
        EXPECT_EQ(Decoded(bytes).avatarName.size(), c.length);
    }
    PlayerData p = ReferencePlayer();
    p.avatarName = "\xD0\x81\xD0\xB6 \xF0\x9F\xA6\x94";  // counts bytes, not characters
    EXPECT_EQ(Decoded(p.Encode()).avatarName, p.avatarName);
    // The single bad byte becomes the three bytes of the replacement character U+FFFD. The written
    // length must be that of the replaced text, or the record would not decode.
    p.avatarName = "bad \xFF name";  // never written as something our reader refuses
    EXPECT_EQ(Decoded(p.Encode()).avatarName, "bad \xEF\xBF\xBD name");
}

TEST(SaveRecords, DecodedRecordsAreTrustedOnlyInTheirShape) {
    // Members in another order, with an extra one, still load.
    {
        AccountStream a({"master_lvl", "extra", "dialogIndexes", "renown", "smith_lvl", "keeper_lvl"});
        // One type byte for each name above: 0 is a primitive and 7 an array of primitives, here
        // dialogIndexes in third place.
        a.s.U8(0).U8(0).U8(7).U8(0).U8(0).U8(0);
        // The element types in the same order, 8 for Int32 and 11 for Single, followed by the
        // library id 2.
        a.s.U8(8).U8(8).U8(8).U8(11).U8(8).U8(8).I32(2);
        // The values follow the order of the names: master_lvl 4, extra 99, a reference to object
        // 3 for dialogIndexes, renown 12.5, smith_lvl 3 and keeper_lvl 2. Object 3, the array {1,
        // 2}, comes only after the class, so the reference points forward.
        a.s.I32(4)
            .I32(99)
            .Rec(R::MemberReference)
            .I32(3)
            .F32(12.5f)
            .I32(3)
            .I32(2)
            .Int32Array(3, {1, 2})
            .End();
        AccountData out;
        std::string error;
        ASSERT_EQ(AccountData::Decode(a.s.bytes, out, error), Match::Ok) << error;
        EXPECT_EQ(out.renown, 12.5f);
        EXPECT_EQ(out.keeper_lvl, 2);
        EXPECT_EQ(out.smith_lvl, 3);
        EXPECT_EQ(out.master_lvl, 4);
        EXPECT_EQ(out.dialogIndexes, (std::vector<int32_t>{1, 2}));
    }

    // Builds an account stream in which one thing can be wrong at a time. `types` and `infos` need
    // one entry per name, and `values` has to write the members in that same order, since nothing
    // here checks that they fit together.
    auto account = [](std::initializer_list<std::string_view> names, std::vector<uint8_t> types,
                      std::vector<uint8_t> infos, auto values) {
        AccountStream a(names);
        for (auto t : types) a.s.U8(t);
        for (auto i : infos) a.s.U8(i);
        a.s.I32(2);
        values(a.s);
        return a.s.End().bytes;
    };
    const std::vector<uint8_t> types = {0, 0, 0, 0, 7};
    const std::vector<uint8_t> infos = {11, 8, 8, 8, 8};
    const std::initializer_list<std::string_view> names = {"renown", "keeper_lvl", "smith_lvl", "master_lvl",
                                                           "dialogIndexes"};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        Match match;
        // A part of the expected message. An empty text is found in every message, so it checks
        // nothing beyond the match result.
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"missing member",
         account({"renown", "keeper_lvl", "master_lvl", "dialogIndexes"}, {0, 0, 0, 7}, {11, 8, 8, 8},
                 [](StreamBuilder& s) { s.F32(1).I32(1).I32(1).Rec(R::ObjectNull); }),
         Match::Malformed, "missing member 'smith_lvl'"},
        {"a Single for an Int32",
         account(names, types, {11, 11, 8, 8, 8},
                 [](StreamBuilder& s) { s.F32(1).F32(1).I32(1).I32(1).Rec(R::ObjectNull); }),
         Match::Malformed, "member 'keeper_lvl' is not an Int32"},
        {"Single[] for Int32[]",
         account(names, types, {11, 8, 8, 8, 11},
                 [](StreamBuilder& s) {
                     // The class refers to object 3, and the next line writes that object as an
                     // array of one Single. The class head says Single[] too, so the stream agrees
                     // with itself and is refused only for not fitting the schema.
                     s.F32(1).I32(1).I32(1).I32(1).Rec(R::MemberReference).I32(3);
                     s.Rec(R::ArraySinglePrimitive).I32(3).I32(1).U8(11).F32(1);
                 }),
         Match::Malformed, "member 'dialogIndexes' is not an Int32 array"},
        {"a member twice",
         account({"renown", "keeper_lvl", "keeper_lvl", "smith_lvl", "master_lvl", "dialogIndexes"},
                 {0, 0, 0, 0, 0, 7}, {11, 8, 8, 8, 8, 8},
                 [](StreamBuilder& s) { s.F32(1).I32(1).I32(1).I32(1).I32(1).Rec(R::ObjectNull); }),
         Match::Malformed, "member 'keeper_lvl' appears twice"},
        {"another class",
         [] {
             StreamBuilder s;
             // A well-formed stream of a class with another name gives OtherClass and not
             // Malformed, so a caller can tell a foreign record from a damaged one.
             s.Header().Library().ClassHead(1, "PlayerData", {"x"}).U8(0).U8(8).I32(2).I32(5).End();
             return s.bytes;
         }(),
         Match::OtherClass, ""},
        {"a string at the root",
         StreamBuilder().Header().Rec(R::BinaryObjectString).I32(1).Str("hi").End().bytes, Match::OtherClass,
         ""},
    };
    for (const auto& c : cases) {
        AccountData out;
        std::string error;
        EXPECT_EQ(AccountData::Decode(c.bytes, out, error), c.match) << c.name << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }

    // A null array reads as empty, with a warning; a renown that is not finite reads as 0.
    engine::LogCapture log;
    AccountData out;
    std::string error;
    const auto nulls = account(names, types, infos, [](StreamBuilder& s) {
        s.F32(std::nanf("")).I32(1).I32(2).I32(3).Rec(R::ObjectNull);
    });
    ASSERT_EQ(AccountData::Decode(nulls, out, error), Match::Ok) << error;
    EXPECT_TRUE(out.dialogIndexes.empty());
    EXPECT_EQ(out.renown, 0.0f);
    EXPECT_TRUE(log.Contains("'dialogIndexes' is null"));
    EXPECT_TRUE(log.Contains("renown is not a number"));
}

TEST(SaveRecords, TwoDimensionalMembersNeedTwoColumns) {
    auto bytes = ReferencePlayer().Encode();
    // inventoryData is object 5: 3 rows of 2 become 2 rows of 3.
    const std::vector<uint8_t> head = {0x07, 0x05, 0, 0, 0, 0x02, 0x02, 0, 0,
                                       0,    0x03, 0, 0, 0, 0x02, 0,    0, 0};
    auto at = std::search(bytes.begin(), bytes.end(), head.begin(), head.end());
    ASSERT_NE(at, bytes.end());
    // Byte 10 of the head is the low byte of the row count and byte 14 that of the column count. 3
    // x 2 and 2 x 3 both make six numbers, so the rest of the stream still fits and only the check
    // of the columns can refuse it.
    at[10] = 2;
    at[14] = 3;
    PlayerData out;
    std::string error;
    EXPECT_EQ(PlayerData::Decode(bytes, out, error), Match::Malformed);
    EXPECT_EQ(error, "member 'inventoryData' has 3 columns, not 2");
}

// Our own files take a quick path; anything else the general reader. Where both read, they must agree.
TEST(SaveRecords, TheQuickPathForOwnFilesAgreesWithTheGeneralReader) {
    const NrbfSchema& schema = PlayerData::Schema();
    // Requires both the general reader and the schema to accept the bytes, then returns the record
    // that Decode makes of them.
    auto general = [&](const std::vector<uint8_t>& bytes) {
        NrbfDocument doc;
        std::vector<NrbfSchema::Value> values;
        std::string error;
        EXPECT_TRUE(NrbfReader::Read(bytes, doc, error)) << error;
        EXPECT_EQ(schema.Extract(doc, values, error), Match::Ok) << error;
        PlayerData out;
        EXPECT_EQ(PlayerData::Decode(bytes, out, error), Match::Ok);
        return out;
    };
    std::vector<NrbfSchema::Value> values;
    const auto own = ReferencePlayer().Encode();
    // ReadOwnLayout only says yes or no: false means that the bytes are not in exactly the layout
    // Encode writes, which alone does not make them bad.
    EXPECT_TRUE(schema.ReadOwnLayout(own, values));
    EXPECT_EQ(general(own), ReferencePlayer());

    // The same record under another library name, or with shared objects, is not our layout.
    auto renamed = own;
    const std::string lib = "EmberHollow,";
    // Changes one letter and keeps the length, so length bytes and offsets stay valid and the
    // stream can still be read. Only the comparison with the fixed library name fails.
    std::search(renamed.begin(), renamed.end(), lib.begin(), lib.end())[0] = 'X';
    EXPECT_FALSE(schema.ReadOwnLayout(renamed, values));
    EXPECT_EQ(general(renamed), ReferencePlayer());
    const auto shared = ReadData("reference_player_shared.dat");
    // Guards against a data file that could not be opened: ReadData would return no bytes, and the
    // quick path would refuse those too.
    ASSERT_FALSE(shared.empty());
    EXPECT_FALSE(schema.ReadOwnLayout(shared, values));
    const PlayerData sharedRecord = general(shared);
    // Both members refer to one string object in this file, so the reader has to resolve the
    // reference for each and give the same text twice.
    EXPECT_EQ(sharedRecord.avatarName, sharedRecord.gameObjectName);

    // A cut own file fails on both paths.
    for (size_t n = 0; n < own.size(); ++n) {
        // Tries every shorter length, from no bytes at all to one byte less than the whole. The
        // full file is left out because it is valid.
        const std::vector<uint8_t> cut(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(n));
        PlayerData out;
        std::string error;
        EXPECT_FALSE(schema.ReadOwnLayout(cut, values)) << n;
        // The quick path refusing a cut file is not the end of it: Decode as a whole must still
        // report Malformed, and not OtherClass, even when the cut falls before the class name.
        EXPECT_EQ(PlayerData::Decode(cut, out, error), Match::Malformed) << n;
    }
}
