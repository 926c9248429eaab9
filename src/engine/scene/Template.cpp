/*
 * Turns the JSON of an object template or a scene into a tree of checked nodes, together with the
 * number of objects one build makes. Parse and ParseScene set up the result and hand its objects
 * to a Parser, whose Node calls itself for children and asks the TemplateLibrary for nested
 * templates, which may parse further files on the way. A step that meets a fault returns false up
 * the chain, and the half-built tree is dropped. Component fields are moved out of the document as
 * raw JSON; their contents are not checked here.
 */
#include "engine/scene/Template.h"

#include <cmath>

#include "engine/assets/JsonDocument.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {
namespace {

using nlohmann::json;

// Walks one document and fills the caller's nodes. It holds references to the file name and the
// error, so both must outlive it.
class Parser {
  public:
    Parser(const std::string& file, LoadError& error, bool anyTag = false)
        : _file(file), _error(error), _anyTag(anyTag) {}

    // Returns false so that a caller can fail and return in one statement. The first fault wins:
    // later calls leave the recorded error as it is.
    bool Fail(const std::string& path, std::string message) {
        if (!_failed) _error = LoadError{_file, path, std::move(message)};
        _failed = true;
        return false;
    }

    // Fills out from one object and its subtree, and adds to count the objects a build of it
    // makes. The JSON is not const because fields are moved out of it. After a fault, out and
    // count are partly filled and must be dropped.
    bool Node(json& j, const std::string& path, TemplateNode& out, size_t& count) {
        out.path = path;
        if (!j.is_object())
            return Fail(path, std::string("expected an object, got ") + JsonDocument::Describe(j));
        ++count;
        json* overrides = nullptr;
        // One pass over the keys; paths are only spelt out for a fault.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            json& v = *it;
            auto at = [&] { return JsonDocument::Key(path, k); };
            if (k == "name") {
                if (!v.is_string()) return Fail(at(), "expected a string");
                out.name = v.get<std::string>();
            } else if (k == "tag") {
                if (!v.is_string()) return Fail(at(), "expected a tag name");
                if (!_anyTag && !Tags::IsKnown(v.get_ref<const std::string&>())) {
                    std::string list;
                    for (auto t = Tags::begin(); t != Tags::end(); ++t)
                        list += (list.empty() ? "" : ", ") + std::string(*t);
                    return Fail(at(), "unknown tag '" + v.get<std::string>() + "' (tags: " + list + ")");
                }
                out.tag = v.get<std::string>();
            } else if (k == "layer") {
                if (v.is_string()) {
                    const int l = Layers::NameToLayer(v.get_ref<const std::string&>());
                    if (l < 0) return Fail(at(), "unknown layer '" + v.get<std::string>() + "'");
                    out.layer = l;
                } else if (v.is_number_integer()) {
                    // Checked in the wide type before narrowing: 4294967296 cast to int first
                    // would turn into layer 0 and pass.
                    const long long l = v.get<long long>();
                    if (l < 0 || l >= Layers::kCount)
                        return Fail(at(), "layer " + std::to_string(l) + " is outside 0-31");
                    out.layer = static_cast<int>(l);
                } else {
                    return Fail(at(), "expected a layer name or number");
                }
            } else if (k == "active") {
                if (!v.is_boolean()) return Fail(at(), "expected true or false");
                out.active = v.get<bool>();
            } else if (k == "transform") {
                if (!Transform(v, path, out)) return false;
            } else if (k == "components") {
                if (!v.is_array()) return Fail(at(), "expected a list of components");
                out.components.resize(v.size());
                // A list needs its path even without a fault, because components and children
                // store theirs for later messages.
                const std::string p = at();
                for (size_t i = 0; i < v.size(); ++i) {
                    if (!Component(v[i], JsonDocument::Index(p, i), out.components[i])) return false;
                }
            } else if (k == "children") {
                if (!v.is_array()) return Fail(at(), "expected a list of objects");
                out.children.resize(v.size());
                const std::string p = at();
                for (size_t i = 0; i < v.size(); ++i) {
                    if (!Node(v[i], JsonDocument::Index(p, i), out.children[i], count)) return false;
                }
            } else if (k == "template") {
                if (!v.is_string()) return Fail(at(), "expected the name of a template");
                LoadError nested;
                out.instance = TemplateLibrary::Load(v.get_ref<const std::string&>(), nested);
                // A nested fault without a file concerns the name itself (malformed, not found, or
                // already being parsed), so it is reported at this key. If A holds B and B holds
                // A, the inner request for A fails without a file, B reports it at its own
                // "template" key, and A passes B's fault on unchanged.
                if (!out.instance) {
                    if (nested.file.empty()) return Fail(at(), nested.message);
                    _error = nested;  // the fault lies in the nested template's own file
                    _failed = true;
                    return false;
                }
                // This node is the nested template's root and was counted above, hence the minus
                // one: a nested template of 3 objects adds 2, giving 3 in all.
                count += out.instance->objectCount() - 1;
            } else if (k == "overrides") {
                // Only remembered here, because keys come in the document's order, not a fixed
                // logical one, and "template" may not have been read yet.
                overrides = &v;
            } else {
                return Fail(at(), "unknown key '" + k +
                                      "' (an object has name, tag, layer, active, transform, components, "
                                      "children, template, overrides)");
            }
        }
        // Even an empty "overrides" object needs a template beside it.
        if (overrides) {
            const std::string p = JsonDocument::Key(path, "overrides");
            if (!out.instance) return Fail(p, "overrides need a \"template\" to apply to");
            if (!Overrides(*overrides, p, out)) return false;
        }
        return true;
    }

