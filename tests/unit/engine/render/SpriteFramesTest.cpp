#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrames.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "unit/engine/scene/Probes.h"

using namespace engine;

namespace {

/// A look drawn frame by frame over a body, as skins are.
class Look : public Component {
  public:
    EH_COMPONENT(Look)
    SpriteFrames frames;
    void Fields(FieldVisitor& v) override { v("frames", frames); }
};
REGISTER_COMPONENT(Look);

std::vector<std::string> Names(const SpriteFrames& f) {
    std::vector<std::string> out;
    for (const Sprite* s : f) out.push_back(s->FrameName());
    return out;
}

// A sheet with frames 0, 1 and 3 of "gap" (2 is missing) and 0..11 of "long", listed out of order.
void AddTestSheet() {
    std::string frames;
    for (int i : {11, 3, 0, 1, 10, 2, 4, 5, 6, 7, 8, 9}) {
        if (!frames.empty()) frames += ",";
        frames += "\"long_" + std::to_string(i) + "\": {\"rect\": [0, 0, 1, 1]}";
    }
    frames +=
        R"(, "gap_0": {"rect": [0, 0, 1, 1]}, "gap_1": {"rect": [0, 0, 1, 1]}, "gap_3": {"rect": [0, 0, 1, 1]})";
    std::string error;
    auto sheet = SpriteSheet::FromJson("testframes", Texture::Create(Image(2, 2, 0)),
                                       "{\"frames\": {" + frames + "}}", &error);
    ASSERT_NE(sheet, nullptr) << error;
    SpriteLibrary::Instance().Add(std::move(sheet));
}

}  // namespace

TEST(SpriteFramesField, EveryFrameOfThePrefixInIndexOrder) {
    AddTestSheet();
    DataFolder data;
    data.Write("templates/Knight.json",
               R"({"components": [{"type": "Look", "fields": {"frames": "adventurer_skins/rookie_"}}]})");
    data.Write("templates/Plain.json",
               R"({"components": [{"type": "Look", "fields": {"frames": "testframes/long"}}]})");
    data.Write("templates/Bare.json", R"({"components": [{"type": "Look", "fields": {"frames": null}}]})");
    HeadlessWorld::Options o;
    o.dataRoot = data.root();
    HeadlessWorld hw(o);

    GameObject* knight = Instantiate(TemplateLibrary::Get("Knight"));
    ASSERT_NE(knight, nullptr);
    const SpriteFrames& skin = knight->GetComponent<Look>()->frames;
    const SpriteSheet* sheet = SpriteLibrary::Instance().FindSheet("adventurer_skins");
    ASSERT_NE(sheet, nullptr);
    ASSERT_GT(skin.size(), 30u);
    EXPECT_EQ(skin.size(), sheet->FramesWithPrefix("rookie").size());
    for (size_t i = 0; i < skin.size(); ++i) EXPECT_EQ(skin[i]->FrameName(), "rookie_" + std::to_string(i));
    EXPECT_EQ(skin.Frame(7), skin[7]) << "a body frame number picks the look's frame";
    EXPECT_EQ(skin.Frame(static_cast<int>(skin.size())), nullptr);

    GameObject* plain = Instantiate(TemplateLibrary::Get("Plain"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Names(plain->GetComponent<Look>()->frames),
              (std::vector<std::string>{"long_0", "long_1", "long_2", "long_3", "long_4", "long_5", "long_6",
                                        "long_7", "long_8", "long_9", "long_10", "long_11"}))
        << "numeric order, not text order";
    GameObject* bare = Instantiate(TemplateLibrary::Get("Bare"));
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->GetComponent<Look>()->frames.empty());

    // A clone writes the prefix and reads it back.
    GameObject* copy = Instantiate(*knight);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Look>()->frames.frames, skin.frames);
    EXPECT_EQ(copy->GetComponent<Look>()->frames.prefix, "adventurer_skins/rookie_");

    SpriteFrames walk;
    std::string error;
    ASSERT_TRUE(SpriteFrames::Resolve("adventurer/walk_", walk, error)) << error;
    EXPECT_GT(walk.first, 0) << "an animation's frames may start past 0";
    EXPECT_EQ(walk.Frame(walk.first), walk[0]);
    EXPECT_EQ(walk.Frame(walk.first - 1), nullptr);
}

TEST(SpriteFramesField, APrefixWithoutItsFramesIsALoadError) {
    AddTestSheet();
    struct Case {
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {R"("adventurer_skins/knight_")", "sprite sheet 'adventurer_skins' has no frames 'knight_<n>'"},
        {R"("nosuchsheet/knight_")", "no sprite sheet 'nosuchsheet'"},
        {R"("rookie_")", "not \"<sheet>/<name>_\""},
        {R"("adventurer_skins/_")", "not \"<sheet>/<name>_\""},
        {R"("testframes/gap_")", "has no frame 'gap_2' between gap_0 and gap_3"},
        {R"(["adventurer_skins/rookie_0"])", "expected a sprite frame prefix"},
    };
    DataFolder data;
    HeadlessWorld::Options o;
    o.dataRoot = data.root();
    HeadlessWorld hw(o);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string name = "Bad" + std::to_string(n++);
        data.Write(
            "templates/" + name + ".json",
            std::string(R"({"components": [{"type": "Look", "fields": {"frames": )") + c.value + "}}]}");
        EXPECT_EQ(TemplateLibrary::Get(name), nullptr);
        ASSERT_NE(hw.lastError(), nullptr);
        EXPECT_EQ(hw.lastError()->path, "$.components[0].fields.frames");
        EXPECT_NE(hw.lastError()->message.find(c.message), std::string::npos) << hw.lastError()->ToString();
    }
}
