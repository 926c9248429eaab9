// artgen: draws every sprite sheet and synthesises every sound of the game into assets/.
// Usage: artgen <project root> [--only <sheet part>] [--preview <dir>] [--zoom x y w h]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "art/Art.h"
#include "art/RoomMock.h"
#include "audio/Audio.h"
#include "core/PixelFont.h"

using namespace artgen;
namespace fs = std::filesystem;

namespace {

// Enlarged copy on a neutral backdrop, for looking at sheets while drawing them.
Canvas Preview(const Canvas& img, int k) {
    // Source-over drawing leaves the backdrop visible wherever the sheet is transparent, so the
    // fill has to come first. Enlarging last scales the finished picture as a whole.
    Canvas bg(img.W(), img.H());
    bg.Fill(Hex(0x6a6470));
    bg.Draw(img, 0, 0);
    return bg.Scaled(k);
}

/// All sheets on one page, each under its name.
Canvas ContactSheet(const std::vector<std::pair<std::string, Canvas>>& sheets) {
    // The label value is the height of the strip kept above each sheet for its name. The text is
    // drawn at scale 2, so its 5-pixel letters take 10 of the 14 rows.
    const int width = 2048, pad = 8, label = 14;
    struct Place {
        int x, y;
    };
    // Two passes are needed: the page height is known only once every sheet has a place. Entry i
    // here belongs to sheets[i], so both passes must walk the list in the same order.
    std::vector<Place> at;
    int x = pad, y = pad, rowH = 0;
    for (const auto& [name, img] : sheets) {
        // The 2 extra pixels leave a one-pixel checker border on each side of the sheet.
        int w = img.W() + 2, h = img.H() + label + 2;
        // Starts a new row when the sheet and its right margin do not fit. With two sheets 1024
        // wide, the first sits at x = 8 and moves x to 1042; the second would need 1042 + 1026 + 8
        // = 2076, more than 2048, so it goes back to x = 8 below the tallest sheet of the row.
        if (x + w + pad > width) x = pad, y += rowH + pad, rowH = 0;
        at.push_back({x, y});
        x += w + pad;
        rowH = std::max(rowH, h);
    }
    // The height of the last row has not been added to y yet, so it is added here with the bottom
    // margin.
    Canvas page(width, y + rowH + pad);
    page.Fill(Hex(0x2a2632));
    for (size_t i = 0; i < sheets.size(); ++i) {
        const Canvas& img = sheets[i].second;
        DrawLabel(page, at[i].x, at[i].y, sheets[i].first, Hex(0xe8dcc8), 2);
        // A checker behind each sheet shows which pixels are clear.
        for (int j = 0; j < img.H() + 2; ++j)
            for (int k = 0; k < img.W() + 2; ++k)
                page.Set(at[i].x + k, at[i].y + label + j,
                         ((k / 8 + j / 8) % 2) ? Hex(0x57525e) : Hex(0x4a4552));
        page.Draw(img, at[i].x + 1, at[i].y + label + 1);
    }
    return page;
}

// Reads the whole source before opening the target, so an unreadable source leaves an existing
// target untouched. On failure the message goes through err, which must not be null.
bool CopyFile(const fs::path& from, const fs::path& to, std::string* err) {
    std::ifstream in(from, std::ios::binary);
    if (!in) {
        *err = "cannot read " + from.string() + " (install fonts-dejavu-core)";
        return false;
    }
    std::ostringstream data;
    data << in.rdbuf();
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << data.str();
    if (!out) {
        *err = "cannot write " + to.string();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string root = ".", preview, only;
    // A zoom width of 0 means no zoom was asked for.
    int zoom[4] = {0, 0, 0, 0};
    for (int i = 1; i < argc; ++i) {
        // An option counts only when its values follow it. A trailing "--only" fails this chain,
        // reaches the '-' test and ends in the usage text, as an unknown option does.
        if (!std::strcmp(argv[i], "--preview") && i + 1 < argc)
            preview = argv[++i];
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = argv[++i];
        else if (!std::strcmp(argv[i], "--zoom") && i + 4 < argc)
            for (int& z : zoom) z = std::atoi(argv[++i]);
        else if (argv[i][0] == '-') {
            // Wrong usage exits with 2, while failures during the run exit with 1.
            std::fprintf(
                stderr, "usage: artgen <project root> [--only <sheet>] [--preview <dir>] [--zoom x y w h]\n");
            return 2;
        } else
            root = argv[i];
    }
    fs::path assets = fs::path(root) / "assets";
    fs::path spriteDir = assets / "sprites", soundDir = assets / "sounds", fontDir = assets / "fonts";
    // Passing ec keeps create_directories from throwing. Directories that already exist are not an
    // error, so repeated runs work.
    std::error_code ec;
    for (const fs::path& d : {spriteDir, soundDir, fontDir}) fs::create_directories(d, ec);
    if (!preview.empty()) fs::create_directories(preview, ec);

    // Every sheet is built even with --only, because the room mock-ups below take frames from the
    // full list; the filter applies only to what gets written.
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
    BuildWarning(sheets);
    BuildPrompts(sheets);

    std::vector<std::pair<std::string, Canvas>> packed;
    for (const Sheet& s : sheets) {
        // Matches any part of the name, so "gob" would select a sheet called "goblin".
        if (!only.empty() && s.Name().find(only) == std::string::npos) continue;
        std::string err;
        Canvas img = s.Write(spriteDir.string(), &err);
        // Write reports failure through an empty canvas, so a width of 0 is the error test.
        if (img.W() == 0) {
            std::fprintf(stderr, "artgen: %s\n", err.c_str());
            return 1;
        }
        if (!preview.empty()) {
            // Wide sheets are enlarged less to keep previews manageable: 700 pixels become 2100,
            // but 701 become 1402.
            WritePng(preview + "/" + s.Name() + ".png", Preview(img, img.W() > 700 ? 2 : 3));
            // The same rectangle is cut from each selected sheet, and only when a preview
            // directory is given.
            if (zoom[2] > 0)
                WritePng(preview + "/" + s.Name() + "_zoom.png",
                         Preview(img.Cropped(zoom[0], zoom[1], zoom[2], zoom[3]), 6));
        }
        std::printf("sprites %-22s %4dx%-4d %4zu frames\n", s.Name().c_str(), img.W(), img.H(),
                    s.FrameCount());
        packed.push_back({s.Name(), img});
    }
    if (!preview.empty()) {
        // Each entry pairs a "sheet/frame" name with its position in the mock-up. This list serves
        // every tile set except the tavern.
        std::vector<std::pair<std::string, V2>> cast = {
            {"adventurer/idle_0", {120, 150}}, {"orc/idle_0", {190, 170}},    {"goblin/walk_6", {250, 200}},
            {"boar/idle_0", {290, 120}},       {"warrior/idle_0", {80, 220}}, {"golem/idle_0", {200, 250}}};
        std::vector<std::pair<std::string, V2>> tavern = {{"furniture/keeper_corner_2", {80, 100}},
                                                          {"furniture/fireplace_0", {300, 96}},
                                                          {"furniture/bar_left", {48, 150}},
                                                          {"furniture/bar_mid", {80, 150}},
                                                          {"furniture/bar_right", {112, 150}},
                                                          {"tavern_people/keeper_idle_0", {82, 118}},
                                                          {"furniture/rug", {200, 200}},
                                                          {"furniture/dice_table", {200, 190}},
                                                          {"furniture/table_round_set", {290, 170}},
                                                          {"furniture/bench", {290, 200}},
                                                          {"tavern_people/patron_chill_chill_70", {270, 168}},
                                                          {"tavern_people/mentor_idle_74", {150, 220}},
                                                          {"adventurer/walk_5", {230, 230}},
                                                          {"furniture/smith_corner_3", {70, 250}},
                                                          {"furniture/torch_1", {200, 60}},
                                                          {"furniture/barrel", {330, 240}}};
        for (const char* t : {"tiles_tavern", "tiles_db1", "tiles_db2", "tiles_db3"})
            WritePng(preview + "/mock_" + t + ".png",
                     RoomMock(sheets, t, std::string(t) == "tiles_tavern" ? tavern : cast).Scaled(2));
    }
    // Here the test is reversed: the --only text must be part of "icons". Both "icon" and "icons"
    // draw the icons, "adventurer" does not.
    if (only.empty() || std::string("icons").find(only) != std::string::npos) {
        fs::create_directories(assets / "icons", ec);
        for (int size : {64, 128, 256}) {
            const std::string file = (assets / "icons" / ("emberhollow-" + std::to_string(size) + ".png")).string();
            if (!WritePng(file, DrawAppIcon(size))) {
                std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
                return 1;
            }
            std::printf("icon    %dx%d\n", size, size);
        }
    }
    if (!only.empty()) return 0;  // a partial run leaves the contact sheet, fonts and sounds alone
    if (!WritePng((assets / "contact_sheet.png").string(), ContactSheet(packed))) {
        std::fprintf(stderr, "artgen: cannot write the contact sheet\n");
        return 1;
    }

    std::vector<NamedSound> sounds;
    BuildSoundEffects(sounds);
    BuildLoops(sounds);
    // The index is collected in memory and written after the loop, so a failed WAV ends the run
    // before index.json is touched.
    std::ostringstream index;
    index << "{\n  \"sampleRate\": " << kRate << ",\n  \"sounds\": [\n";
    for (size_t i = 0; i < sounds.size(); ++i) {
        NamedSound& s = sounds[i];
        // The order matters. A constant offset would distort the level Balance works from, and
        // TrimTail compares against a fixed threshold, so it must see the final loudness. Loops
        // are not trimmed, since a faded end would break the join to their start.
        RemoveDc(s.wave, s.loop);
        Balance(s.wave, s.use);
        if (!s.loop) TrimTail(s.wave);
        std::string file = s.name + ".wav";
        if (!WriteWav((soundDir / file).string(), s.wave)) {
            std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
            return 1;
        }
        // Duration is read after trimming, so it matches the written file. JSON allows no trailing
        // comma: of three sounds, the first two entries end in a comma and the last does not.
        index << "    {\"name\": " << JsonString(s.name) << ", \"file\": " << JsonString(file)
              << ", \"duration\": " << JsonNumber(s.wave.Seconds())
              << ", \"channels\": " << (s.wave.Stereo() ? 2 : 1)
              << ", \"loop\": " << (s.loop ? "true" : "false") << "}"
              << (i + 1 < sounds.size() ? ",\n" : "\n");
        std::printf("sound   %-22s %6.2f s %s\n", s.name.c_str(), s.wave.Seconds(),
                    s.wave.Stereo() ? "stereo" : "mono");
    }
    index << "  ]\n}\n";
    if (!WriteTextFile((soundDir / "index.json").string(), index.str())) {
        std::fprintf(stderr, "artgen: cannot write the sound index\n");
        return 1;
    }

    // The shipped font: DejaVu Sans from Debian, with its licence.
    const fs::path dejavu = "/usr/share/fonts/truetype/dejavu";
    std::string err;
    // The chain stops at the first copy that fails, so err describes exactly that one.
    if (!CopyFile(dejavu / "DejaVuSans.ttf", fontDir / "DejaVuSans.ttf", &err) ||
        !CopyFile(dejavu / "DejaVuSans-Bold.ttf", fontDir / "DejaVuSans-Bold.ttf", &err) ||
        !CopyFile("/usr/share/doc/fonts-dejavu-core/copyright", fontDir / "LICENSE-DejaVu.txt", &err)) {
        std::fprintf(stderr, "artgen: %s\n", err.c_str());
        return 1;
    }
    std::printf("wrote %zu sheets and %zu sounds\n", packed.size(), sounds.size());
    return 0;
}
