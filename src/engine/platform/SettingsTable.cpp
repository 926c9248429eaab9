/*
 * Turns the rows of a JSON settings document into typed definitions and answers typed reads and
 * writes of those settings against a key-value store. Loading runs from Load through LoadFile and
 * Read to a row reader, and the new rows replace the old ones only once the whole document has
 * passed. A read finds the row, parses and checks what the store holds under its name, and falls
 * back to the row's default; a write is checked against the same row before it reaches the store.
 * The table itself holds no current values, so other writers of the store are seen at the next
 * read. The process-wide table and the platform name live in function-local slots, and the
 * platform must be set before loading because it picks the defaults then.
 */
#include "engine/platform/SettingsTable.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonDocument.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kTableFile = "settings.json";

// Accepts the text only when the number uses it up: "12" passes, while "12px" stops at the "p" and
// is refused. In that second case `out` has already been written, so callers must go by the
// result.
bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// The same whole-text rule as ParseInt. from_chars also reads "inf" and "nan", which the isfinite
// test turns away.
bool ParseFloat(std::string_view text, float& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

// A JSON value as a value of the type; none (with `why`) when it is not one.
std::optional<SettingValue> FromJson(const nlohmann::json& j, SettingType type, std::string& why) {
    switch (type) {
        case SettingType::Bool:
            if (j.is_boolean()) return j.get<bool>();
            why = "expected true or false";
            break;
        case SettingType::Int:
            // nlohmann's is_number_integer is also true for unsigned numbers, so this branch takes
            // the signed ones and the next the unsigned ones, each with a bound that fits its
            // type. 3000000000 is above INT_MAX and 1.0 is a floating-point number, so both end in
            // the error.
            if (j.is_number_integer() && !j.is_number_unsigned() && j.get<long long>() >= INT_MIN &&
                j.get<long long>() <= INT_MAX)
                return static_cast<int>(j.get<long long>());
            if (j.is_number_unsigned() && j.get<unsigned long long>() <= INT_MAX)
                return static_cast<int>(j.get<unsigned long long>());
            why = "expected a whole number";
            break;
        case SettingType::Float:
            // Whole numbers pass too, so a float setting may be written as 1. The limit lies just
            // under the largest float, so narrowing the double cannot overflow to infinity.
            if (j.is_number() && std::isfinite(j.get<double>()) && std::fabs(j.get<double>()) <= 3.4e38)
                return j.get<float>();
            why = "expected a number";
            break;
        case SettingType::String:
            if (j.is_string()) return j.get<std::string>();
            why = "expected a string";
            break;
    }
    return std::nullopt;
}

// Reads one row; false with `error` set.
bool ReadRow(const nlohmann::json& j, const std::string& at, const std::string& file, SettingDefinition& row,
             LoadError& error) {
    // Always returns false, so each check can fill `error` and leave in one statement. The row may
    // be half filled by then; Read drops it.
    auto fail = [&](const std::string& path, std::string message) {
        error = LoadError{file, path, std::move(message)};
        return false;
    };
    if (!j.is_object())
        return fail(at, std::string("expected an object, found ") + JsonDocument::Describe(j));
    // Every key is compared with this list before any is read, so a misspelt optional key such as
    // "rnage" is an error instead of a limit that silently does not apply.
    static const char* const known[] = {"name", "type", "default", "android", "range", "values", "description"};
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(std::begin(known), std::end(known), it.key()) == std::end(known))
            return fail(JsonDocument::Key(at, it.key()),
                        "unknown key '" + it.key() +
                            "' (a setting has name, type, default, android, range, values and description)");
    }
    auto name = j.find("name");
    if (name == j.end() || !name->is_string() || name->get<std::string>().empty())
        return fail(JsonDocument::Key(at, "name"), "expected the setting's name");
    row.name = name->get<std::string>();
    auto type = j.find("type");
    if (type == j.end() || !type->is_string())
        return fail(JsonDocument::Key(at, "type"), "expected one of bool, int, float, string");
    // The type has to be known from here on: it decides whether a range or a list of values is
    // allowed and how bounds and defaults are parsed.
    if (!SettingDefinition::ParseType(type->get<std::string>(), row.type))
        return fail(JsonDocument::Key(at, "type"),
                    "unknown type '" + type->get<std::string>() + "' (expected bool, int, float or string)");
    auto description = j.find("description");
    if (description == j.end() || !description->is_string())
        return fail(JsonDocument::Key(at, "description"), "expected a description of the setting");
    row.description = description->get<std::string>();

    const bool numeric = row.type == SettingType::Int || row.type == SettingType::Float;
    if (auto range = j.find("range"); range != j.end()) {
        const std::string path = JsonDocument::Key(at, "range");
        if (!numeric)
            return fail(
                path, std::string("a ") + SettingDefinition::TypeName(row.type) + " setting takes no range");
        if (!range->is_array() || range->size() != 2) return fail(path, "expected [lowest, highest]");
        for (size_t i = 0; i < 2; ++i) {
            const nlohmann::json& bound = (*range)[i];
            std::string why;
            // The parsed bound is thrown away; the call only makes sure it is of the row's type,
            // so an int setting cannot have a bound of 0.5.
            if (!FromJson(bound, row.type, why)) return fail(JsonDocument::Index(path, i), why);
        }
        row.min = (*range)[0].get<double>();
        row.max = (*range)[1].get<double>();
        // Equal bounds are allowed and leave a single legal value.
        if (*row.min > *row.max) return fail(path, "the lowest value is above the highest");
    }
    if (auto values = j.find("values"); values != j.end()) {
        const std::string path = JsonDocument::Key(at, "values");
        if (row.type != SettingType::String)
            return fail(path, std::string("a ") + SettingDefinition::TypeName(row.type) +
                                  " setting takes no list of values");
        // An empty list is refused because an empty `values` in the row means that any string will
        // do.
        if (!values->is_array() || values->empty()) return fail(path, "expected a list of strings");
        for (size_t i = 0; i < values->size(); ++i) {
            if (!(*values)[i].is_string()) return fail(JsonDocument::Index(path, i), "expected a string");
            row.values.push_back((*values)[i].get<std::string>());
        }
    }
    auto value = j.find("default");
    const std::string path = JsonDocument::Key(at, "default");
    if (value == j.end()) return fail(path, "expected the setting's default value");
    std::string why;
    auto parsed = FromJson(*value, row.type, why);
    if (!parsed) return fail(path, why);
    // Check reads the row's bounds and values, so they must be filled in before the defaults are
    // looked at. With a range of [0, 1], a default of 2 fails here at load time.
    if (std::string fault = row.Check(*parsed); !fault.empty()) return fail(path, fault);
    row.defaultValue = std::move(*parsed);
    // Parsed and checked on every platform, so a bad "android" value is also reported on a desktop
    // run. It replaces the default only if the platform name says so at this moment; a later
    // SetPlatform does not touch rows already read.
    if (auto android = j.find("android"); android != j.end()) {
        const std::string at2 = JsonDocument::Key(at, "android");
        auto value2 = FromJson(*android, row.type, why);
        if (!value2) return fail(at2, why);
        if (std::string fault = row.Check(*value2); !fault.empty()) return fail(at2, fault);
        row.androidDefault = std::move(*value2);
        if (SettingsTable::Platform() == "android") row.defaultValue = *row.androidDefault;
    }
    return true;
}

