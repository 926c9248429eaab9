#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetField.h"
#include "engine/assets/LoadError.h"
#include "engine/core/Vec3.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

class Template;

/// One component of a template object: its type and the JSON of its fields, read when an object is built.
struct TemplateComponent {
    std::string type;
    const ComponentRegistry::Factory* factory = nullptr;
    nlohmann::json fields;  // object, or null for none
    std::optional<bool> enabled;
    std::string path;  // JSON path of its fields, for messages
};

/// Field values given by an instance to a component inside the instantiated template.
struct TemplateOverride {
    std::string target;  // object path from the instance's root ("" the root itself)
    std::string type;    // component type
    nlohmann::json fields;
    std::string path;  // JSON path of the fields
};

/// One object of a template or scene file. An instance node builds another template and then applies
/// its own values, overrides, components and children on top.
struct TemplateNode {
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<Vec3> position, rotation, scale;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    const Template* instance = nullptr;
    std::vector<TemplateOverride> overrides;
    std::string path;
};

/// A parsed object template (data/templates/<name>.json) or scene file (data/scenes/<Name>.json): one
/// format, a tree of objects. A template is one object; a scene file is {"objects": [...]} and its
/// objects become the scene's roots. Immutable once parsed; the TemplateLibrary owns templates.
///
/// Object keys: "name", "tag", "layer" (name or number), "active", "transform" {"position", "rotation",
/// "scale"}, "components" [{"type", "enabled", "fields"}], "children" [...], and for an instance of
/// another template "template" with "overrides" {"<object path>": {"<component type>": {fields}}}.
class Template {
  public:
    /// Parses a template document; none with the fault in `error`. Nested templates are loaded through
    /// the TemplateLibrary. `ofLiveObject`: written from a live object (a clone), which may carry a tag
    /// its code set outside the tag table.
    static std::unique_ptr<Template> Parse(nlohmann::json doc, std::string name, std::string file,
                                           LoadError& error, bool ofLiveObject = false);
    /// Parses a scene document ({"objects": [...]}).
    static std::unique_ptr<Template> ParseScene(nlohmann::json doc, std::string name, std::string file,
                                                LoadError& error);

    /// The name it is known by ("sandbox/Spark", or the scene's name).
    const std::string& name() const { return _name; }
    const std::string& file() const { return _file; }
    /// The name its root object takes: the root's "name", else the last part of the template's name.
    const std::string& rootName() const { return _rootName; }
    const TemplateNode& root() const { return _root; }
    /// A scene file: the root stands for the scene and its children are the scene's roots.
    bool isScene() const { return _isScene; }
    /// Objects one build makes (nested instances included).
    size_t objectCount() const { return _objectCount; }

  private:
    std::string _name, _file, _rootName;
    TemplateNode _root;
    bool _isScene = false;
    size_t _objectCount = 0;
};

/// Template fields ("spawn": "sandbox/Spark") name templates of the library.
template <>
struct AssetKind<Template> {
    static constexpr const char* name = "template";
};

}  // namespace engine
