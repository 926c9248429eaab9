// The one UTF-8 decoder, as typed text, drawn text and saved records use it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf8.h"

namespace {

using engine::Utf8;

TEST(Utf8, DecodeRejectsMalformedSequences) {
    struct Case {
        const char* bytes;
        bool ok;
    };
    const Case cases[] = {{"A", true},
                          {"\xD0\x98", true},
                          {"\xF0\x9F\x98\x80", true},
                          {"\xC0\xAF", false},
                          {"\xED\xA0\x80", false},  // overlong, surrogate
                          {"\xE2\x82", false},
                          {"\x80", false},
                          {"\xF4\x90\x80\x80", false},
                          {"\xF8\x88\x80\x80\x80", false}};
    for (const auto& c : cases) {
        size_t pos = 0;
        char32_t cp;
        EXPECT_EQ(Utf8::Decode(c.bytes, pos, cp), c.ok) << c.bytes;
        EXPECT_EQ(Utf8::IsValid(c.bytes), c.ok) << c.bytes;
    }
    EXPECT_EQ(Utf8::Length("Привет"), 6u);
    EXPECT_EQ(Utf8::Offset("Привет", 2), 4u);
}

TEST(Utf8, EachIllFormedByteBecomesOneReplacement) {
    const std::vector<char32_t> cps = Utf8::DecodeAll("a\xff\xd0\x96\xe2\x82");
    EXPECT_EQ(cps, (std::vector<char32_t>{U'a', 0xFFFD, U'Ж', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(Utf8::Sanitized("a\xff\xd0\x96\xe2\x82"), "a\xEF\xBF\xBDЖ\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Sanitized("plain text, долгий"), "plain text, долгий");
    std::string back;
    Utf8::Append(back, U'Ж');
    Utf8::Append(back, U'😀');
    EXPECT_EQ(back, "Ж😀");
    // The ASCII fast path must still see a bad byte after a long plain run.
    std::string run(17, 'a');
    EXPECT_FALSE(Utf8::IsValid(run + "\xC0\xAF"));
    run += "Ж";
    EXPECT_TRUE(Utf8::IsValid(run));
}

}  // namespace
