/*
 * Turns JSON text into a document tree and words any failure as a file, a position and a message.
 * The parser sends events to a builder, which hangs each value in the innermost open container and
 * stops the parse by returning false. Parse then reports either the path of a repeated key or a
 * line and column worked out from the byte position. The path helpers serve both the builder and
 * other readers.
 */
#include "engine/assets/JsonDocument.h"

#include "engine/assets/Resources.h"

#include <vector>

namespace engine {
namespace {

using nlohmann::json;

// Builds the document while reading, as nlohmann's own DOM parser does, and also refuses a key given
// twice in one object (the DOM parser silently keeps the last).
class Builder {
  public:
    json root;
    std::string duplicatePath, duplicateKey;
    size_t errorByte = 0;
    std::string errorText;

    bool null() { return Put(json(nullptr)); }
    bool boolean(bool v) { return Put(json(v)); }
    bool number_integer(json::number_integer_t v) { return Put(json(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return Put(json(v)); }
    bool number_float(json::number_float_t v, const std::string&) { return Put(json(v)); }
    bool string(json::string_t& v) { return Put(json(std::move(v))); }
    bool binary(json::binary_t& v) { return Put(json::binary(std::move(v))); }
    bool start_object(size_t) {
        json* j = Place(json::object());
        if (!j) return false;
        _stack.push_back({j, {}});
        return true;
    }
    // Runs before the key's value arrives, so a key already in the container is a repeat. The key
    // is stored in the frame first because Path() reads it there: for {"a": [{"b": 1, "b": 2}]}
    // the frames give "$.a", then "[0]", then ".b", making "$.a[0].b".
    bool key(json::string_t& k) {
        Frame& f = _stack.back();
        if (f.container->contains(k)) {
            f.key = k;
            duplicateKey = k;
            duplicatePath = Path();
            return false;
        }
        f.key = std::move(k);
        return true;
    }
    bool end_object() {
        _stack.pop_back();
        return true;
    }
    bool start_array(size_t) {
        json* j = Place(json::array());
        if (!j) return false;
        _stack.push_back({j, {}});
        return true;
    }
    bool end_array() {
        _stack.pop_back();
        return true;
    }
    bool parse_error(size_t byte, const std::string&, const nlohmann::detail::exception& e) {
        errorByte = byte;
        errorText = e.what();
        return false;
    }

  private:
    struct Frame {
        // Points into the tree under root. It stays valid because a parent gains no new element
        // while its child is open; an array may reallocate on push_back, but by then the child's
        // frame has been popped.
        json* container;
        std::string key;
    };
    bool Put(json&& v) { return Place(std::move(v)) != nullptr; }
    // Returns the address of the stored value, which start_object and start_array need for their
    // new frame. With no open container the value becomes the root; in an object it goes under the
    // key that key() saved last.
    json* Place(json&& v) {
        if (_stack.empty()) {
            root = std::move(v);
            return &root;
        }
        Frame& f = _stack.back();
        if (f.container->is_array()) {
            f.container->push_back(std::move(v));
            return &f.container->back();
        }
        json& slot = (*f.container)[f.key];
        slot = std::move(v);
        return &slot;
    }
    std::string Path() const {
        std::string path = "$";
        for (const Frame& f : _stack) {
            if (f.container->is_array()) {
                // A nested container is added to its array before its own frame is pushed, so the
                // last element is the one being read.
                if (!f.container->empty()) path = JsonDocument::Index(path, f.container->size() - 1);
            } else {
                path = JsonDocument::Key(path, f.key);
            }
        }
        return path;
    }
    std::vector<Frame> _stack;
};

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

std::optional<nlohmann::json> JsonDocument::Parse(std::string_view text, std::string_view file,
                                                  LoadError& error) {
    // The file name is set even when parsing succeeds, so callers must judge by the returned
    // optional.
    error = LoadError{std::string(file), {}, {}};
    Builder b;
    if (json::sax_parse(text.begin(), text.end(), &b)) return std::move(b.root);
    if (!b.duplicateKey.empty()) {
        error.path = b.duplicatePath;
        error.message = "'" + b.duplicateKey + "' is given twice";
        return std::nullopt;
    }
    size_t line, column;
    LineColumn(text, b.errorByte, line, column);
    error.path = "line " + std::to_string(line) + ", column " + std::to_string(column);
    std::string what = b.errorText;
    // Keep nlohmann's description, drop its own prefix and position.
    if (auto colon = what.find(": ", what.find("parse error")); colon != std::string::npos)
        what = what.substr(colon + 2);
    error.message = "invalid JSON: " + what;
    return std::nullopt;
}

std::optional<nlohmann::json> JsonDocument::Load(const std::filesystem::path& file, LoadError& error) {
    std::string why;
    auto text = Resources::ReadFile(file, &why);
    if (!text) {
        error = LoadError{file.string(), {}, why};
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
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
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::boolean:
            return "true or false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "a number";
        // Binary and discarded values end up here; parsing JSON text yields neither.
        default:
            return "a value";
    }
}

}  // namespace engine
