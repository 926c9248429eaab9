/*
 * Converts saved records between their binary stream and JSON text in both directions. Going out,
 * the stream is parsed, its class name picks the schema, the schema extracts the values and Write
 * prints them. Coming in, TreeBuilder collects parser events into Nodes, JsonToStream matches the
 * keys against the schema, Maker turns each Node into a schema value, and NrbfWriter encodes the
 * result. Both directions assign their output only after the last check, so a failed call leaves
 * the caller's output as it was and puts the reason in `error`.
 */
#include "core/RecordJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "core/AccountData.h"
#include "core/NrbfReader.h"
#include "core/NrbfWriter.h"
#include "core/PlayerData.h"
#include "core/SaveManager.h"

using Kind = NrbfSchema::Kind;

namespace {

// ---- writing ----------------------------------------------------------------------------------------

void AppendFloat(std::string& out, float f) {
    // JSON has no literal for NaN or the infinities, so they go out as quoted strings, which
    // Maker::Single reads back.
    if (std::isnan(f)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(f)) {
        out += f > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char buf[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same float,
    // well within 32 characters. 1.0f comes out as "1" and gets ".0" below, while 1e20f comes out
    // as "1e+20" and stays as it is.
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    const std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
    out += text;
    // Keeps the number a float to JSON readers, and keeps the sign of -0.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// The index counts 4-byte numbers, not bytes: i = 3 reads bytes 12 to 15. The memcpy is needed
// because a byte pointer promises no alignment for an int32_t.
int32_t Int32At(const uint8_t* p, size_t i) {
    int32_t v;
    std::memcpy(&v, p + 4 * i, 4);
    return v;
}

float SingleAt(const uint8_t* p, size_t i) {
    float v;
    std::memcpy(&v, p + 4 * i, 4);
    return v;
}

// ---- reading ----------------------------------------------------------------------------------------

struct Node {
    // Tells which of the fields below holds the value; the others keep their defaults.
    enum class Type { Null, Bool, Int, UInt, Float, String, Array, Object } type = Type::Null;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    std::string text;  // strings; the raw number text of floats
    // Filled for objects only, where keys[i] names items[i]. Arrays use items alone.
    std::vector<std::string> keys;
    std::vector<Node> items;
};

// Builds a small tree from the SAX events, keeping float texts and refusing repeated keys and deep nesting.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
  public:
    // Counts open containers, so a ninth level is refused. A valid record needs three: the object,
    // a grid and its row.
    static constexpr size_t kMaxDepth = 8;
    Node root;
    std::string error;

    bool null() override { return Add(Node{}); }
    // The value is dropped because no member kind accepts a boolean. The type alone is enough for
    // Maker to refuse it with the member's name.
    bool boolean(bool) override {
        Node n;
        n.type = Node::Type::Bool;
        return Add(std::move(n));
    }
    bool number_integer(number_integer_t v) override {
        Node n;
        n.type = Node::Type::Int;
        n.i = v;
        return Add(std::move(n));
    }
    bool number_unsigned(number_unsigned_t v) override {
        Node n;
        n.type = Node::Type::UInt;
        n.u = v;
        return Add(std::move(n));
    }
    // The raw text is kept beside the double so that Maker::Single can round it straight to a
    // float and messages can quote what was typed.
    bool number_float(number_float_t v, const string_t& raw) override {
        Node n;
        n.type = Node::Type::Float;
        n.d = v;
        n.text = raw;
        return Add(std::move(n));
    }
    bool string(string_t& v) override {
        Node n;
        n.type = Node::Type::String;
        n.text = v;
        return Add(std::move(n));
    }
    bool binary(binary_t&) override { return Fail("unexpected binary value"); }
    bool start_object(std::size_t) override {
        Node n;
        n.type = Node::Type::Object;
        return Open(std::move(n));
    }
    // The parser reports a key before its value, and that value then appends exactly one item to
    // the same object. This keeps keys and items aligned by index.
    bool key(string_t& k) override {
        Node* top = _stack.back();
        // A repeated key is refused, so lookups by name in JsonToStream find at most one match.
        for (const auto& existing : top->keys) {
            if (existing == k) return Fail("bad JSON: key \"" + k + "\" appears twice");
        }
        top->keys.push_back(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        Node n;
        n.type = Node::Type::Array;
        return Open(std::move(n));
    }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        if (error.empty()) {
            std::string what = ex.what();
            // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." -> the useful part
            const size_t cut = what.find("] ");
            error = "bad JSON: " + (cut == std::string::npos ? what : what.substr(cut + 2));
        }
        return false;
    }

  private:
    // Keeps the first message. The false result travels back through the event handler and makes
    // sax_parse stop.
    bool Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }
    // With no container open, the value is the whole document. A bare 5 thus parses and becomes
    // the root, and JsonToStream refuses it for not being an object.
    bool Add(Node n) {
        if (_stack.empty()) {
            root = std::move(n);
            return true;
        }
        _stack.back()->items.push_back(std::move(n));
        return true;
    }
    // Attaches the container to its parent before filling it, then makes it the target of the
    // events that follow.
    bool Open(Node n) {
        if (_stack.size() >= kMaxDepth) return Fail("bad JSON: nested too deep");
        if (_stack.empty()) {
            root = std::move(n);
            _stack.push_back(&root);
        } else {
            // Growing a vector moves its elements, yet the stored pointers stay valid: a parent's
            // items grow only while the parent is on top of the stack, when pointers to its
            // earlier children have already been popped.
            _stack.back()->items.push_back(std::move(n));
            _stack.push_back(&_stack.back()->items.back());
        }
        return true;
    }
    bool Close() {
        _stack.pop_back();
        return true;
    }
    // The open containers, outermost first. The first pointer refers to `root` inside this object,
    // so the builder must not be moved or copied during a parse.
    std::vector<Node*> _stack;
};

// The result includes the surrounding quotes and has its special characters escaped, so it can go
// into JSON output or a message directly.
std::string Quote(const std::string& s) {
    return nlohmann::json(s).dump();
}

// Checks Nodes against the kinds the schema asks for and converts them. When a method returns
// false, `error` names the member and, for lists, the item index; the outputs may then be partly
// filled and must not be used.
class Maker {
  public:
    std::string error;

    // Works on a double, which holds every Int32 exactly. Larger integers may lose low digits in
    // the conversion but stay far outside the range, so the check still refuses them.
    bool Int32(const Node& n, const std::string& where, int32_t& out) {
        double v;
        switch (n.type) {
            case Node::Type::Int:
                v = static_cast<double>(n.i);
                break;
            case Node::Type::UInt:
                v = static_cast<double>(n.u);
                break;
            case Node::Type::Float:
                v = n.d;
                break;
            default:
                return Fail(where + " must be a whole number");
        }
        // Judges the value, not the spelling: 3.0 and 1e3 pass as 3 and 1000, while 2.5 is
        // refused.
        if (n.type == Node::Type::Float && v != std::floor(v))
            return Fail(where + ": " + n.text + " is not a whole number");
        // Must come before the cast, which is undefined for a double that does not fit. 2147483647
        // passes and 2147483648 does not. The message uses the original integer or text, since the
        // double may have been rounded.
        if (v < -2147483648.0 || v > 2147483647.0) {
            const std::string text = n.type == Node::Type::Int    ? std::to_string(n.i)
                                     : n.type == Node::Type::UInt ? std::to_string(n.u)
                                                                  : n.text;
            return Fail(where + ": " + text + " is outside the Int32 range");
        }
        out = static_cast<int32_t>(v);
        return true;
    }

    // Integers need no range check, because even the largest 64-bit value is far below the float
    // limit. They may round, though: 16777217 becomes 16777216.
    bool Single(const Node& n, const std::string& where, float& out) {
        switch (n.type) {
            case Node::Type::Int:
                out = static_cast<float>(n.i);
                return true;
            case Node::Type::UInt:
                out = static_cast<float>(n.u);
                return true;
            // Accepts exactly the three spellings AppendFloat writes, case included.
            case Node::Type::String:
                if (n.text == "NaN") {
                    out = std::numeric_limits<float>::quiet_NaN();
                } else if (n.text == "Infinity") {
                    out = std::numeric_limits<float>::infinity();
                } else if (n.text == "-Infinity") {
                    out = -std::numeric_limits<float>::infinity();
                } else {
                    return Fail(where + " must be a number");
                }
                return true;
            case Node::Type::Float: {
                // Parsing the text directly to float rounds once. Going through the double could
                // round twice and end on a neighbouring float.
                const char* first = n.text.data();
                const char* last = first + n.text.size();
                const auto r = std::from_chars(first, last, out);
                // from_chars reports overflow and underflow with the same code, so the size of the
                // double tells them apart: 1e39 is refused, 1e-50 becomes 0 and -1e-50 becomes -0.
                if (r.ec == std::errc::result_out_of_range) {
                    // Too small rounds to zero; too large is refused.
                    if (std::fabs(std::strtod(n.text.c_str(), nullptr)) >= 1.0)
                        return Fail(where + ": " + n.text + " is outside the float range");
                    out = std::signbit(n.d) ? -0.0f : 0.0f;
                    return true;
                }
                // Reached when from_chars rejects the text or stops before its end.
                if (r.ec != std::errc() || r.ptr != last) {
                    out = static_cast<float>(n.d);  // the parser accepted it; fall back on its value
                    if (!std::isfinite(out))
                        return Fail(where + ": " + n.text + " is outside the float range");
                }
                return true;
            }
            default:
                return Fail(where + " must be a number");
        }
    }

    // `text` and `elements` are storage supplied by the caller. For lists, v.elements points into
    // `elements`, which must stay alive and unchanged for as long as v is used.
    bool Member(const NrbfSchema::Member& m, const Node& n, NrbfSchema::Value& v, std::string& text,
                std::vector<uint8_t>& elements) {
        const std::string where = "member '" + m.name + "'";
        switch (m.kind) {
            case Kind::Single:
                return Single(n, where, v.single);
            case Kind::Int32:
                return Int32(n, where, v.int32);
            case Kind::String:
                // Null and "" stay distinct: only null sets isNull, while "" goes on as a real,
                // empty string.
                if (n.type == Node::Type::Null) {
                    v.isNull = true;
                    return true;
                }
                if (n.type != Node::Type::String) return Fail(where + " must be a string or null");
                text = n.text;
                v.text = text;
                return true;
            case Kind::Int32Array:
            case Kind::SingleArray:
            case Kind::Int32Grid: {
                if (n.type != Node::Type::Array) return Fail(where + " must be a list");
                const bool grid = m.kind == Kind::Int32Grid;
                // A grid row takes 8 bytes, two Int32 cells; an item of a plain list takes 4.
                elements.reserve(n.items.size() * (grid ? 8 : 4));
                for (size_t i = 0; i < n.items.size(); ++i) {
                    const Node& item = n.items[i];
                    const std::string at = where + " item " + std::to_string(i);
                    if (grid) {
                        if (item.type != Node::Type::Array || item.items.size() != 2)
                            return Fail(at + " must be a row of 2 numbers");
                        for (const Node& cell : item.items) {
                            int32_t c;
                            if (!Int32(cell, at, c)) return false;
                            Push(elements, &c);
                        }
                    } else if (m.kind == Kind::Int32Array) {
                        int32_t c;
                        if (!Int32(item, at, c)) return false;
                        Push(elements, &c);
                    } else {
                        float f;
                        if (!Single(item, at, f)) return false;
                        Push(elements, &f);
                    }
                }
                // Taken only after the last Push, since an earlier pointer could be left dangling
                // when the vector grows.
                v.elements = elements.data();
                // Counts numbers, not rows: three grid rows make 24 bytes and a count of 6. An
                // empty list gives 0.
                v.count = static_cast<uint32_t>(elements.size() / 4);
                return true;
            }
        }
        return false;
    }

  private:
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
    // Copies the number's bytes in the machine's own order, the same way Int32At and SingleAt read
    // them.
    static void Push(std::vector<uint8_t>& bytes, const void* four) {
        const auto* p = static_cast<const uint8_t*>(four);
        bytes.insert(bytes.end(), p, p + 4);
    }
};

}  // namespace

// The name must match exactly, case included. The schema belongs to its record class, so the
// caller must not free it.
const NrbfSchema* RecordJson::SchemaFor(std::string_view className) {
    if (className == PlayerData::kClassName) return &PlayerData::Schema();
    if (className == AccountData::kClassName) return &AccountData::Schema();
    return nullptr;
}

// values[m] must belong to members[m], as the two are paired by position alone. If the lengths
// differ, output stops at the shorter one.
std::string RecordJson::Write(const NrbfSchema& schema, std::span<const NrbfSchema::Value> values) {
    std::string out = "{\n  \"class\": " + Quote(schema.ClassName());
    const auto& members = schema.Members();
    for (size_t m = 0; m < members.size() && m < values.size(); ++m) {
        const auto& v = values[m];
        out += ",\n  " + Quote(members[m].name) + ": ";
        switch (members[m].kind) {
            case Kind::Single:
                AppendFloat(out, v.single);
                break;
            case Kind::Int32:
                out += std::to_string(v.int32);
                break;
            case Kind::String:
                out += v.isNull ? "null" : nlohmann::json(std::string(v.text)).dump();
                break;
            case Kind::Int32Array:
            case Kind::SingleArray:
                out += '[';
                for (uint32_t i = 0; i < v.count; ++i) {
                    if (i) out += ", ";
                    if (members[m].kind == Kind::Int32Array) {
                        out += std::to_string(Int32At(v.elements, i));
                    } else {
                        AppendFloat(out, SingleAt(v.elements, i));
                    }
                }
                out += ']';
                break;
            case Kind::Int32Grid:
                out += '[';
                // The count covers both cells of each row, so 6 gives rows 0 to 2, and row 2 reads
                // numbers 4 and 5.
                for (uint32_t r = 0; r < v.count / 2; ++r) {
                    if (r) out += ", ";
                    out += '[' + std::to_string(Int32At(v.elements, 2 * r)) + ", " +
                           std::to_string(Int32At(v.elements, 2 * r + 1)) + ']';
                }
                out += ']';
                break;
        }
    }
    out += "\n}\n";
    return out;
}

// The size limit comes first, so an oversized stream is never parsed; exactly 1 MiB is still
// accepted. The reader and the schema put their reason in `error`, which is then prefixed with
// "bad stream: ".
bool RecordJson::StreamToJson(std::span<const uint8_t> stream, std::string& json, std::string& error) {
    if (stream.size() > SaveManager::kMaxRecordBytes) {
        error = "bad stream: larger than 1 MiB";
        return false;
    }
    NrbfDocument doc;
    if (!NrbfReader::Read(stream, doc, error)) {
        error = "bad stream: " + error;
        return false;
    }
    const auto& root = doc.Root();
    if (root.kind != NrbfDocument::ObjectKind::Class) {
        error = "bad stream: the root object is not a class record";
        return false;
    }
    const std::string className(doc.Classes()[root.classInfo].name);
    const NrbfSchema* schema = SchemaFor(className);
    if (!schema) {
        error = "bad stream: unknown record class " + Quote(className);
        return false;
    }
    std::vector<NrbfSchema::Value> values;
    // OtherClass counts as a failure here as much as Malformed does, since the schema was picked
    // by the stream's own class name.
    if (schema->Extract(doc, values, error) != NrbfSchema::Match::Ok) {
        error = "bad stream: " + error;
        return false;
    }
    json = Write(*schema, values);
    return true;
}

// Works in stages: parse, find the class, refuse unknown names, convert each member, encode. Keys
// may come in any order, because the conversion follows the schema's member order.
bool RecordJson::JsonToStream(std::string_view json, std::vector<uint8_t>& stream, std::string& error) {
    TreeBuilder tree;
    // sax_parse is strict by default, so text after the closing brace is an error too.
    if (!nlohmann::json::sax_parse(json, &tree)) {
        error = tree.error.empty() ? "bad JSON" : tree.error;
        return false;
    }
    const Node& root = tree.root;
    if (root.type != Node::Type::Object) {
        error = "bad JSON: expected one object";
        return false;
    }
    const Node* classNode = nullptr;
    for (size_t i = 0; i < root.keys.size(); ++i) {
        if (root.keys[i] == "class") classNode = &root.items[i];
    }
    if (!classNode) {
        error = "missing member 'class'";
        return false;
    }
    if (classNode->type != Node::Type::String) {
        error = "member 'class' must be a string";
        return false;
    }
    const NrbfSchema* schema = SchemaFor(classNode->text);
    if (!schema) {
        error = "unknown record class " + Quote(classNode->text);
        return false;
    }
    const auto& members = schema->Members();
    // Runs before the search for missing members, so a misspelt "glod" is reported as unknown
    // instead of "gold" as missing.
    for (const auto& key : root.keys) {
        if (key != "class" && schema->IndexOf(key) < 0) {
            error = "unknown member " + Quote(key) + " for " + schema->ClassName();
            return false;
        }
    }
    // Three lists in parallel, one entry per member. They get their full size here and are not
    // resized later, so the pointers Maker stores in `values` hold until NrbfWriter has read them.
    std::vector<NrbfSchema::Value> values(members.size());
    std::vector<std::string> texts(members.size());
    std::vector<std::vector<uint8_t>> elements(members.size());
    Maker maker;
    for (size_t m = 0; m < members.size(); ++m) {
        const Node* node = nullptr;
        for (size_t i = 0; i < root.keys.size(); ++i) {
            if (root.keys[i] == members[m].name) node = &root.items[i];
        }
        if (!node) {
            error = "missing member '" + members[m].name + "'";
            return false;
        }
        if (!maker.Member(members[m], *node, values[m], texts[m], elements[m])) {
            error = maker.error;
            return false;
        }
    }
    // Encoded into a local buffer, so that a record over the limit leaves `stream` unchanged.
    std::vector<uint8_t> out;
    NrbfWriter::Write(*schema, values, out);
    if (out.size() > SaveManager::kMaxRecordBytes) {
        error = "record too large: the game reads at most 1 MiB";
        return false;
    }
    stream = std::move(out);
    return true;
}