std::string& PlatformSlot() {
#ifdef __ANDROID__
    static std::string platform = "android";
#else
    static std::string platform = "desktop";
#endif
    return platform;
}

// The slot is allocated once and never deleted, so the table is not torn down with the other
// statics at exit. It starts with an empty table, which lets Main be called before anything is
// loaded.
std::unique_ptr<SettingsTable>& MainSlot() {
    static auto* slot = new std::unique_ptr<SettingsTable>(std::make_unique<SettingsTable>());
    return *slot;
}

}  // namespace

SettingsTable::SettingsTable(SettingsStore* store) : _store(store) {}

const std::string& SettingsTable::Platform() {
    return PlatformSlot();
}

void SettingsTable::SetPlatform(std::string platform) {
    PlatformSlot() = std::move(platform);
}

// Looked up on every call, so a table without a store of its own follows whichever main store is
// installed at the time.
SettingsStore& SettingsTable::store() const {
    return _store ? *_store : SettingsStore::Main();
}

bool SettingsTable::Load() {
    auto file = Resources::FindFile(kTableFile);
    if (!file) {
        _rows.clear();
        return true;
    }
    return LoadFile(*file);
}

bool SettingsTable::LoadFile(const fs::path& file) {
    LoadError error;
    auto doc = JsonDocument::Load(file, error);
    if (doc && Read(*doc, file.string(), error)) return true;
    // Read leaves the old rows in place when it fails; they are cleared here so that a failed load
    // does not go on serving the previous table.
    _rows.clear();
    LoadErrors::Report(error);
    return false;
}