  private:
    // Reads two or three numbers, with defaultZ standing in for a missing third. On a fault it
    // leaves out untouched and puts the reason in _vectorFault, as it does not know the JSON path;
    // the caller reports it.
    bool Vector(const json& j, std::optional<Vec3>& out, float defaultZ) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) {
            _vectorFault = "expected [x, y] or [x, y, z]";
            return false;
        }
        // With [2, 3], a scale becomes (2, 3, 1) and a position (2, 3, 0), so a flat scale does
        // not squash z to nothing.
        float f[3] = {0, 0, defaultZ};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) {
                _vectorFault = "expected finite numbers";
                return false;
            }
            f[i] = j[i].get<float>();
        }
        out = Vec3{f[0], f[1], f[2]};
        return true;
    }

    // Sets only the parts that are given; the others stay empty, which keeps "not given" distinct
    // from zero. nodePath is the path of the owning object, and "transform" is appended only when
    // a fault is reported.
    bool Transform(const json& j, const std::string& nodePath, TemplateNode& out) {
        auto at = [&](std::string_view key) {
            std::string p = JsonDocument::Key(nodePath, "transform");
            return key.empty() ? p : JsonDocument::Key(p, key);
        };
        if (!j.is_object()) return Fail(at({}), "expected an object with position, rotation, scale");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            std::optional<Vec3>* target = k == "position"   ? &out.position
                                          : k == "rotation" ? &out.rotation
                                          : k == "scale"    ? &out.scale
                                                            : nullptr;
            if (!target)
                return Fail(at(k), "unknown key '" + k + "' (a transform has position, rotation, scale)");
            if (!Vector(*it, *target, k == "scale" ? 1.0f : 0.0f)) return Fail(at(k), _vectorFault);
        }
        return true;
    }

    // A fault is reported at `base`, or at `base.key` when a key is given.
    bool ComponentType(const json& j, const std::string& base, std::string_view key, std::string& type,
                       const ComponentRegistry::Factory** factory) {
        auto at = [&] { return key.empty() ? base : JsonDocument::Key(base, key); };
        if (!j.is_string()) return Fail(at(), "expected a component type name");
        type = j.get<std::string>();
        if (type == "Transform") return Fail(at(), "the Transform is given by the object's \"transform\"");
        const ComponentRegistry::Factory* f = ComponentRegistry::Find(type);
        if (!f) return Fail(at(), "unknown component type '" + type + "'");
        // Overrides pass null here: they need the type to exist but do not keep its factory.
        if (factory) *factory = f;
        return true;
    }

    // Reads one component, of which only "type" is required. Without "fields" the JSON stays null,
    // and without "enabled" the flag stays unset. The path is taken by value because it is
    // extended and then kept.
    bool Component(json& j, std::string path, TemplateComponent& out) {
        if (!j.is_object()) return Fail(path, "expected an object with \"type\" and \"fields\"");
        bool typed = false;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (k == "type") {
                if (!ComponentType(*it, path, k, out.type, &out.factory)) return false;
                typed = true;
            } else if (k == "enabled") {
                if (!it->is_boolean()) return Fail(JsonDocument::Key(path, k), "expected true or false");
                out.enabled = it->get<bool>();
            } else if (k == "fields") {
                if (!it->is_object()) return Fail(JsonDocument::Key(path, k), "expected an object of fields");
                out.fields = std::move(*it);
            } else {
                return Fail(JsonDocument::Key(path, k),
                            "unknown key '" + k + "' (a component has type, enabled, fields)");
            }
        }
        // Checked after the loop, since "type" may stand anywhere among the keys.
        if (!typed) return Fail(JsonDocument::Key(path, "type"), "missing component type");
        // Extended only now, because the faults above are reported against the component's own
        // path.
        path += ".fields";
        out.path = std::move(path);
        return true;
    }

    // Flattens the two levels into one entry per object and component type: one target with two
    // types gives two entries sharing that target. The target path is only stored, not looked up
    // in the nested template.
    bool Overrides(json& j, const std::string& path, TemplateNode& out) {
        if (!j.is_object())
            return Fail(path, "expected {\"<object path>\": {\"<component type>\": {fields}}}");
        for (auto target = j.begin(); target != j.end(); ++target) {
            const std::string tp = JsonDocument::Key(path, target.key());
            if (!target->is_object()) return Fail(tp, "expected {\"<component type>\": {fields}}");
            for (auto comp = target->begin(); comp != target->end(); ++comp) {
                TemplateOverride o;
                o.target = target.key();
                o.path = JsonDocument::Key(tp, comp.key());
                // The type is a key here, not a value, so it is wrapped in JSON to pass through
                // the same check as a component's "type". The empty key makes a fault point at
                // o.path, which already ends in the type.
                if (!ComponentType(json(comp.key()), o.path, {}, o.type, nullptr)) return false;
                if (!comp->is_object()) return Fail(o.path, "expected an object of fields");
                o.fields = std::move(*comp);
                out.overrides.push_back(std::move(o));
            }
        }
        return true;
    }

    const std::string& _file;
    LoadError& _error;
    bool _failed = false;
    bool _anyTag;
    // Reason for the last failed Vector call, read by Transform. It points at string literals, so
    // nothing has to be freed.
    const char* _vectorFault = "";
};

