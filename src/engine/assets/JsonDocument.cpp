#include "engine/assets/JsonDocument.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

struct Frame {
    bool array = false;
    size_t count = 0;  // elements begun (arrays)
    std::string key;   // current key (objects)
    std::vector<std::string> keys;
};

struct DuplicateKey {
    std::string path;
    std::string key;
};

std::string PathOf(const std::vector<Frame>& stack) {
    std::string path = "$";
    for (const Frame& f : stack) {
        if (f.array) {
            if (f.count > 0) path = JsonDocument::Index(path, f.count - 1);
        } else if (!f.key.empty()) {
            path = JsonDocument::Key(path, f.key);
        }
    }
    return path;
}

void LineColumn(std::string_view text, size_t byte, size_t& line, size_t& column) {
    line = 1;
    column = 1;
    if (byte > text.size()) byte = text.size();
    // nlohmann counts the offending character itself.
    const size_t end = byte > 0 ? byte - 1 : 0;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

}  // namespace

std::optional<nlohmann::json> JsonDocument::Parse(std::string_view text, std::string_view file, LoadError& error) {
    using Event = nlohmann::json::parse_event_t;
    std::vector<Frame> stack;
    auto begin = [&stack] {
        if (!stack.empty() && stack.back().array) ++stack.back().count;
    };
    nlohmann::json::parser_callback_t callback = [&](int, Event event, nlohmann::json& parsed) {
        switch (event) {
            case Event::object_start:
                begin();
                stack.push_back(Frame{});
                break;
            case Event::array_start:
                begin();
                stack.push_back(Frame{true, 0, {}, {}});
                break;
            case Event::object_end:
            case Event::array_end:
                if (!stack.empty()) stack.pop_back();
                break;
            case Event::key: {
                Frame& f = stack.back();
                std::string key = parsed.get<std::string>();
                for (const std::string& k : f.keys) {
                    if (k == key) {
                        f.key = key;
                        throw DuplicateKey{PathOf(stack), key};
                    }
                }
                f.keys.push_back(key);
                f.key = std::move(key);
                break;
            }
            case Event::value:
                begin();
                break;
        }
        return true;
    };
    error = LoadError{std::string(file), {}, {}};
    try {
        return nlohmann::json::parse(text.begin(), text.end(), callback);
    } catch (const DuplicateKey& d) {
        error.path = d.path;
        error.message = "'" + d.key + "' is given twice";
    } catch (const nlohmann::json::parse_error& e) {
        size_t line, column;
        LineColumn(text, e.byte, line, column);
        error.path = "line " + std::to_string(line) + ", column " + std::to_string(column);
        std::string what = e.what();
        // Keep nlohmann's description, drop its own prefix and position.
        if (auto colon = what.find(": ", what.find("parse error")); colon != std::string::npos)
            what = what.substr(colon + 2);
        error.message = "invalid JSON: " + what;
    }
    return std::nullopt;
}

std::optional<nlohmann::json> JsonDocument::Load(const std::filesystem::path& file, LoadError& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = LoadError{file.string(), {}, "cannot open the file"};
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = LoadError{file.string(), {}, "cannot read the file"};
        return std::nullopt;
    }
    return Parse(text.str(), file.string(), error);
}

std::string JsonDocument::Key(std::string_view path, std::string_view key) {
    std::string out(path);
    out += '.';
    out += key;
    return out;
}

std::string JsonDocument::Index(std::string_view path, size_t index) {
    std::string out(path);
    out += '[';
    out += std::to_string(index);
    out += ']';
    return out;
}

const char* JsonDocument::Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::boolean: return "true or false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return "a number";
        default: return "a value";
    }
}

}  // namespace engine