bool SettingsTable::Read(const nlohmann::json& doc, const std::string& file, LoadError& error) {
    if (!doc.is_object()) {
        error = LoadError{file, "$", "expected an object with \"settings\""};
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "settings") {
            error = LoadError{file, JsonDocument::Key("$", it.key()),
                              "unknown key '" + it.key() + "' (expected \"settings\")"};
            return false;
        }
    }
    auto list = doc.find("settings");
    if (list == doc.end() || !list->is_array()) {
        error = LoadError{file, "$.settings", "expected a list of settings"};
        return false;
    }
    std::vector<SettingDefinition> rows;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = JsonDocument::Index("$.settings", i);
        SettingDefinition row;
        if (!ReadRow((*list)[i], at, file, row, error)) return false;
        // Compares with the rows accepted so far, so the error is placed at the later duplicate
        // and names the position of the earlier one.
        for (size_t k = 0; k < rows.size(); ++k) {
            if (rows[k].name == row.name) {
                error = LoadError{file, JsonDocument::Key(at, "name"),
                                  "setting '" + row.name + "' is already defined at " +
                                      JsonDocument::Index("$.settings", k)};
                return false;
            }
        }
        rows.push_back(std::move(row));
    }
    // Nothing in the table changes before this point, which is what keeps it intact on failure.
    // The log marks are cleared as well, so a stored value that is bad under the new rows is
    // reported again.
    _rows = std::move(rows);
    _reported.clear();
    return true;
}

