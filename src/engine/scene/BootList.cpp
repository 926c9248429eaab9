/*
 * Creates the boot objects in two passes: the first parses the file and loads every listed
 * template, the second builds them in order in the persistent scene. Every fault goes through the
 * `fail` lambda, which reports it and yields false, so a caller need not report it again.
 */
#include "engine/scene/BootList.h"

#include "engine/assets/JsonDocument.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {
namespace {
constexpr const char* kBootFile = "boot.json";
}  // namespace

bool BootList::Create(std::vector<GameObject*>* made) {
    auto path = Resources::FindFile(kBootFile);
    // This comes before the world check, so a missing file counts as success even when there is no
    // world.
    if (!path) return true;
    World* world = World::Current();
    const std::string file = path->string();
    LoadError error;
    auto fail = [&](LoadError e) {
        LoadErrors::Report(e);
        return false;
    };
    if (!world) return fail(LoadError{file, "$", "no world to build the boot objects in"});
    auto doc = JsonDocument::Load(*path, error);
    if (!doc) return fail(error);
    if (!doc->is_object()) return fail(LoadError{file, "$", "expected an object with \"templates\""});
    // Unknown keys are refused so that a misspelt one, such as "template", is named in the error
    // instead of showing up only as a missing list.
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        if (it.key() != "templates")
            return fail(LoadError{file, JsonDocument::Key("$", it.key()),
                                  "unknown key '" + it.key() + "' (expected \"templates\")"});
    }
    auto list = doc->find("templates");
    if (list == doc->end() || !list->is_array())
        return fail(LoadError{file, "$.templates", "expected a list of template names"});

    // Every name is checked before anything is built, so a fault leaves no half-made set behind.
    std::vector<const Template*> templates;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = JsonDocument::Index("$.templates", i);
        const nlohmann::json& item = (*list)[i];
        if (!item.is_string() || item.get<std::string>().empty())
            return fail(LoadError{file, at, "expected a template name"});
        const Template* t = TemplateLibrary::Load(item.get<std::string>(), error);
        if (!t) {
            // A fault inside the template's own file names that file; a missing one names the list.
            if (error.file.empty()) return fail(LoadError{file, at, error.message});
            return fail(error);
        }
        // Duplicates are not filtered out: a name listed twice is built twice.
        templates.push_back(t);
    }
    std::vector<GameObject*> built;
    for (size_t i = 0; i < templates.size(); ++i) {
        ObjectBuilder::Options options;
        options.scene = &world->PersistentScene();
        GameObject* go = ObjectBuilder::Build(*templates[i], options, error);
        if (!go) {
            // `built` holds just the objects made before the failing one, and they are destroyed
            // immediately so that none is left when Create returns.
            for (GameObject* g : built) world->DestroyImmediate(g);
            return fail(error);
        }
        Log::Trace("Boot object created: " + go->name + " (" + templates[i]->name() + ")");
        built.push_back(go);
    }
    // The caller's vector is touched only on success, and its former contents are replaced, not
    // added to.
    if (made) *made = std::move(built);
    return true;
}

}  // namespace engine
