#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "art/Art.h"
#include "art/RoomMock.h"

using namespace artgen;

namespace {

// Enlarged copy on a neutral backdrop, for looking at sheets while drawing them.
Canvas Preview(const Canvas& img, int k) {
    Canvas bg(img.W(), img.H());
    bg.Fill(Hex(0x6a6470));
    bg.Draw(img, 0, 0);
    return bg.Scaled(k);
}

}  // namespace

int main(int argc, char** argv) {
    std::string root = ".", preview;
    std::string only;
    int zoom[4] = {0, 0, 0, 0};
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--preview") && i + 1 < argc) preview = argv[++i];
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = argv[++i];
        else if (!std::strcmp(argv[i], "--zoom") && i + 4 < argc)
            for (int k = 0; k < 4; ++k) zoom[k] = std::atoi(argv[++i]);
        else root = argv[i];
    }
    std::string sprites = root + "/assets/sprites";
    std::filesystem::create_directories(sprites);
    if (!preview.empty()) std::filesystem::create_directories(preview);
    std::vector<Sheet> sheets;
    BuildAdventurer(sheets);
    BuildEnemies(sheets);
    BuildBeasts(sheets);
    BuildGolem(sheets);
    BuildPeople(sheets);
    BuildPortraits(sheets);
    BuildTiles(sheets);
    BuildFurniture(sheets);
    BuildDungeonObjects(sheets);
    BuildEffects(sheets);
    BuildItemIcons(sheets);
    BuildSymbolIcons(sheets);
    BuildInterface(sheets);
    for (const Sheet& s : sheets) {
        if (!only.empty() && s.Name().find(only) == std::string::npos) continue;
        std::string err;
        Canvas img = s.Write(sprites, &err);
        if (img.W() == 0) {
            std::fprintf(stderr, "artgen: %s\n", err.c_str());
            return 1;
        }
        if (!preview.empty()) WritePng(preview + "/" + s.Name() + ".png", Preview(img, img.W() > 700 ? 2 : 3));
        if (!preview.empty() && zoom[2] > 0)
            WritePng(preview + "/" + s.Name() + "_zoom.png", Preview(img.Cropped(zoom[0], zoom[1], zoom[2], zoom[3]), 6));
        std::printf("%-24s %4dx%-4d\n", s.Name().c_str(), img.W(), img.H());
    }
    if (!preview.empty()) {
        std::vector<std::pair<std::string, V2>> cast = {
            {"adventurer/idle_0", {120, 150}}, {"orc/idle_0", {190, 170}}, {"goblin/walk_6", {250, 200}},
            {"boar/idle_0", {290, 120}}, {"warrior/idle_0", {80, 220}}, {"golem/idle_0", {200, 250}}};
        for (const char* t : {"tiles_tavern", "tiles_db1", "tiles_db2", "tiles_db3"})
            WritePng(preview + "/mock_" + t + ".png", RoomMock(sheets, t, cast).Scaled(2));
    }
    return 0;
}
