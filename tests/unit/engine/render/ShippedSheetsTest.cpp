#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"

using namespace engine;

// Every sheet the game ships reads with this loader: rects inside their image, sequences complete.
TEST(ShippedSheets, EverySheetLoads) {
    const auto names = Resources::List("sprites", ".json");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const SpriteSheet* sheet = SpriteLibrary::Instance().FindSheet(name);
        ASSERT_NE(sheet, nullptr) << SpriteLibrary::Instance().lastError();
        EXPECT_FALSE(sheet->frames().empty()) << name;
    }
    const SpriteSequence* walk = SpriteLibrary::Instance().FindSequence("adventurer/walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->frames.front()->FrameName(), "walk_4");  // sheet-wide frame numbers
}

TEST(ShippedSortingLayers, TheListLoadsBackToFrontWithDefault) {
    auto file = Resources::FindFile("render/sorting_layers.json");
    ASSERT_TRUE(file);
    ASSERT_TRUE(SortingLayers::Load(*file));
    EXPECT_LT(SortingLayers::ValueOf("Background"), SortingLayers::ValueOf("Default"));
    EXPECT_LT(SortingLayers::ValueOf("Default"), SortingLayers::ValueOf("Foreground"));
    SortingLayers::Set({"Default"});
}