// "sandbox/Spark" gives "Spark"; a name without a slash is returned whole.
std::string LastPart(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

// Takes the document by value because parsing empties its fields; a caller that still needs it
// passes a copy. On a fault the result is null and the partly built template is freed.
std::unique_ptr<Template> Template::Parse(json doc, std::string name, std::string file, LoadError& error,
                                          bool ofLiveObject) {
    auto t = std::make_unique<Template>();
    t->_name = std::move(name);
    t->_file = std::move(file);
    // The parser refers to the template's own copy of the file name, so that must be filled in
    // before this line.
    Parser parser(t->_file, error, ofLiveObject);
    size_t count = 0;
    if (!parser.Node(doc, "$", t->_root, count)) return nullptr;
    t->_objectCount = count;
    // A name given in the file wins, even an empty one. An unnamed instance takes the nested
    // template's root name, so a chain of unnamed instances ends at the innermost one's choice.
    if (t->_root.name) {
        t->_rootName = *t->_root.name;
    } else if (t->_root.instance) {
        t->_rootName = t->_root.instance->rootName();
    } else {
        t->_rootName = LastPart(t->_name);
    }
    return t;
}

// Reads the listed objects as children of a root node that only stands for the scene. Tags must be
// in the tag table here, as the parser is made without the exception for live objects.
std::unique_ptr<Template> Template::ParseScene(json doc, std::string name, std::string file,
                                               LoadError& error) {
    auto t = std::make_unique<Template>();
    t->_name = std::move(name);
    t->_file = std::move(file);
    t->_isScene = true;
    t->_rootName = t->_name;
    t->_root.path = "$";
    Parser parser(t->_file, error);
    // The comma runs Fail for its effect on error and then yields the null to return.
    if (!doc.is_object()) return parser.Fail("$", "expected {\"objects\": [...]}"), nullptr;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "objects")
            return parser.Fail(JsonDocument::Key("$", it.key()),
                               "unknown key '" + it.key() + "' (a scene has \"objects\")"),
                   nullptr;
    }
    auto objects = doc.find("objects");
    // A scene without "objects" is valid and empty, with an object count of 0.
    if (objects == doc.end()) return t;
    if (!objects->is_array()) return parser.Fail("$.objects", "expected a list of objects"), nullptr;
    // Shared by all the roots. The scene node itself never passes through Node, so it is not
    // counted.
    size_t count = 0;
    t->_root.children.resize(objects->size());
    for (size_t i = 0; i < objects->size(); ++i) {
        if (!parser.Node((*objects)[i], JsonDocument::Index("$.objects", i), t->_root.children[i], count))
            return nullptr;
    }
    t->_objectCount = count;
    return t;
}

}  // namespace engine
