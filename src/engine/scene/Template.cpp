#include "engine/scene/Template.h"

#include <cmath>

#include "engine/assets/JsonDocument.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {
namespace {

using nlohmann::json;

class Parser {
  public:
    Parser(const std::string& file, LoadError& error) : _file(file), _error(error) {}

    bool Fail(const std::string& path, std::string message) {
        if (!_failed) _error = LoadError{_file, path, std::move(message)};
        _failed = true;
        return false;
    }

    bool Node(const json& j, const std::string& path, TemplateNode& out, size_t& count) {
        out.path = path;
        if (!j.is_object()) return Fail(path, std::string("expected an object, got ") + JsonDocument::Describe(j));
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (k != "name" && k != "tag" && k != "layer" && k != "active" && k != "transform" &&
                k != "components" && k != "children" && k != "template" && k != "overrides")
                return Fail(JsonDocument::Key(path, k),
                            "unknown key '" + k +
                                "' (an object has name, tag, layer, active, transform, components, children, "
                                "template, overrides)");
        }
        ++count;
        if (auto it = j.find("template"); it != j.end()) {
            const std::string p = JsonDocument::Key(path, "template");
            if (!it->is_string()) return Fail(p, "expected the name of a template");
            LoadError nested;
            out.instance = TemplateLibrary::Load(it->get<std::string>(), nested);
            if (!out.instance) {
                if (nested.file.empty()) return Fail(p, nested.message);
                _error = nested;  // the fault lies in the nested template's own file
                _failed = true;
                return false;
            }
            count += out.instance->objectCount() - 1;
        } else if (j.contains("overrides")) {
            return Fail(JsonDocument::Key(path, "overrides"), "overrides need a \"template\" to apply to");
        }
        if (auto it = j.find("name"); it != j.end()) {
            const std::string p = JsonDocument::Key(path, "name");
            if (!it->is_string()) return Fail(p, "expected a string");
            out.name = it->get<std::string>();
        }
        if (auto it = j.find("tag"); it != j.end()) {
            const std::string p = JsonDocument::Key(path, "tag");
            if (!it->is_string()) return Fail(p, "expected a tag name");
            if (!Tags::IsKnown(it->get<std::string>())) {
                std::string list;
                for (auto t = Tags::begin(); t != Tags::end(); ++t) list += (list.empty() ? "" : ", ") + std::string(*t);
                return Fail(p, "unknown tag '" + it->get<std::string>() + "' (tags: " + list + ")");
            }
            out.tag = it->get<std::string>();
        }
        if (auto it = j.find("layer"); it != j.end()) {
            const std::string p = JsonDocument::Key(path, "layer");
            if (it->is_string()) {
                const int l = Layers::NameToLayer(it->get<std::string>());
                if (l < 0) return Fail(p, "unknown layer '" + it->get<std::string>() + "'");
                out.layer = l;
            } else if (it->is_number_integer()) {
                const long long l = it->get<long long>();
                if (l < 0 || l >= Layers::kCount) return Fail(p, "layer " + std::to_string(l) + " is outside 0-31");
                out.layer = static_cast<int>(l);
            } else {
                return Fail(p, "expected a layer name or number");
            }
        }
        if (auto it = j.find("active"); it != j.end()) {
            if (!it->is_boolean()) return Fail(JsonDocument::Key(path, "active"), "expected true or false");
            out.active = it->get<bool>();
        }
        if (auto it = j.find("transform"); it != j.end()) {
            if (!Transform(*it, JsonDocument::Key(path, "transform"), out)) return false;
        }
        if (auto it = j.find("components"); it != j.end()) {
            const std::string p = JsonDocument::Key(path, "components");
            if (!it->is_array()) return Fail(p, "expected a list of components");
            out.components.resize(it->size());
            for (size_t i = 0; i < it->size(); ++i) {
                if (!Component((*it)[i], JsonDocument::Index(p, i), out.components[i])) return false;
            }
        }
        if (auto it = j.find("children"); it != j.end()) {
            const std::string p = JsonDocument::Key(path, "children");
            if (!it->is_array()) return Fail(p, "expected a list of objects");
            out.children.resize(it->size());
            for (size_t i = 0; i < it->size(); ++i) {
                if (!Node((*it)[i], JsonDocument::Index(p, i), out.children[i], count)) return false;
            }
        }
        if (auto it = j.find("overrides"); it != j.end()) {
            if (!Overrides(*it, JsonDocument::Key(path, "overrides"), out)) return false;
        }
        return true;
    }

