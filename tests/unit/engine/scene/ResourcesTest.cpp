/*
 * Tests finding resources by name without extension, listing them, refusing names that could leave
 * the content folders, and laying a further folder over the first ones. The content roots are
 * global, so the test saves them before pointing them at scratch folders and restores them at the
 * end.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/assets/Resources.h"

using namespace engine;

TEST(Resources, ByNameFromDataAndAssetsAndNothingOutside) {
    DataFolder data, assets, mod;
    data.Write("anim/Player.json", R"({"states": []})");
    data.Write("assets/items/Sword.json", "{}");
    data.Write("assets/items/old/Club.json", "{}");
    assets.Write("localization.csv", "key,en,ru\n");
    assets.Write("localization.txt", "not this one");
    assets.Write("sprites/hero.png", "\x89PNG");
    mod.Write("anim/Player.json", R"({"modded": true})");
    const auto oldData = Resources::DataRoot(), oldAssets = Resources::AssetsRoot();
    Resources::SetContent(data.root(), assets.root());

    EXPECT_EQ(Resources::LoadText("localization"), "key,en,ru\n") << ".csv before .txt";
    // The escape ends after 89 because P is not a hex digit, so the file holds four bytes.
    EXPECT_EQ(Resources::LoadBytes("sprites/hero")->size(), 4u);
    LoadError error;
    auto anim = Resources::LoadJson("anim/Player", error);
    ASSERT_TRUE(anim.has_value());
    EXPECT_TRUE(anim->contains("states"));
    // Names are relative to the folder asked for, and subfolders are searched too.
    EXPECT_EQ(Resources::List("assets", ".json"),
              (std::vector<std::string>{"items/Sword", "items/old/Club"}));

    std::string why;
    // A leading parent step, an absolute path, a climb that starts inside a valid folder, a
    // backslash and an empty name.
    for (const char* bad : {"../secret", "/etc/passwd", "anim/../../x", "a\\b", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Resources::IsSafeName(bad));
        EXPECT_FALSE(Resources::LoadText(bad, &why));
        EXPECT_NE(why.find("bad resource name"), std::string::npos);
    }
    EXPECT_FALSE(Resources::LoadText("missing", &why));
    EXPECT_NE(why.find("no resource named 'missing'"), std::string::npos);

    Resources::AddRoot(mod.root());
    EXPECT_TRUE(Resources::LoadJson("anim/Player", error)->contains("modded")) << "a later folder wins";
    // The scratch folders are deleted when the locals go out of scope, so the roots must stop
    // pointing at them first.
    Resources::SetContent(oldData, oldAssets);
}
