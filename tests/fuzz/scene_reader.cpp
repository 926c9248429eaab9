// Feeds arbitrary bytes to the scene and template reader, as a mod folder's files would reach it. Beyond
// not crashing: a refused document says where and why; a template that parses builds or is refused
// whole; and a built object written back reads again.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/assets/JsonDocument.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/ObjectWriter.h"
#include "engine/scene/Template.h"

using namespace engine;

namespace {

World& TheWorld() {
    static World* world = [] {
        Log::SetLevel(LogLevel::Off);
        // Nested templates and data assets resolve against the shipped data, as in the game.
        Resources::SetContent(EH_SOURCE_DIR "/data", EH_SOURCE_DIR "/assets");
        return new World();
    }();
    return *world;
}

void Refused(const LoadError& error) {
    if (error.message.empty()) std::abort();  // a fault always says what
}

void Check(const Template& t) {
    LoadError error;
    if (!ObjectBuilder::Validate(t, error)) return Refused(error);
    if (t.isScene()) return;
    GameObject* built = ObjectBuilder::Build(t, ObjectBuilder::Options{}, error);
    if (!built) std::abort();  // validated, so it builds
    nlohmann::json written = ObjectWriter::Write(*built);
    DestroyImmediate(built);
    LoadError again;
    if (!Template::Parse(std::move(written), "fuzz/Written", "written", again, true)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TheWorld();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LoadError error;
    std::optional<nlohmann::json> doc = JsonDocument::Parse(text, "fuzz.json", error);
    if (!doc) {
        Refused(error);
        return 0;
    }
    const bool scene = doc->is_object() && doc->contains("objects");
    LoadError parseError;
    std::unique_ptr<Template> t = scene ? Template::ParseScene(*doc, "Fuzz", "fuzz.json", parseError)
                                        : Template::Parse(*doc, "fuzz/Fuzz", "fuzz.json", parseError);
    if (!t) {
        Refused(parseError);
        return 0;
    }
    Check(*t);
    return 0;
}
