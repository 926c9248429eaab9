#include "text/CSVloader.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kResourceName = "localization";
}

bool CSVloader::LoadCSV() {
    std::string error;
    std::optional<std::string> text = engine::Resources::LoadText(kResourceName, &error);
    if (!text) {
        csvFile.clear();
        engine::Log::Error(std::string("Could not load the localization table \"") + kResourceName +
                           "\": " + error);
        return false;
    }
    csvFile = std::move(*text);
    const std::vector<std::string_view> lines = Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (std::count(lines[i].begin(), lines[i].end(), surround) % 2 != 0) {
            // The split still runs, but the fields of such a line are rarely what was meant.
            engine::Log::Warning("Localization table line " + std::to_string(i + 1) +
                                 " has an odd number of double quotes");
        }
    }
    return true;
}

std::vector<std::string_view> CSVloader::Lines() const {
    std::vector<std::string_view> lines;
    std::string_view rest(csvFile);
    while (true) {
        const size_t end = rest.find(lineSeperator);
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

namespace {

// The split rule, stopping once `maxFields` fields are complete (the rest of the line is not needed).
void SplitInto(std::string_view line, std::vector<std::string_view>& fields, size_t maxFields) {
    fields.clear();
    // A comma splits where the count of quotes after it is even. Comma to comma, the quotes passed are
    // counted off: every byte is looked at twice at most, however the quotes and commas fall.
    size_t quotesAfter = static_cast<size_t>(std::count(line.begin(), line.end(), '"'));
    size_t start = 0;
    size_t counted = 0;
    for (size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', comma + 1)) {
        quotesAfter -= static_cast<size_t>(std::count(line.begin() + counted, line.begin() + comma, '"'));
        counted = comma;
        if (quotesAfter % 2 != 0) continue;
        fields.push_back(line.substr(start, comma - start));
        if (fields.size() == maxFields) return;
        start = comma + 1;
    }
    fields.push_back(line.substr(start));
}

}  // namespace

std::vector<std::string_view> CSVloader::SplitLine(std::string_view line) {
    std::vector<std::string_view> fields;
    SplitInto(line, fields, std::numeric_limits<size_t>::max());
    return fields;
}

std::string CSVloader::CleanField(std::string_view field) {
    std::string out;
    const size_t first = field.find_first_not_of(" \"");
    if (first == std::string_view::npos) return out;
    field.remove_prefix(first);
    out.reserve(field.size());
    for (size_t quote = field.find('"'); quote != std::string_view::npos; quote = field.find('"')) {
        out.append(field.substr(0, quote));
        field.remove_prefix(quote + 1);
    }
    out.append(field);
    return out;
}

std::optional<CSVloader::Dictionary> CSVloader::GetDictionaryValues(std::string_view attributeId) const {
    const std::vector<std::string_view> lines = Lines();
    const std::string_view header = lines.front();

    // Columns are found on the header split at quote-comma-quote only; field 0 is the key column, so a
    // language found there means the header is not quoted as the table requires.
    int attributeIndex = -1;
    std::string_view rest = header;
    for (int index = 0;; ++index) {
        size_t cut = std::string_view::npos;
        size_t cutLength = 0;
        for (const std::string& separator : fieldSeparator) {
            const size_t at = separator.empty() ? std::string_view::npos : rest.find(separator);
            if (at < cut) cut = at, cutLength = separator.size();
        }
        const std::string_view column = rest.substr(0, cut);
        if (column.find(attributeId) != std::string_view::npos) {
            attributeIndex = index;
            break;
        }
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + cutLength);
    }
    if (attributeIndex <= 0 || attributeId.empty()) {
        std::string shown(header.substr(0, 120));
        if (header.size() > 120) shown += "...";
        engine::Log::Error("Localization table header has no column for language \"" +
                           std::string(attributeId) +
                           "\" (expected a quoted header like \"key\",\"en\",\"ru\"): " + shown);
        return std::nullopt;
    }

    Dictionary dictionary;
    dictionary.reserve(lines.size());
    const size_t needed = static_cast<size_t>(attributeIndex) + 1;
    std::vector<std::string_view> fields;
    for (std::string_view line : lines) {
        SplitInto(line, fields, needed);
        if (fields.size() < needed) continue;
        auto [entry, added] = dictionary.try_emplace(CleanField(fields[0]));
        if (added) entry->second = CleanField(fields[attributeIndex]);
    }
    return dictionary;
}