// The pointer refers into `_rows`, so it must not be kept across a load.
const SettingDefinition* SettingsTable::Find(std::string_view name) const {
    for (const SettingDefinition& row : _rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

std::optional<SettingValue> SettingsTable::Stored(const SettingDefinition& row, std::string* why) const {
    return StoredIn(store(), row, why);
}

std::optional<SettingValue> SettingsTable::StoredIn(const SettingsStore& s, const SettingDefinition& row,
                                                    std::string* why) {
    // Leaves `why` untouched, which is how callers tell a setting that was never stored from one
    // whose stored value is unusable.
    if (!s.HasKey(row.name)) return std::nullopt;
    std::optional<SettingValue> value;
    std::string text;
    // A stored integer serves int and float rows, so 1 reads as 1.0 for a float. For a bool or
    // string row `value` stays empty and the fault below quotes the number.
    if (s.HoldsInt(row.name)) {
        const int i = s.GetInt(row.name);
        text = std::to_string(i);
        if (row.type == SettingType::Int) value = i;
        if (row.type == SettingType::Float) value = static_cast<float>(i);
    } else {
        text = s.GetString(row.name);
        switch (row.type) {
            case SettingType::Bool:
                if (text == "True" || text == "true") value = true;
                if (text == "False" || text == "false") value = false;
                break;
            case SettingType::Int: {
                int i = 0;
                if (ParseInt(text, i)) value = i;
                break;
            }
            case SettingType::Float: {
                float f = 0;
                if (ParseFloat(text, f)) value = f;
                break;
            }
            case SettingType::String:
                value = text;
                break;
        }
    }
    // Parsing alone is not enough: "1.5" is a good float but still fails Check when the range is
    // [0, 1].
    std::string fault = value
                            ? row.Check(*value)
                            : std::string("'") + text + "' is not a " + SettingDefinition::TypeName(row.type);
    if (fault.empty()) return value;
    if (why) *why = fault;
    return std::nullopt;
}

SettingValue SettingsTable::Get(std::string_view name) const {
    const SettingDefinition* row = Find(name);
    if (!row) {
        Log::Error("Unknown setting '" + std::string(name) + "'");
        return std::string();
    }
    std::string why;
    if (auto value = Stored(*row, &why)) return *value;
    if (!why.empty()) {
        // Once per stored text, so a bad value read every frame does not flood the log.
        std::string mark = row->name + '\n' + why;
        if (_reported.insert(mark).second)
            Log::Warning("Setting '" + row->name + "': the stored value does not parse (" + why +
                         "); using the default " + SettingDefinition::ToText(row->defaultValue));
    }
    return row->defaultValue;
}

bool SettingsTable::GetBool(std::string_view name) const {
    SettingValue v = Get(name);
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    // Get has already logged an unknown name, so the error is raised only when the row exists and
    // has another type.
    if (Find(name)) Log::Error("Setting '" + std::string(name) + "' is not a bool");
    return false;
}

bool SettingsTable::GetBoolOr(std::string_view name, bool fallback) const {
    return Find(name) ? GetBool(name) : fallback;
}

int SettingsTable::GetInt(std::string_view name) const {
    SettingValue v = Get(name);
    if (const int* i = std::get_if<int>(&v)) return *i;
    if (Find(name)) Log::Error("Setting '" + std::string(name) + "' is not an int");
    return 0;
}

float SettingsTable::GetFloat(std::string_view name) const {
    SettingValue v = Get(name);
    if (const float* f = std::get_if<float>(&v)) return *f;
    // An int setting converts to float here; the reverse does not hold, as GetInt refuses a float
    // setting.
    if (const int* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    if (Find(name)) Log::Error("Setting '" + std::string(name) + "' is not a number");
    return 0.0f;
}

std::string SettingsTable::GetString(std::string_view name) const {
    SettingValue v = Get(name);
    if (const std::string* s = std::get_if<std::string>(&v)) return *s;
    if (Find(name)) Log::Error("Setting '" + std::string(name) + "' is not a string");
    return {};
}

bool SettingsTable::Set(std::string_view name, const SettingValue& given) {
    SettingValue value = given;
    const SettingDefinition* row = Find(name);
    if (!row) {
        Log::Warning("Setting '" + std::string(name) + "' refused: no such setting");
        return false;
    }
    // An int literal for a float setting is meant as the number.
    if (const int* i = std::get_if<int>(&value); i && row->type == SettingType::Float)
        value = static_cast<float>(*i);
    if (std::string fault = row->Check(value); !fault.empty()) {
        Log::Warning("Setting '" + row->name + "' refused: " + fault);
        return false;
    }
    // Reached only by values that passed Check. The entry is written even if it equals the
    // default, so it stays in force should the default change later; Reset is what removes it.
    SettingsStore& s = store();
    if (const int* i = std::get_if<int>(&value)) {
        s.SetInt(row->name, *i);
    } else {
        s.SetString(row->name, SettingDefinition::ToText(value));
    }
    return true;
}

void SettingsTable::Reset(std::string_view name) {
    const SettingDefinition* row = Find(name);
    if (!row) {
        Log::Warning("Setting '" + std::string(name) + "' cannot be reset: no such setting");
        return;
    }
    store().DeleteKey(row->name);
}

bool SettingsTable::Save() {
    return store().Save();
}

int SettingsTable::CheckStored() const {
    int bad = 0;
    for (const SettingDefinition& row : _rows) {
        std::string why;
        // Both tests are needed: an empty result with no reason is merely a setting that was never
        // stored. The count includes values logged earlier, although Get does not log those again.
        if (!Stored(row, &why) && !why.empty()) {
            ++bad;
            Get(row.name);  // logs it
        }
    }
    return bad;
}

EventSubscription SettingsTable::Subscribe(std::string_view name,
                                           std::function<void(const SettingValue&)> fn) const {
    const SettingDefinition* row = Find(name);
    if (!row) {
        Log::Error("Listening to unknown setting '" + std::string(name) + "'");
        return {};
    }
    // The row is copied and the store outlives its own event, so the listener may outlive this table.
    SettingsStore* s = &store();
    return s->changed.Subscribe([s, row = *row, fn = std::move(fn)](const std::string& changed) {
        // The store raises one event for all its keys, so each listener filters for its own.
        if (changed != row.name) return;
        // Works on the captured store and row copy alone, so later loads or a newly installed main
        // store do not affect this listener. A deleted or unusable entry is passed on as the
        // default, without a log line.
        auto value = StoredIn(*s, row, nullptr);
        fn(value ? *value : row.defaultValue);
    });
}

SettingsTable& SettingsTable::Main() {
    return *MainSlot();
}

std::unique_ptr<SettingsTable> SettingsTable::SetMain(std::unique_ptr<SettingsTable> table) {
    // Null becomes an empty table, so the reference Main returns always has an object behind it.
    // After the swap the caller owns the previous table, and references taken from Main earlier
    // last only as long as that one is kept.
    if (!table) table = std::make_unique<SettingsTable>();
    std::swap(MainSlot(), table);
    return table;
}

}  // namespace engine
