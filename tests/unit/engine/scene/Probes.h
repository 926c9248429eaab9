/*
 * Supplies components, asset types and a scratch folder to the scene tests. Probe hands its
 * members to one visitor in Fields, which serves reading and writing alike, while Awake and
 * OnDestroy leave records that tests inspect afterwards. The destroyed list is static, so it is
 * shared by all probes in the process and a test must clear it before relying on its content.
 */
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

// The values have a gap: 5 stands second in the name table below, so looking a number up by
// position would miss Angry.
enum class ProbeMood { Calm = 0, Angry = 5 };
template <>
struct engine::EnumNames<ProbeMood> {
    static constexpr std::pair<ProbeMood, std::string_view> values[] = {{ProbeMood::Calm, "Calm"},
                                                                        {ProbeMood::Angry, "Angry"}};
};

/// Assets other modules provide: a palette has a provider in the tests, nothing provides swatches.
struct Palette {
    std::string name;
};
struct Swatch {};
template <>
struct engine::AssetKind<Palette> {
    static constexpr const char* name = "palette";
};
template <>
struct engine::AssetKind<Swatch> {
    static constexpr const char* name = "swatch";
};

/// A data asset a component can name.
class Token : public engine::DataAsset {
  public:
    EH_ASSET_KIND(Token)
    int value = 0;
    void Fields(engine::FieldVisitor& v) override { v("value", value); }
};

/// A component with a field of every kind, recording what it saw.
class Probe : public engine::Component {
  public:
    EH_COMPONENT(Probe)
    int number = 0;
    float speed = 1.0f;
    bool flag = false;
    std::string label;
    engine::Vec2 direction{};
    engine::Vec3 offset{};
    engine::Color tint{1, 1, 1, 1};
    ProbeMood mood = ProbeMood::Calm;
    std::vector<int> list;
    engine::Ref<engine::GameObject> other;
    engine::Ref<Probe> peer;
    std::vector<engine::Ref<engine::GameObject>> group;
    const engine::Template* spawn = nullptr;
    const Token* token = nullptr;
    const Palette* palette = nullptr;
    const Swatch* swatch = nullptr;

    // Taken in Awake: true if `other` already had its target by then, which shows that references
    // are set before Awake runs.
    bool awakeSawOther = false;
    int awakes = 0;
    static std::vector<std::string> destroyed;

    void Awake() override {
        ++awakes;
        awakeSawOther = static_cast<bool>(other);
    }
    // Stores the name and not a pointer, so the record can still be read after the object is gone.
    void OnDestroy() override { destroyed.push_back(name()); }
    // The strings are the JSON keys. A member left out here would be neither read nor written.
    void Fields(engine::FieldVisitor& v) override {
        v("number", number);
        v("speed", speed);
        v("flag", flag);
        v("label", label);
        v("direction", direction);
        v("offset", offset);
        v("tint", tint);
        v("mood", mood);
        v("list", list);
        v("other", other);
        v("peer", peer);
        v("group", group);
        v("spawn", spawn);
        v("token", token);
        v("palette", palette);
        v("swatch", swatch);
    }
};

/// A component without fields.
class Marker : public engine::Component {
  public:
    EH_COMPONENT(Marker)
};

/// A scratch content folder for one test, removed afterwards.
class DataFolder {
  public:
    DataFolder();
    ~DataFolder();
    const std::filesystem::path& root() const { return _root; }
    /// Writes `text` to root/relativePath, making folders.
    std::filesystem::path Write(const std::string& relativePath, const std::string& text) const;

  private:
    std::filesystem::path _root;
};
