#pragma once
#include <array>

/// Experience needed to leave each level, from level 1 to 15; every later level needs the last entry.
struct ExperienceTable {
    static constexpr int kEntries = 15;
    using Table = std::array<int, kEntries>;
    static constexpr Table kDefault = {220,  440,  700,  980,  1300, 1640, 2020, 2460,
                                       2920, 3440, 4000, 4640, 5340, 6220, 7400};

    /// Index of the entry for a level: levels from 15 on read the last entry, a stored level of 0 or
    /// below reads the first.
    static constexpr int IndexFor(int level) {
        return level < 1 ? 0 : (level > kEntries ? kEntries - 1 : level - 1);
    }
    /// The need of that level in that table.
    static constexpr int NeedFor(const Table& table, int level) { return table[IndexFor(level)]; }
};
