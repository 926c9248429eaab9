#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Reads the localization table: a header naming the columns, then one row per key.
class CSVloader {
  public:
    using Dictionary = std::unordered_map<std::string, std::string>;

    std::string csvFile;
    char lineSeperator = '\n';
    char surround = '"';
    std::vector<std::string> fieldSeparator = {"\",\""};

    /// Takes the text of the resource "localization" into `csvFile` and warns about every line with an
    /// odd number of double quotes. False (with an error logged) when the resource cannot be read.
    bool LoadCSV();

    /// Key -> text of the first header column containing `attributeId` ("en", "ru"), built from
    /// `csvFile`: the first row of a key wins, rows too short for the column are skipped. None, with
    /// an error logged, when the header has no such column after the key column.
    std::optional<Dictionary> GetDictionaryValues(std::string_view attributeId) const;

    /// Splits a line at every comma followed by an even number of double quotes on the rest of the line
    /// (the comma-outside-quotes rule). Empty fields are kept. Views point into `line`.
    static std::vector<std::string_view> SplitLine(std::string_view line);
    /// Leading spaces and quotes removed, then every other quote deleted.
    static std::string CleanField(std::string_view field);
    /// The table's lines, split at the line separator, each without a trailing carriage return.
    std::vector<std::string_view> Lines() const;
};
