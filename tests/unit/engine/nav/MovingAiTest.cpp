/*
 * Feeds short in-memory texts to the octile map parser and the scenario parser and checks what
 * comes out. On success the parsed object is compared field by field. On failure only the returned
 * false and the error text matter, so the bad inputs sit in tables that pair a text with the start
 * of its message. The file name passed to Parse is merely a label for messages, and the one real
 * file access is a Load that has to fail.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/nav/MovingAiMap.h"
#include "engine/nav/MovingAiScenarios.h"
#include "engine/testing/TestPaths.h"

using engine::MovingAiMap;
using engine::MovingAiScenarios;

TEST(MovingAiMap, ReadsTerrainAndHeaderInEitherOrder) {
    MovingAiMap m;
    std::string error;
    // Width comes before height here, while the malformed cases below put height first, so the two
    // tests cover both orders. The CRLF line ends and the blank line after the last row must be
    // accepted too.
    ASSERT_TRUE(MovingAiMap::Parse("type octile\r\nwidth 4\r\nheight 2\r\nmap\r\n.GS@\r\nOTW.\r\n\r\n",
                                   "a.map", m, error))
        << error;
    EXPECT_EQ(m.width, 4);
    EXPECT_EQ(m.height, 2);
    // Indexed as [y][x], with the first text row as y = 0: '.', 'G' and 'S' are passable, '@',
    // 'O', 'T' and 'W' are not.
    const bool open[2][4] = {{true, true, true, false}, {false, false, false, true}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(m.IsPassable(x, y), open[y][x]) << x << "," << y;
    // Column 4 is the first one past a width of 4. Cells outside the map read as impassable
    // instead of being an error.
    EXPECT_FALSE(m.IsPassable(4, 0));
    EXPECT_FALSE(m.IsPassable(0, -1));
}

TEST(MovingAiMap, MalformedFilesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;  // expected prefix "m.map:<line>: " then this fragment
    };
    // Line numbers start at 1. Something missing at the end is reported on the last line present:
    // the second case has five lines and one of its two rows, hence m.map:5. The oversized map is
    // refused at its 'map' line, before its rows are counted; 100000 x 100000 is 10,000,000,000
    // cells, more than a 32-bit int holds.
    const Case cases[] = {
        {"type octile\nheight 2\nwidth 2\nmap\n..\n.\n", "m.map:6: map row has 1 characters, expected 2"},
        {"type octile\nheight 2\nwidth 2\nmap\n..\n", "m.map:5: expected 2 map rows, found 1"},
        {"type octile\nheight 1\nwidth 3\nmap\n.x.\n", "m.map:5: unknown terrain 'x' in column 2"},
        {"type octile\nheight 1\nwidth 1\nmap\n.\n..\n", "m.map:6: unexpected text after the last map row"},
        {"type octile\nheight -2\nwidth 2\nmap\n", "m.map:2: height must be a positive integer"},
        {"type octile\nheight two\nwidth 2\nmap\n", "m.map:2: height must be a positive integer"},
        {"type octile\nheight 2\nmap\n..\n..\n", "m.map:3: missing the width or height line"},
        {"type hex\nheight 1\nwidth 1\nmap\n.\n", "m.map:1: map type 'hex' is not octile"},
        {"height 1\nwidth 1\nmap\n.\n", "m.map:3: missing the 'type octile' line"},
        {"type octile\nheight 1\nwidth 1\n", "m.map:3: missing the 'map' line"},
        {"type octile\nsize 4\n", "m.map:2: unexpected header line 'size 4'"},
        {"", "m.map:1: missing the 'map' line"},
        {"type octile\nheight 100000\nwidth 100000\nmap\n",
         "m.map:4: map of 100000 x 100000 cells is too large"},
    };
    for (const Case& c : cases) {
        MovingAiMap m;
        std::string error;
        EXPECT_FALSE(MovingAiMap::Parse(c.text, "m.map", m, error)) << c.text;
        // rfind with position 0 can match only at the very start, which makes this a prefix test;
        // the real message may run on.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got: " << error;
    }
    MovingAiMap m;
    std::string error;
    // A file that can't be read has no line to blame, so the message holds just the path, and it
    // is compared in full.
    EXPECT_FALSE(MovingAiMap::Load("/nonexistent/x.map", m, error));
    EXPECT_EQ(error, "/nonexistent/x.map: cannot read the file");
}

TEST(MovingAiScenarios, ReadsTabSeparatedRoutes) {
    MovingAiScenarios s;
    std::string error;
    // The first route uses tabs, which lets its map name contain a space; the second is separated
    // by spaces. Its length fits the octile metric: from (0,0) to (3,2) is two diagonals and one
    // straight step, 2 * 1.41421356 + 1 = 3.82842712.
    ASSERT_TRUE(
        MovingAiScenarios::Parse("version 1\n0\tmaps/a b.map\t4\t3\t0\t0\t3\t2\t3.82842712\n"
                                 "\n2 a.map 4 3 1 2 1 2 0\n",
                                 "a.scen", s, error))
        << error;
    ASSERT_EQ(s.scenarios.size(), 2u);
    const auto& a = s.scenarios[0];
    EXPECT_EQ(a.line, 2);
    EXPECT_EQ(a.map, "maps/a b.map");
    EXPECT_EQ(a.mapWidth, 4);
    EXPECT_EQ(a.mapHeight, 3);
    EXPECT_EQ(a.goalX, 3);
    EXPECT_EQ(a.goalY, 2);
    EXPECT_DOUBLE_EQ(a.optimalLength, 3.82842712);
    EXPECT_EQ(s.scenarios[1].line, 4);
    EXPECT_EQ(s.scenarios[1].bucket, 2);
    EXPECT_EQ(s.scenarios[1].startY, 2);
}

TEST(MovingAiScenarios, MalformedFilesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", "s.scen:1: empty file: expected 'version 1'"},
        {"version 2\n", "s.scen:1: expected 'version 1', got 'version 2'"},
        {"0\tm.map\t4\t4\t0\t0\t1\t1\t1.4\n", "s.scen:1: expected 'version 1'"},
        {"version 1\n0\tm.map\t4\t4\t0\t0\t1\t1\n", "s.scen:2: expected 9 fields"},
        {"version 1\n0\tm.map\t4\t4\t0\t0\t1\t1\t1.4\n0\tm.map\t4\t4\tx\t0\t1\t1\t1.4\n",
         "s.scen:3: start x 'x' is not an integer"},
        {"version 1\n0\tm.map\t4\t4\t0\t0\t1\t1\tlong\n",
         "s.scen:2: optimal length 'long' is not a non-negative"},
        {"version 1\n0\tm.map\t4\t4\t0\t0\t1\t1\t-2\n",
         "s.scen:2: optimal length '-2' is not a non-negative"},
        {"version 1\n0\tm.map\t4\t4\t0\t0\t1\t1\tnan\n", "s.scen:2: optimal length 'nan'"},
        {"version 1\n0\tm.map\t0\t4\t0\t0\t0\t0\t0\n", "s.scen:2: map width and height must be positive"},
        {"version 1\n0\tm.map\t4\t4\t4\t0\t1\t1\t1\n", "s.scen:2: start lies outside the map"},
        {"version 1\n0\tm.map\t4\t4\t0\t0\t1\t-1\t1\n", "s.scen:2: goal lies outside the map"},
    };
    for (const Case& c : cases) {
        MovingAiScenarios s;
        std::string error;
        EXPECT_FALSE(MovingAiScenarios::Parse(c.text, "s.scen", s, error)) << c.text;
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got: " << error;
    }
}
