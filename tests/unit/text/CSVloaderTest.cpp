/*
 * Compares the CSV loader's line splitter with two other readings of the same rule, std::regex
 * and, where it is installed, Mono's Regex.Split, then checks field cleaning, column choice and
 * error reports on small tables. Both comparisons run over one generated set of lines. The column
 * tests put text straight into csvFile, while the CSVloaderLoad tests go through LoadCSV and the
 * content folders that LocalizationFixture sets up.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
// libstdc++ 12's regex compiler trips a false maybe-uninitialized warning under the sanitizers.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#include <string>
#include <vector>

#include "LocalizationFixture.h"
#include "engine/core/Log.h"
#include "engine/testing/TestPaths.h"
#include "text/CSVloader.h"

namespace {

// The table's split rule as the regular expression states it; .NET's Split keeps every empty piece,
// the trailing one included, so the pieces are cut by hand around each match.
std::vector<std::string> RegexSplit(const std::string& line) {
    // A comma splits when an even number of quotes follows it: the lookahead eats quotes in pairs
    // and then refuses one more. In "a,b",c the first comma has one quote after it and stays; the
    // second has none and splits.
    static const std::regex comma(R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re");
    std::vector<std::string> out;
    size_t start = 0;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), comma); it != std::sregex_iterator();
         ++it) {
        out.push_back(line.substr(start, static_cast<size_t>(it->position()) - start));
        start = static_cast<size_t>(it->position() + it->length());
    }
    // Runs with or without a match, so an empty line gives one empty piece and "a," gives "a" and
    // "".
    out.push_back(line.substr(start));
    return out;
}

std::vector<std::string> LinearSplit(const std::string& line) {
    std::vector<std::string> out;
    for (std::string_view f : CSVloader::SplitLine(line)) out.emplace_back(f);
    return out;
}

CSVloader::Dictionary Column(const std::string& text, const char* language) {
    CSVloader loader;
    loader.csvFile = text;
    auto dictionary = loader.GetDictionaryValues(language);
    // ASSERT cannot be used in a function that returns a value, so a failed load goes on with an
    // empty dictionary and the caller's at() throws.
    EXPECT_TRUE(dictionary.has_value());
    return dictionary.value_or(CSVloader::Dictionary{});
}

// Every line up to length 7 over the characters that matter, then random longer ones.
std::vector<std::string> GeneratedLines() {
    const std::string alphabet = "a,\" ";
    std::vector<std::string> lines{""};
    for (size_t begin = 0, length = 1; length <= 7; ++length) {
        // The range from begin to end holds the strings of the previous length; end is fixed first
        // because push_back grows the vector. One empty string becomes 4 strings, those become 16,
        // and by length 7 there are 21845 lines.
        const size_t end = lines.size();
        for (size_t i = begin; i < end; ++i) {
            for (char c : alphabet) lines.push_back(lines[i] + c);
        }
        begin = end;
    }
    // The fixed seed repeats the same lines on every run, so a mismatch can be reproduced.
    std::mt19937 rng(2024);
    for (int n = 0; n < 3000; ++n) {
        std::string line;
        const int length = static_cast<int>(rng() % 40);
        for (int i = 0; i < length; ++i) line += "ab,\" x,\"\""[rng() % 10];
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

TEST(CSVloader, LinearSplitMatchesTheRegularExpressionOnEveryShortLine) {
    const std::vector<std::string> lines = GeneratedLines();
    int mismatches = 0;
    for (const std::string& line : lines) {
        if (LinearSplit(line) != RegexSplit(line) && ++mismatches <= 5)
            ADD_FAILURE() << "line [" << line << "]";
    }
    EXPECT_EQ(mismatches, 0);
}

// The expression comes from a .NET program; where Mono is installed, its own Regex.Split is the referee,
// also on the shipped table whose long lines are beyond std::regex.
TEST(CSVloader, LinearSplitMatchesDotNetRegexSplit) {
    if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "mcs and mono are not installed";
    }
    namespace fs = std::filesystem;
    const fs::path dir = engine::TestPaths::MakeTempDir("eh-split");
    std::vector<std::string> lines = GeneratedLines();
    {
        std::ifstream table(engine::TestPaths::SourceRoot() / "assets" / "localization.csv",
                            std::ios::binary);
        for (std::string line; std::getline(table, line);) lines.push_back(line);
    }
    {
        // The inner scope closes both files, which flushes them before mcs and mono read them.
        std::ofstream in(dir / "in.txt", std::ios::binary);
        for (const std::string& line : lines) in << line << '\n';
        std::ofstream cs(dir / "split.cs");
        // UTF8Encoding(false) writes no byte order mark, which would otherwise stick to the first
        // line. The input ends in a line feed, so Split yields one extra empty line that the loop
        // below leaves unread.
        cs << "using System; using System.IO; using System.Text; using System.Text.RegularExpressions;\n"
              "class Split { static void Main(string[] a) {\n"
              "  var re = new Regex(\",(?=(?:[^\\\"]*\\\"[^\\\"]*\\\")*(?![^\\\"]*\\\"))\");\n"
              "  var sb = new StringBuilder();\n"
              "  foreach (var line in File.ReadAllText(a[0], new UTF8Encoding(false)).Split('\\n'))\n"
              "    sb.Append(string.Join(\"\\u0001\", re.Split(line))).Append('\\n');\n"
              "  File.WriteAllText(a[1], sb.ToString(), new UTF8Encoding(false)); } }\n";
    }
    const std::string d = "'" + dir.string() + "'";
    ASSERT_EQ(std::system(("mcs -nologo -out:" + d + "/split.exe " + d + "/split.cs >/dev/null").c_str()), 0);
    ASSERT_EQ(std::system(("mono " + d + "/split.exe " + d + "/in.txt " + d + "/out.txt").c_str()), 0);

    std::ifstream out(dir / "out.txt", std::ios::binary);
    int mismatches = 0;
    for (const std::string& line : lines) {
        std::string expected;
        ASSERT_TRUE(std::getline(out, expected)) << "Mono gave fewer lines";
        std::string ours;
        for (std::string_view f : CSVloader::SplitLine(line)) ours.append(f).push_back('\x01');
        // Removes the separator after the last field. This relies on SplitLine giving at least one
        // field even for an empty line, since pop_back on an empty string is undefined.
        ours.pop_back();
        if (ours != expected && ++mismatches <= 5) ADD_FAILURE() << "line [" << line << "]";
    }
    EXPECT_EQ(mismatches, 0);
    fs::remove_all(dir);
}

TEST(CSVloader, SplitKeepsQuotedCommasAndEmptyFields) {
    EXPECT_EQ(LinearSplit(R"("k","a, b","c")"), (std::vector<std::string>{R"("k")", R"("a, b")", R"("c")"}));
    EXPECT_EQ(LinearSplit("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(LinearSplit(""), std::vector<std::string>{""});
}

// Quotes and leading blanks must go together: in the "mixed lead" case, trimming first and
// dropping quotes afterwards would leave the blank that stood between two quotes. Blanks inside
// and at the end stay.
TEST(CSVloader, CleanFieldDropsLeadingBlanksAndEveryQuote) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {R"("Hello, world")", "Hello, world"},
        {R"("   spaced")", "spaced"},
        {R"( " "mixed lead")", "mixed lead"},
        {R"("say "hi" now")", "say hi now"},
        {R"("trailing  ")", "trailing  "},
        {R"("")", ""},
        {"plain", "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(CSVloader::CleanField(c.in), c.out) << c.in;
}

// Covers the irregular rows: of two "greet" rows the first wins, a row too short for the language
// leaves its key out instead of storing an empty text, a blank line adds no empty key, and a
// carriage return does not end up in the last field.
TEST(CSVloader, RowsGiveTheirLanguageColumn) {
    const std::string text =
        "\"key\",\"en\",\"ru\"\n"
        "\"greet\",\"Hello, traveller\",\"Привет, путник\"\n"
        "\"pad\",\"   padded\",\"  отступ\"\n"
        "\"greet\",\"Second\",\"Второй\"\n"
        "\"short\",\"only English\"\n"
        "\n"
        "\"crlf\",\"Line\",\"Строка\"\r\n";
    const CSVloader::Dictionary en = Column(text, "en"), ru = Column(text, "ru");
    EXPECT_EQ(en.at("greet"), "Hello, traveller");
    EXPECT_EQ(ru.at("greet"), "Привет, путник");
    EXPECT_EQ(en.at("pad"), "padded");
    EXPECT_EQ(ru.at("pad"), "отступ");
    EXPECT_EQ(en.at("short"), "only English");
    EXPECT_EQ(ru.count("short"), 0u);
    EXPECT_EQ(ru.at("crlf"), "Строка");
    EXPECT_EQ(en.count(""), 0u);
}

TEST(CSVloader, LanguageColumnIsFoundBySubstringAfterTheKey) {
    const std::string text = "\"id\",\"lang-en-GB\",\"lang-ru-RU\"\n\"a\",\"A\",\"Б\"\n";
    EXPECT_EQ(Column(text, "en").at("a"), "A");
    EXPECT_EQ(Column(text, "ru").at("a"), "Б");
}

TEST(CSVloader, HeaderWithoutALanguageColumnIsAnError) {
    struct Case {
        const char* header;
        const char* language;
    } cases[] = {
        {"\"key\",\"en\",\"fr\"", "ru"},
        {"key,en,ru", "en"},                // unquoted: the whole header is field 0
        {"\"token\",\"de\",\"ru\"", "en"},  // only the key column holds the code
        {"", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        engine::LogCapture log;
        CSVloader loader;
        // The data row is well formed, so the header alone decides the failure.
        loader.csvFile = std::string(c.header) + "\n\"a\",\"b\",\"c\"\n";
        EXPECT_FALSE(loader.GetDictionaryValues(c.language).has_value());
        EXPECT_TRUE(log.Contains(std::string("header has no column for language \"") + c.language + "\""));
    }
}

using CSVloaderLoad = LocalizationFixture;

TEST_F(CSVloaderLoad, WarnsAboutLinesWithAnOddNumberOfQuotes) {
    Serve("\"key\",\"en\",\"ru\"\n\"ok\",\"A\",\"Б\"\n\"bad\",\"A,\"Б\"\n");
    engine::LogCapture log;
    CSVloader loader;
    ASSERT_TRUE(loader.LoadCSV());
    EXPECT_EQ(log.Count("odd number of double quotes"), 1);
    EXPECT_TRUE(log.Contains("line 3 has an odd number"));
}

TEST_F(CSVloaderLoad, MissingResourceIsAnError) {
    Serve(std::nullopt);
    engine::LogCapture log;
    CSVloader loader;
    EXPECT_FALSE(loader.LoadCSV());
    EXPECT_TRUE(log.Contains("Could not load the localization table \"localization\": "));
}
