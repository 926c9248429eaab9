// Gamepad button glyphs for the button prompts: face buttons as coloured discs with their letter,
// shoulders and triggers as tabs, the menu buttons as small pills, sticks as rings, the pad as a cross
// with the pressed arm lit. 32 px frames named after the binding's button ("Gamepad/A" shows "A").
#include <string>

#include "art/Art.h"
#include "core/Figure.h"
#include "core/PixelFont.h"

namespace artgen {
namespace {

LayerStyle Style(Shade s, int tone = 0) {
    LayerStyle st;
    st.shade = s, st.tone = tone;
    return st;
}

// The label centred on the frame, in the 3x5 font at `scale`, with a dark shadow under it.
void Centre(Canvas& c, const std::string& text, int scale, Rgba colour, int dy = 0) {
    const int w = static_cast<int>(text.size()) * 4 * scale - scale;
    const int x = (c.W() - w) / 2, y = (c.H() - 5 * scale) / 2 + dy;
    DrawLabel(c, x + 1, y + 1, text, Hex(0x140e12, 200), scale);
    DrawLabel(c, x, y, text, colour, scale);
}

Canvas Face(const std::string& letter, const Ramp& colour) {
    Figure f(32, 32);
    f.Add(Circle({16, 16}, 14.5f), MakeRamp(Hex(0x2a2430)), Style(Shade::Flat));
    f.Add(Circle({16, 16}, 12), colour, Style(Shade::Round, 1));
    Canvas c = f.Render();
    Centre(c, letter, 3, Hex(0xfff6e8));
    return c;
}

Canvas Tab(const std::string& text, bool trigger) {
    Figure f(32, 32);
    const float top = trigger ? 4.0f : 8.0f, h = trigger ? 24.0f : 16.0f;
    f.Add(RoundRect(2, top, 28, h, trigger ? 8.0f : 5.0f), pal::Steel, Style(Shade::Metal));
    Canvas c = f.Render();
    Centre(c, text, 2, Hex(0x1c1620));
    return c;
}

Canvas Pill(const std::string& text) {
    Figure f(32, 32);
    f.Add(RoundRect(1, 10, 30, 12, 6), MakeRamp(Hex(0x4a4452)), Style(Shade::Soft));
    Canvas c = f.Render();
    Centre(c, text, 1, Hex(0xf0e8dc));
    return c;
}

Canvas Stick(const std::string& text) {
    Figure f(32, 32);
    f.Add(Circle({16, 16}, 14), MakeRamp(Hex(0x3a3440)), Style(Shade::Round));
    f.Add(Circle({16, 16}, 9), pal::Steel, Style(Shade::Round, 1));
    Canvas c = f.Render();
    Centre(c, text, 2, Hex(0x1c1620));
    return c;
}

// dir: 0 up, 1 down, 2 left, 3 right; -1 lights none (the whole pad as a value).
Canvas Pad(int dir) {
    Figure f(32, 32);
    const Ramp body = MakeRamp(Hex(0x3a3440));
    f.Add(RoundRect(11, 2, 10, 28, 2), body, Style(Shade::Flat));
    f.Add(RoundRect(2, 11, 28, 10, 2), body, Style(Shade::Flat));
    const float arms[4][4] = {{12, 3, 8, 9}, {12, 20, 8, 9}, {3, 12, 9, 8}, {20, 12, 9, 8}};
    for (int i = 0; i < 4; ++i)
        f.Add(RoundRect(arms[i][0], arms[i][1], arms[i][2], arms[i][3], 1.5f),
              dir == i || dir < 0 ? pal::Gold : pal::Iron, Style(Shade::Metal));
    return f.Render();
}

}  // namespace

void BuildPrompts(std::vector<Sheet>& out) {
    Sheet s("prompts");
    s.Add("A", Face("A", pal::Emerald));
    s.Add("B", Face("B", pal::Ruby));
    s.Add("X", Face("X", pal::Sapphire));
    s.Add("Y", Face("Y", pal::Gold));
    s.Add("LeftShoulder", Tab("LB", false));
    s.Add("RightShoulder", Tab("RB", false));
    s.Add("LeftTrigger", Tab("LT", true));
    s.Add("RightTrigger", Tab("RT", true));
    s.Add("Start", Pill("START"));
    s.Add("Back", Pill("BACK"));
    s.Add("Guide", Pill("HOME"));
    s.Add("LeftStick", Stick("L"));
    s.Add("RightStick", Stick("R"));
    s.Add("DPadUp", Pad(0));
    s.Add("DPadDown", Pad(1));
    s.Add("DPadLeft", Pad(2));
    s.Add("DPadRight", Pad(3));
    s.Add("DPad", Pad(-1));
    out.push_back(std::move(s));
}

}  // namespace artgen
