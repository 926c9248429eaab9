/*
 * Feeds NrbfReader both recorded data files and streams put together with StreamBuilder, and
 * checks the decoded document or the reason for refusing it. A document keeps objects, classes and
 * values in separate lists: an object names its class by index and its values by the index of the
 * first one. Target follows a reference to the object it means, and Elements gives the stored
 * entries of an array. The helpers walk these links, so the tests can ask for members by name. The
 * last test also passes accepted bytes through PlayerData to compare a record with its own
 * re-encoding.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "StreamBuilder.h"
#include "core/NrbfReader.h"
#include "core/PlayerData.h"
#include "engine/testing/TestPaths.h"

using Doc = NrbfDocument;
using R = NrbfRecordType;
using B = NrbfBinaryType;
using P = NrbfPrimitiveType;

namespace {

// A file that cannot be opened gives an empty vector and no error, which is why callers check the
// size first.
std::vector<uint8_t> ReadData(const char* name) {
    std::ifstream in(engine::TestPaths::SourceRoot() / "tests/unit/core/data" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The value of a named member of a class object.
const Doc::Value& Member(const Doc& doc, const Doc::Object& o, std::string_view name) {
    // An object's values lie side by side in the order of its class's member names, so the
    // position of the name is also the offset from firstValue. With firstValue 10, the third
    // member is value 12.
    const auto& info = doc.Classes()[o.classInfo];
    for (uint32_t i = 0; i < info.memberNames.size(); ++i) {
        if (info.memberNames[i] == name) return doc.Values()[o.firstValue + i];
    }
    ADD_FAILURE() << "no member " << name;
    // ADD_FAILURE records the failure but does not leave the function. The static gives the
    // returned reference something that outlives the call.
    static Doc::Value none;
    return none;
}

// Copies the first sizeof(T) bytes of the stored bits, so T must be the type the stream declared.
// Copying bytes keeps the bit pattern, which a numeric conversion to float or double would not.
template <class T>
T Bits(const Doc::Value& v) {
    T t;
    std::memcpy(&t, &v.bits, sizeof t);
    return t;
}

// Primitive arrays stay as packed bytes that need not be aligned for T, hence the copy instead of
// a cast pointer. The index counts elements and is not checked against the array's length.
template <class T>
T Element(const Doc::Object& array, size_t i) {
    T t;
    std::memcpy(&t, array.raw + i * sizeof(T), sizeof t);
    return t;
}

// Returns the reader's reason, or a marker in brackets on success. The marker contains none of the
// expected reasons, so a stream that wrongly decodes also fails the comparison.
std::string Fails(const std::vector<uint8_t>& bytes) {
    Doc doc;
    std::string error;
    if (NrbfReader::Read(bytes, doc, error)) return "(decoded)";
    return error;
}

}  // namespace

// A stream from the reference writer with nested, shared and inline objects, null runs, string and
// jagged arrays, a rank-3 array, an array with a lower bound, a system class and every primitive kind.
TEST(NrbfReader, ReadsWhatTheReferenceWriterEmitsForPlainClasses) {
    const auto bytes = ReadData("general_holder.dat");
    ASSERT_FALSE(bytes.empty());
    Doc doc;
    std::string error;
    ASSERT_TRUE(NrbfReader::Read(bytes, doc, error)) << error;
    const Doc::Object& root = doc.Root();
    ASSERT_EQ(root.kind, Doc::ObjectKind::Class);
    EXPECT_EQ(doc.Classes()[root.classInfo].name, "Holder");
    EXPECT_EQ(doc.Classes()[root.classInfo].library,
              "g, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");

    const auto& boxed = Member(doc, root, "boxed");
    EXPECT_EQ(boxed.primitive, P::Int32);
    EXPECT_EQ(Bits<int32_t>(boxed), 42);

    const Doc::Object* nested = doc.Target(Member(doc, root, "nested"));
    const Doc::Object* second = doc.Target(Member(doc, root, "second"));
    ASSERT_TRUE(nested && second);
    EXPECT_EQ(nested->classInfo, second->classInfo) << "the second Inner reuses the first one's class record";
    EXPECT_EQ(doc.Target(Member(doc, *nested, "label"))->text, "first");
    EXPECT_EQ(Bits<double>(Member(doc, *second, "weight")), -2.25);

    const Doc::Object* point = doc.Target(Member(doc, root, "point"));
    ASSERT_TRUE(point);
    EXPECT_LT(point->id, 0) << "value types are written inline with negative ids";
    EXPECT_EQ(Bits<int32_t>(Member(doc, *point, "y")), -4);

    const Doc::Object* things = doc.Target(Member(doc, root, "things"));
    ASSERT_TRUE(things && things->kind == Doc::ObjectKind::ValueArray);
    EXPECT_EQ(things->count, 300u);
    // A run of nulls takes one entry however long it is, so 300 elements are held in four: the
    // string, the float, a run of 297 and the shared object, 1 + 1 + 297 + 1. Code that walks an
    // array must add up run lengths and not use the entry's position as the index.
    ASSERT_EQ(doc.Elements(*things).size(), 4u);
    EXPECT_EQ(doc.Target(doc.Elements(*things)[0])->text, "text");
    EXPECT_EQ(Bits<float>(doc.Elements(*things)[1]), 2.5f);
    EXPECT_EQ(doc.Elements(*things)[2].kind, Doc::ValueKind::NullRun);
    EXPECT_EQ(doc.Elements(*things)[2].bits, 297u);
    EXPECT_EQ(doc.Target(doc.Elements(*things)[3]), nested) << "a shared object resolves to the same record";

    const Doc::Object* names = doc.Target(Member(doc, root, "names"));
    ASSERT_TRUE(names && doc.Elements(*names).size() == 4);
    // A lone null is an entry of its own kind, not a run of length one.
    EXPECT_EQ(doc.Elements(*names)[1].kind, Doc::ValueKind::Null);
    EXPECT_EQ(doc.Elements(*names)[3].kind, Doc::ValueKind::Reference);
    EXPECT_EQ(doc.Target(doc.Elements(*names)[3]), doc.Target(doc.Elements(*names)[0]))
        << "a repeated string";

    const Doc::Object* jagged = doc.Target(Member(doc, root, "jagged"));
    ASSERT_TRUE(jagged && jagged->arrayType == NrbfBinaryArrayType::Jagged);
    // The outer array holds references; each inner array is a separate object with its own raw
    // data.
    EXPECT_EQ(Element<int32_t>(*doc.Target(doc.Elements(*jagged)[0]), 1), 2);

    const Doc::Object* cube = doc.Target(Member(doc, root, "cube"));
    ASSERT_TRUE(cube && cube->rank == 3);
    EXPECT_EQ(doc.Length(*cube, 0), 2);
    EXPECT_EQ(doc.Length(*cube, 2), 2);
    // The index is flat across all three dimensions, so 3 means the fourth number stored.
    EXPECT_EQ(Element<double>(*cube, 3), 4.0);

    const Doc::Object* offset = doc.Target(Member(doc, root, "offset"));
    ASSERT_TRUE(offset);
    EXPECT_EQ(doc.LowerBound(*offset, 0), 5);
    // Raw positions start at 0 whatever the lower bound is. With a lower bound of 5, position 1 is
    // the element the writer knew as index 6.
    EXPECT_EQ(Element<int32_t>(*offset, 1), 12);

    const Doc::Object* list = doc.Target(Member(doc, root, "list"));
    ASSERT_TRUE(list && list->kind == Doc::ObjectKind::Class);
    EXPECT_TRUE(doc.Classes()[list->classInfo].library.empty()) << "a system class";
    EXPECT_EQ(Bits<int32_t>(Member(doc, *list, "_size")), 3);
    // The list is read through its fields: with a size of 3, index 2 of the backing array is the
    // last element in use.
    EXPECT_EQ(Element<int32_t>(*doc.Target(Member(doc, *list, "_items")), 2), 9);

    // Decimals are kept as the text in the stream, so no digits are lost to a floating-point type.
    EXPECT_EQ(Member(doc, root, "money").text, "12.345");
    // A character is kept as its UTF-8 bytes, two of them here.
    EXPECT_EQ(Member(doc, root, "letter").text, "\xD0\x96");
    EXPECT_EQ(Member(doc, root, "flag").bits, 1u);
    EXPECT_EQ(Bits<int64_t>(Member(doc, root, "big")), -9000000000LL);
    EXPECT_EQ(Member(doc, root, "small").bits, 200u);
    EXPECT_EQ(Bits<int64_t>(Member(doc, root, "span")), 900000000LL);
    EXPECT_EQ(Member(doc, root, "nothing").kind, Doc::ValueKind::Null);
}

// Records the reference writer uses for other type styles: members without types (values as typed
// primitive records), short null runs, string arrays and a library record in front of a value.
TEST(NrbfReader, ReadsClassRecordsWithoutMemberTypes) {
    StreamBuilder s;
    s.Header().Library(2);
    // The numbers are, in order, the object id, the member count and the library id, which must
    // match the library record above.
    s.Rec(R::ClassWithMembers).I32(1).Str("Loose").I32(3).Str("count").Str("names").Str("inner").I32(2);
    // With no types in the class record, the value brings its own. The bytes fe ff are
    // little-endian 0xfffe, which is -2 as a 16-bit number.
    s.Rec(R::MemberPrimitiveTyped).U8(static_cast<uint8_t>(P::Int16)).U8(0xfe).U8(0xff);
    s.Rec(R::ArraySingleString).I32(3).I32(4);
    // Fills the four announced elements with three entries: a run of two nulls, the string with id
    // 4, and a reference back to that string.
    s.Rec(R::ObjectNullMultiple256).U8(2);
    s.Rec(R::BinaryObjectString).I32(4).Str("z");
    s.Rec(R::MemberReference).I32(4);
    // A library record is no value. The reader has to take it in and go on to the next record for
    // the member still open.
    s.Library(5, "Other");
    s.Rec(R::SystemClassWithMembers).I32(6).Str("System.Thing").I32(1).Str("v");
    s.Rec(R::ObjectNull);
    s.End();

    Doc doc;
    std::string error;
    ASSERT_TRUE(NrbfReader::Read(s.bytes, doc, error)) << error;
    const auto& root = doc.Root();
    EXPECT_TRUE(doc.Classes()[root.classInfo].memberTypes.empty());
    EXPECT_EQ(Bits<int16_t>(Member(doc, root, "count")), -2);
    const Doc::Object* names = doc.Target(Member(doc, root, "names"));
    ASSERT_TRUE(names && doc.Elements(*names).size() == 3);
    // For a null run, bits holds the number of nulls, here 2.
    EXPECT_EQ(doc.Elements(*names)[0].bits, 2u);
    EXPECT_EQ(doc.Target(doc.Elements(*names)[2])->text, "z");
    EXPECT_EQ(doc.Classes()[doc.Target(Member(doc, root, "inner"))->classInfo].name, "System.Thing");
}

TEST(NrbfReader, RefusesMalformedStreamsWithOneReason) {
    // Returned by value, so each case extends a stream of its own. It already has the header and a
    // library, and later class records rely on that library's id.
    auto base = [] { return StreamBuilder().Header().Library(); };
    // A class of one member of the given type, with the rest of the stream appended by the case.
    auto oneMember = [&](B type, std::vector<uint8_t> info) {
        // Stops right after the class record: type byte, any extra type information, library id.
        // The case must append the member's value and the end record itself.
        auto s = base();
        s.ClassHead(1, "C", {"m"}).U8(static_cast<uint8_t>(type));
        s.bytes.insert(s.bytes.end(), info.begin(), info.end());
        return s.I32(2);
    };
    // Takes raw bytes so that a case can store text that is not valid UTF-8.
    auto stringOf = [&](std::string_view raw) {
        auto s = base();
        s.Rec(R::BinaryObjectString).I32(1).Str(raw);
        return s.End().bytes;
    };
    auto nested = [&](int depth) {
        auto s = base();
        s.ClassHead(1, "N", {"next"}).U8(static_cast<uint8_t>(B::Object)).I32(2);
        // Each record reuses the class of object 1 under a new id and becomes the value of the
        // previous object's one member, so every turn goes one level deeper. The null after the
        // loop closes the chain.
        for (int i = 0; i < depth; ++i) s.Rec(R::ClassWithId).I32(100 + i).I32(1);
        s.Rec(R::ObjectNull);
        return s.End().bytes;
    };

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        // A part of the expected message, which lets the reader add details such as a position
        // around it.
        const char* reason;
    };
    // Apart from the fault it is named for, a case should be well formed, or another check may
    // answer first. Sizes must be refused before they are used: 65536 x 65536 is 2^32, which wraps
    // to 0 in 32 bits, so a product taken in that width would make the huge rank-3 array look
    // empty. Likewise a million members or 0x7fffffff elements are announced with only a few bytes
    // following. The null run of 5 goes past an array of 3.
    const std::vector<Case> cases = {
        {"empty", {}, "not a serialization stream"},
        {"not a header", StreamBuilder().U8(5).I32(1).I32(1).I32(1).I32(1).bytes,
         "not a serialization stream"},
        {"other version",
         StreamBuilder().Rec(R::SerializedStreamHeader).I32(1).I32(-1).I32(2).I32(0).End().bytes,
         "unsupported stream version"},
        {"no message end", base().Int32Array(1, {1}).bytes, "stream ends early"},
        {"unknown record", base().U8(0x20).End().bytes, "unexpected record 32"},
        {"value record between objects", base().Rec(R::MemberReference).I32(1).End().bytes,
         "unexpected record 9"},
        {"root missing", base().Int32Array(7, {1}).End().bytes, "root object 1 is missing"},
        {"negative array length", base().Rec(R::ArraySingleObject).I32(1).I32(-1).End().bytes,
         "negative array length"},
        {"array longer than the stream",
         base().Rec(R::ArraySinglePrimitive).I32(1).I32(0x7fffffff).U8(8).I32(0).End().bytes,
         "stream ends early"},
        {"array size overflows",
         base()
             .Rec(R::BinaryArray)
             .I32(1)
             .U8(2)
             .I32(3)
             .I32(65536)
             .I32(65536)
             .I32(65536)
             .U8(0)
             .U8(8)
             .End()
             .bytes,
         "array too large"},
        {"member count larger than the stream",
         base().Rec(R::ClassWithMembers).I32(1).Str("C").I32(1000000).bytes,
         "member count larger than the stream"},
        {"duplicate object id", base().Int32Array(1, {1}).Int32Array(1, {2}).End().bytes,
         "duplicate object id 1"},
        {"reference to a missing id",
         oneMember(B::PrimitiveArray, {8}).Rec(R::MemberReference).I32(9).End().bytes,
         "reference to missing object id 9"},
        {"reference to the wrong kind",
         oneMember(B::PrimitiveArray, {8})
             .Rec(R::MemberReference)
             .I32(3)
             .Rec(R::BinaryObjectString)
             .I32(3)
             .Str("x")
             .End()
             .bytes,
         "member 'm' refers to an object of the wrong kind"},
        {"string member holding a primitive",
         oneMember(B::String, {}).Rec(R::MemberPrimitiveTyped).U8(8).I32(1).End().bytes,
         "member 'm' refers to an object of the wrong kind"},
        {"null run past its array",
         base().Rec(R::ArraySingleObject).I32(1).I32(3).Rec(R::ObjectNullMultiple256).U8(5).End().bytes,
         "null run past the end of its array"},
        {"null run outside an array",
         oneMember(B::Object, {}).Rec(R::ObjectNullMultiple256).U8(1).End().bytes,
         "null run outside an array"},
        {"overlong UTF-8", stringOf("\xC0\x80"), "invalid UTF-8"},
        {"UTF-8 surrogate", stringOf("\xED\xA0\x80"), "invalid UTF-8"},
        {"cut UTF-8 sequence", stringOf("ab\xE2\x82"), "invalid UTF-8"},
        {"string length of six groups",
         base().Rec(R::BinaryObjectString).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x0f).End().bytes,
         "bad string length"},
        {"class by id of an unknown class", base().Rec(R::ClassWithId).I32(1).I32(50).End().bytes,
         "refers to unknown class 50"},
        {"unknown library", base().Rec(R::ClassWithMembers).I32(1).Str("C").I32(0).I32(9).End().bytes,
         "unknown library id 9"},
        {"primitive kind 4", base().Rec(R::ArraySinglePrimitive).I32(1).I32(0).U8(4).End().bytes,
         "bad primitive type 4"},
        {"primitive kind String", base().Rec(R::ArraySinglePrimitive).I32(1).I32(0).U8(18).End().bytes,
         "bad primitive type 18"},
        {"member type 8", oneMember(static_cast<B>(8), {}).End().bytes, "bad member type 8"},
        {"array kind 6", base().Rec(R::BinaryArray).I32(1).U8(6).I32(1).I32(0).U8(0).U8(8).End().bytes,
         "bad array kind"},
        {"single array of rank 2",
         base().Rec(R::BinaryArray).I32(1).U8(0).I32(2).I32(1).I32(1).U8(0).U8(8).End().bytes,
         "bad array rank 2"},
        {"nesting too deep", nested(NrbfReader::kMaxDepth + 10), "nested too deep"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(Fails(c.bytes).find(c.reason), std::string::npos) << c.name << ": " << Fails(c.bytes);
    }
    // The argument counts the objects below the root, so this chain has kMaxDepth - 1 objects in
    // all. Together with the refused case above it brackets the limit without fixing the exact
    // depth.
    EXPECT_EQ(Fails(nested(NrbfReader::kMaxDepth - 2)), "(decoded)") << "nesting within the cap";
}

// Every cut and every single-byte change of a real record decodes or fails cleanly (the sanitizers
// watch for the rest): a refusal gives one line of reason, names only a byte the stream has and leaves
// no half-read document; a record that is accepted writes back to a stream that reads as the same record.
TEST(NrbfReader, SurvivesEveryTruncationAndByteChangeOfARecord) {
    const auto bytes = ReadData("reference_player.dat");
    // Without this, a file that failed to open would give no bytes, both loops would run zero
    // times and the test would pass.
    ASSERT_GT(bytes.size(), 100u);
    // Stops one short of the full size, so the longest cut lacks just the last byte and must be
    // refused too.
    for (size_t n = 0; n < bytes.size(); ++n) {
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_NE(Fails(cut), "(decoded)") << "cut at " << n;
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The values cover all bits clear, all bits set, and both sides of the top bit, which is
        // the sign of a number's high byte and the continuation mark in a string length.
        for (uint8_t v : {uint8_t{0x00}, uint8_t{0x7f}, uint8_t{0x80}, uint8_t{0xff}}) {
            auto changed = bytes;
            changed[i] = v;
            Doc doc;
            std::string error;
            if (!NrbfReader::Read(changed, doc, error)) {
                EXPECT_TRUE(!error.empty() && error.find('\n') == std::string::npos) << "byte " << i;
                // Not every reason has a position. The search runs from the end because the
                // position comes last, and 9 is the length of the searched text, so the number
                // starts right behind it.
                if (const size_t at = error.rfind(" at byte "); at != std::string::npos) {
                    // Equal to the size is allowed: a stream that ends early is reported at the
                    // position just past its last byte.
                    EXPECT_LE(std::stoul(error.substr(at + 9)), changed.size()) << "byte " << i << ": " << error;
                }
                EXPECT_TRUE(doc.Objects().empty() && doc.Classes().empty() && doc.Values().empty())
                    << "byte " << i;
                continue;
            }
            PlayerData record;
            // A stream can be well formed and still not match the player record, for instance when
            // a changed byte hits a member's name. Such a refusal is an accepted outcome here.
            if (PlayerData::Decode(changed, record, error) != NrbfSchema::Match::Ok) continue;
            PlayerData again;
            // Whatever values the changed byte produced, a record that was accepted once must be
            // accepted again after Encode.
            ASSERT_EQ(PlayerData::Decode(record.Encode(), again, error), NrbfSchema::Match::Ok)
                << "byte " << i << ": " << error;
            EXPECT_EQ(again.Encode(), record.Encode()) << "byte " << i;  // bytes: a NaN is not equal to itself
        }
    }
}
