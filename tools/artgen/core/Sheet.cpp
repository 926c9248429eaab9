/*
 * Gathers named frames and animation ranges in memory, then packs them into one image with a JSON
 * index beside it. Add and AddAnim fill the lists, with AddAnim taking its numbers from one
 * counter that runs through the whole sheet. Write leaves the lists unchanged: it checks names,
 * chooses a width, places frames in rows, copies the pixels and reports the same positions in the
 * JSON.
 */
#include "core/Sheet.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace artgen {

std::string JsonNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // Trailing zeros go first, then a bare point: 0.5000 becomes 0.5 and 10.0000 becomes 10. The
    // point stops the loop above, so zeros of the whole part survive.
    if (!s.empty() && s.back() == '.') s.pop_back();
    // Small negatives round to -0.0000, which would otherwise end up as -0.
    if (s == "-0") s = "0";
    return s;
}

std::string JsonString(const std::string& s) {
    std::string o = "\"";
    for (char ch : s) {
        if (ch == '"' || ch == '\\') o += '\\';
        o += ch;
    }
    return o + "\"";
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    // Binary mode keeps line ends as they are, so the output is the same on every platform.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
    return bool(f);
}

void Sheet::Add(const std::string& frame, const Canvas& img, float pivotX, float pivotY) {
    frames_.push_back({frame, img, pivotX, pivotY});
}

int Sheet::AddAnim(const std::string& anim, const std::vector<Canvas>& frames, float pivotX, float pivotY,
                   float fps, bool loop) {
    // Numbers do not restart per animation: if idle takes 0 to 3, walk starts with walk_4 and
    // records first = 4.
    int first = nextIndex_;
    for (const Canvas& f : frames) Add(anim + "_" + std::to_string(nextIndex_++), f, pivotX, pivotY);
    sequences_.push_back({anim, first, int(frames.size()), fps, loop});
    return first;
}

// Linear search; the pointer refers into frames_, so a later Add can invalidate it.
const Canvas* Sheet::Find(const std::string& frame) const {
    for (const Frame& f : frames_)
        if (f.name == frame) return &f.img;
    return nullptr;
}

std::vector<std::string> Sheet::FrameNames() const {
    std::vector<std::string> n;
    for (const Frame& f : frames_) n.push_back(f.name);
    return n;
}

Canvas Sheet::Write(const std::string& dir, std::string* error) const {
    std::set<std::string> seen;
    // Names become JSON keys and must be unique. Checking first means that a duplicate leaves
    // existing files untouched.
    for (const Frame& f : frames_)
        if (!seen.insert(f.name).second) {
            if (error) *error = "duplicate frame " + f.name + " in sheet " + name_;
            return {};
        }
    // Shelf packing in insertion order keeps related frames together and the layout stable.
    double area = 0;
    int widest = 0;
    for (const Frame& f : frames_) {
        area += double(f.img.W() + 1) * (f.img.H() + 1);
        widest = std::max(widest, f.img.W() + 2);
    }
    // Aims for a roughly square sheet, with 15 percent added for space lost at row ends. A hundred
    // frames of 31 by 31 give 344.
    int width = std::max(widest, int(std::ceil(std::sqrt(area * 1.15))));
    width = std::min(std::max(width, 64), 2048);
    // Applied after the 2048 limit, so a very wide frame still fits and the first frame of a row
    // never overflows.
    width = std::max(width, widest);
    struct Place {
        int x, y;
    };
    std::vector<Place> at;
    int x = 1, y = 1, rowH = 0;
    for (const Frame& f : frames_) {
        // Starts a new row below the tallest frame of the current one. At width 64, frames 30 wide
        // land at x = 1 and 32, and the third wraps.
        if (x + f.img.W() + 1 > width) x = 1, y += rowH + 1, rowH = 0;
        at.push_back({x, y});
        x += f.img.W() + 1;
        rowH = std::max(rowH, f.img.H());
    }
    int height = y + rowH + 1;
    Canvas sheet(width, height);
    for (size_t i = 0; i < frames_.size(); ++i) sheet.Copy(frames_[i].img, at[i].x, at[i].y);

    std::ostringstream js;
    js << "{\n  \"image\": " << JsonString(name_ + ".png")
       << ",\n  \"pixelsPerUnit\": 32,\n  \"frames\": {\n";
    for (size_t i = 0; i < frames_.size(); ++i) {
        const Frame& f = frames_[i];
        js << "    " << JsonString(f.name) << ": {\"rect\": [" << at[i].x << ", " << at[i].y << ", "
           << f.img.W() << ", " << f.img.H() << "], \"pivot\": [" << JsonNumber(f.px) << ", "
           << JsonNumber(f.py) << "]}" << (i + 1 < frames_.size() ? ",\n" : "\n");
    }
    js << "  }";
    if (!sequences_.empty()) {
        js << ",\n  \"sequences\": {\n";
        for (size_t i = 0; i < sequences_.size(); ++i) {
            const Sequence& s = sequences_[i];
            js << "    " << JsonString(s.name) << ": {\"first\": " << s.first << ", \"count\": " << s.count
               << ", \"fps\": " << JsonNumber(s.fps) << ", \"loop\": " << (s.loop ? "true" : "false") << "}"
               << (i + 1 < sequences_.size() ? ",\n" : "\n");
        }
        js << "  }";
    }
    js << "\n}\n";
    std::string base = dir + "/" + name_;
    // The JSON is written only once the image has succeeded.
    if (!WritePng(base + ".png", sheet) || !WriteTextFile(base + ".json", js.str())) {
        if (error) *error = "cannot write " + base + ".png/.json";
        return {};
    }
    return sheet;
}

}  // namespace artgen