  private:
    bool Vector(const json& j, const std::string& path, std::optional<Vec3>& out, float defaultZ) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) return Fail(path, "expected [x, y] or [x, y, z]");
        float f[3] = {0, 0, defaultZ};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number() || !std::isfinite(j[i].get<double>()))
                return Fail(JsonDocument::Index(path, i), "expected a finite number");
            f[i] = j[i].get<float>();
        }
        out = Vec3{f[0], f[1], f[2]};
        return true;
    }

    bool Transform(const json& j, const std::string& path, TemplateNode& out) {
        if (!j.is_object()) return Fail(path, "expected an object with position, rotation, scale");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string p = JsonDocument::Key(path, it.key());
            if (it.key() == "position") {
                if (!Vector(*it, p, out.position, 0.0f)) return false;
            } else if (it.key() == "rotation") {
                if (!Vector(*it, p, out.rotation, 0.0f)) return false;
            } else if (it.key() == "scale") {
                if (!Vector(*it, p, out.scale, 1.0f)) return false;
            } else {
                return Fail(p, "unknown key '" + it.key() + "' (a transform has position, rotation, scale)");
            }
        }
        return true;
    }

    bool ComponentType(const json& j, const std::string& path, std::string& type,
                       const ComponentRegistry::Factory** factory) {
        if (!j.is_string()) return Fail(path, "expected a component type name");
        type = j.get<std::string>();
        if (type == "Transform") return Fail(path, "the Transform is given by the object's \"transform\"");
        const ComponentRegistry::Factory* f = ComponentRegistry::Find(type);
        if (!f) return Fail(path, "unknown component type '" + type + "'");
        if (factory) *factory = f;
        return true;
    }

    bool Component(const json& j, const std::string& path, TemplateComponent& out) {
        out.path = JsonDocument::Key(path, "fields");
        if (!j.is_object()) return Fail(path, "expected an object with \"type\" and \"fields\"");
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled")
                return Fail(JsonDocument::Key(path, it.key()),
                            "unknown key '" + it.key() + "' (a component has type, enabled, fields)");
        }
        auto type = j.find("type");
        if (type == j.end()) return Fail(JsonDocument::Key(path, "type"), "missing component type");
        if (!ComponentType(*type, JsonDocument::Key(path, "type"), out.type, &out.factory)) return false;
        if (auto it = j.find("enabled"); it != j.end()) {
            if (!it->is_boolean()) return Fail(JsonDocument::Key(path, "enabled"), "expected true or false");
            out.enabled = it->get<bool>();
        }
        if (auto it = j.find("fields"); it != j.end()) {
            if (!it->is_object()) return Fail(JsonDocument::Key(path, "fields"), "expected an object of fields");
            out.fields = *it;
        }
        return true;
    }

    bool Overrides(const json& j, const std::string& path, TemplateNode& out) {
        if (!j.is_object()) return Fail(path, "expected {\"<object path>\": {\"<component type>\": {fields}}}");
        for (auto target = j.begin(); target != j.end(); ++target) {
            const std::string tp = JsonDocument::Key(path, target.key());
            if (!target->is_object()) return Fail(tp, "expected {\"<component type>\": {fields}}");
            for (auto comp = target->begin(); comp != target->end(); ++comp) {
                TemplateOverride o;
                o.target = target.key();
                o.path = JsonDocument::Key(tp, comp.key());
                if (!ComponentType(json(comp.key()), o.path, o.type, nullptr)) return false;
                if (!comp->is_object()) return Fail(o.path, "expected an object of fields");
                o.fields = *comp;
                out.overrides.push_back(std::move(o));
            }
        }
        return true;
    }

    const std::string& _file;
    LoadError& _error;
    bool _failed = false;
};

std::string LastPart(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

std::unique_ptr<Template> Template::Parse(const json& doc, std::string name, std::string file, LoadError& error) {
    auto t = std::make_unique<Template>();
    t->_name = std::move(name);
    t->_file = std::move(file);
    Parser parser(t->_file, error);
    size_t count = 0;
    if (!parser.Node(doc, "$", t->_root, count)) return nullptr;
    t->_objectCount = count;
    if (t->_root.name) {
        t->_rootName = *t->_root.name;
    } else if (t->_root.instance) {
        t->_rootName = t->_root.instance->rootName();
    } else {
        t->_rootName = LastPart(t->_name);
    }
    return t;
}

std::unique_ptr<Template> Template::ParseScene(const json& doc, std::string name, std::string file,
                                               LoadError& error) {
    auto t = std::make_unique<Template>();
    t->_name = std::move(name);
    t->_file = std::move(file);
    t->_isScene = true;
    t->_rootName = t->_name;
    t->_root.path = "$";
    Parser parser(t->_file, error);
    if (!doc.is_object()) return parser.Fail("$", "expected {\"objects\": [...]}"), nullptr;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "objects")
            return parser.Fail(JsonDocument::Key("$", it.key()),
                               "unknown key '" + it.key() + "' (a scene has \"objects\")"),
                   nullptr;
    }
    auto objects = doc.find("objects");
    if (objects == doc.end()) return t;
    if (!objects->is_array()) return parser.Fail("$.objects", "expected a list of objects"), nullptr;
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
