/*
 * Reads timed input commands from text and feeds them to the game as their time comes. Parse stops
 * at the first bad line and turns good ones into steps sorted by time, with a drag spread into a
 * press, moves and a release. Play hands the steps to one process-wide player, replacing what it
 * was playing, and FeedDue, called before each input frame, feeds those whose time has come. Key,
 * button and axis names are checked while parsing but kept as text, and looked up again when fed.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

constexpr double kDefaultDragSeconds = 0.25;
constexpr double kDragStepsPerSecond = 60.0;
constexpr double kMaximumDragSteps = 600.0;  // a long drag spaces its moves further apart
constexpr double kMaximumSeconds = 1e6;      // eleven days of play, and the largest number a line may give

// Steps before next have been fed; next equal to the size means none are left. start is the
// unscaled time at Play, and the step times count from it.
struct Player {
    std::vector<InputScript::Step> steps;
    size_t next = 0;
    double start = 0.0;
    bool active = false;
};

Player& P() {
    static Player p;
    return p;
}

// Splits a line into words; a quoted word keeps its blanks and its escapes are resolved.
bool Words(std::string_view line, std::vector<std::string>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // A # starts a comment only where a word would begin; inside a word, as in a#b, or inside
        // quotes it is an ordinary character.
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    // The end of the line is tested first, so a backslash as the last character is
                    // reported as an error and nothing is read past the end.
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                        error = "only \\\" and \\\\ may follow a backslash";
                        return false;
                    }
                    word += line[i++];
                } else {
                    word += c;
                }
            }
            if (!closed) {
                error = "the quoted text is not closed";
                return false;
            }
            // A bare word cannot begin with a quote, so the mark is unambiguous. It also keeps a
            // word from being empty: "" becomes a single quote character, which lets the text
            // command look at the first character without a test.
            word.insert(0, "\"");  // marks the word as quoted
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        out.push_back(std::move(word));
    }
    return true;
}

// from_chars ignores the locale and stops at the first character it cannot use, so the end check
// refuses words such as 1.5s. It also reads inf and nan, which isfinite turns away; a leading plus
// sign is not accepted.
bool Number(const std::string& text, double& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

bool AxisFromName(std::string_view name, GamepadAxis& out) {
    static const std::pair<std::string_view, GamepadAxis> kAxes[] = {
        {"LeftX", GamepadAxis::LeftX},
        {"LeftY", GamepadAxis::LeftY},
        {"RightX", GamepadAxis::RightX},
        {"RightY", GamepadAxis::RightY},
        {"LeftTrigger", GamepadAxis::LeftTrigger},
        {"RightTrigger", GamepadAxis::RightTrigger}};
    for (auto& [n, a] : kAxes) {
        if (n == name) {
            out = a;
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view file,
                                              std::string& error) {
    InputScript script;
    double last = 0.0;
    int lineNo = 0;
    size_t pos = 0;
    // Running while pos equals the size gives the text after the last line break a turn, even when
    // it is empty; pos then becomes size + 1 and the loop ends. Empty text is therefore a valid
    // script without steps.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        std::string why;
        auto fail = [&](const std::string& message) {
            error = std::string(file) + ":" + std::to_string(lineNo) + ": " + message;
            return std::nullopt;
        };
        std::vector<std::string> w;
        if (!Words(line, w, why)) return fail(why);
        if (w.empty()) continue;
        Step s;
        s.line = lineNo;
        if (!Number(w[0], s.time) || s.time < 0 || s.time > kMaximumSeconds)
            return fail("'" + w[0] + "' is not a time in seconds from 0 to 1000000");
        if (s.time < last)
            return fail("the time goes back (" + w[0] + " after " + std::to_string(last) + ")");
        // Holds the line's own time and not the end of a drag: after a drag at 1.0 lasting 0.25
        // seconds, a line at 1.1 is accepted, and the sort at the end places it among the moves.
        last = s.time;
        if (w.size() < 2) return fail("a command must follow the time");
        const std::string& cmd = w[1];
        const size_t args = w.size() - 2;
        // Skips the time and the command. The index is not checked, so the argument count must be
        // tested first; the && chains below rely on that order.
        auto arg = [&](size_t i) -> const std::string& { return w[i + 2]; };
        // Like the helpers after it, returns false with the reason in why, which the check at the
        // end of the loop reports with the line number.
        auto number = [&](size_t i, double& out) {
            if (Number(arg(i), out) && std::fabs(out) <= kMaximumSeconds) return true;
            why = "'" + arg(i) + "' is not a number from -1000000 to 1000000";
            return false;
        };
        // The action must already exist with the matching type when the script is parsed, so
        // actions have to be set up before loading. type is what the command needs, so the message
        // names the opposite one.
        auto action = [&](InputActions::Type type) {
            if (!InputActions::Exists(arg(0))) {
                why = "unknown action '" + arg(0) + "'";
                return false;
            }
            if (InputActions::TypeOf(arg(0)) != type) {
                why = "action '" + arg(0) + "' is a " +
                      (type == InputActions::Type::Value ? "button; use press, release or tap"
                                                         : "value; use value");
                return false;
            }
            s.name = arg(0);
            return true;
        };
        auto downUp = [&](size_t i) {
            if (arg(i) != "down" && arg(i) != "up") {
                why = "expected down or up, found '" + arg(i) + "'";
                return false;
            }
            s.down = arg(i) == "down";
            return true;
        };
        // first is the index of X and count the number of required arguments, after which one
        // pointer number may follow. Without it id stays 0, the mouse.
        auto pointerAt = [&](size_t first, size_t count) {
            double x = 0, y = 0, id = 0;
            if (args < count || args > count + 1) {
                why = cmd + " needs " + (count == 2 ? "X Y [pointer]" : "its arguments");
                return false;
            }
            if (!number(first, x) || !number(first + 1, y)) return false;
            if (args == count + 1) {
                // The value is checked before the cast to int: 1.5, -1 and 17 are refused, 16 is
                // accepted. If number failed, its message is replaced by this one.
                if (!number(count, id) || id < 0 || id != std::floor(id) || id > 16) {
                    why = "'" + arg(count) + "' is not a pointer number from 0 to 16";
                    return false;
                }
            }
            s.point = {static_cast<float>(x), static_cast<float>(y)};
            s.pointer = static_cast<int>(id);
            return true;
        };
        auto expect = [&](size_t n, const char* usage) {
            if (args == n) return true;
            why = std::string("usage: ") + usage;
            return false;
        };

        bool ok = false;
        if (cmd == "press" || cmd == "release" || cmd == "tap") {
            s.kind = cmd == "press"     ? Step::Kind::Press
                     : cmd == "release" ? Step::Kind::Release
                                        : Step::Kind::Tap;
            ok = expect(1, (cmd + " ACTION").c_str()) && action(InputActions::Type::Button);
        } else if (cmd == "value") {
            s.kind = Step::Kind::Value;
            double x = 0, y = 0;
            ok = expect(3, "value ACTION X Y") && action(InputActions::Type::Value) && number(1, x) &&
                 number(2, y);
            s.point = {static_cast<float>(x), static_cast<float>(y)};
        } else if (cmd == "key") {
            s.kind = Step::Kind::Key;
            ok = expect(2, "key KEY down|up") && downUp(1);
            // Checked now so that a misspelled key stops the load with its line number instead of
            // showing up during play.
            if (ok && KeyFromName(arg(0)) == Key::Unknown) {
                why = "unknown key '" + arg(0) + "'";
                ok = false;
            }
            if (ok) s.name = arg(0);
        } else if (cmd == "down" || cmd == "move" || cmd == "up") {
            s.kind = cmd == "down"   ? Step::Kind::PointerDown
                     : cmd == "move" ? Step::Kind::PointerMove
                                     : Step::Kind::PointerUp;
            ok = pointerAt(0, 2);
        } else if (cmd == "drag") {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0, seconds = kDefaultDragSeconds, id = 0;
            ok = args >= 4 && args <= 6;
            if (!ok) why = "usage: drag X1 Y1 X2 Y2 [seconds] [pointer]";
            ok = ok && number(0, x1) && number(1, y1) && number(2, x2) && number(3, y2);
            // number fills why only for a malformed or oversized value, so the second message is
            // left for 0 and below.
            if (ok && args >= 5 && (!number(4, seconds) || seconds <= 0)) {
                if (why.empty()) why = "a drag needs more than 0 seconds";
                ok = false;
            }
            if (ok && args == 6 && (!number(5, id) || id < 0 || id != std::floor(id) || id > 16)) {
                why = "'" + arg(5) + "' is not a pointer number from 0 to 16";
                ok = false;
            }
            if (ok) {
                // A press, evenly spaced moves and a release; the moves keep the line for messages.
                const Vec2 a{static_cast<float>(x1), static_cast<float>(y1)};
                const Vec2 b{static_cast<float>(x2), static_cast<float>(y2)};
                // The default 0.25 seconds gives 0.25 * 60 = 15 moves; 0.01 seconds gives 1,
                // raised to 2; 20 seconds gives 1200, held to 600, which is one move every 1/30
                // second.
                const int steps = static_cast<int>(
                    std::clamp(std::ceil(seconds * kDragStepsPerSecond), 2.0, kMaximumDragSteps));
                Step d = s;
                d.pointer = static_cast<int>(id);
                d.kind = Step::Kind::PointerDown;
                d.point = a;
                script._steps.push_back(d);
                d.kind = Step::Kind::PointerMove;
                // Counting up to and including steps makes t exactly 1 for the last move, so it
                // falls at the full duration.
                for (int i = 1; i <= steps; ++i) {
                    const float t = static_cast<float>(i) / static_cast<float>(steps);
                    d.time = s.time + seconds * t;
                    d.point = Vec2::Lerp(a, b, t);
                    script._steps.push_back(d);
                }
                // d.time still holds the last move's time, so the release shares it, and the
                // stable sort keeps it after that move.
                d.kind = Step::Kind::PointerUp;
                d.point = b;
                script._steps.push_back(d);
                continue;
            }
        } else if (cmd == "text") {
            s.kind = Step::Kind::Text;
            ok = expect(1, "text \"TEXT\"");
            if (ok && arg(0).front() != '"') {
                why = "the text must be in double quotes";
                ok = false;
            }
            if (ok) s.name = arg(0).substr(1);
        } else if (cmd == "gamepad") {
            s.kind = Step::Kind::Gamepad;
            ok = expect(1, "gamepad connect|disconnect") && (arg(0) == "connect" || arg(0) == "disconnect");
            if (!ok && why.empty()) why = "expected connect or disconnect, found '" + arg(0) + "'";
            s.down = ok && arg(0) == "connect";
        } else if (cmd == "button") {
            s.kind = Step::Kind::Button;
            GamepadButton b;
            ok = expect(2, "button NAME down|up") && downUp(1);
            if (ok && !GamepadButtonFromName(arg(0), b)) {
                why = "unknown gamepad button '" + arg(0) + "'";
                ok = false;
            }
            if (ok) s.name = arg(0);
        } else if (cmd == "axis") {
            s.kind = Step::Kind::Axis;
            GamepadAxis a;
            double v = 0;
            ok = expect(2, "axis NAME VALUE") && number(1, v);
            if (ok && !AxisFromName(arg(0), a)) {
                why = "unknown gamepad axis '" + arg(0) + "'";
                ok = false;
            }
            s.name = ok ? arg(0) : "";
            s.amount = static_cast<float>(v);
        } else if (cmd == "focus") {
            s.kind = Step::Kind::FocusLost;
            ok = expect(1, "focus lost") && arg(0) == "lost";
            if (!ok && why.empty()) why = "expected 'focus lost'";
        } else if (cmd == "quit") {
            s.kind = Step::Kind::Quit;
            ok = expect(0, "quit");
        } else {
            why = "unknown command '" + cmd + "'";
        }
        if (!ok) return fail(why);
        script._steps.push_back(std::move(s));
    }
    // Drags put moves after later lines' times; keep the file's order among equal times.
    std::stable_sort(script._steps.begin(), script._steps.end(),
                     [](const Step& a, const Step& b) { return a.time < b.time; });
    // The steps are now in time order, which FeedDue depends on when it stops at the first one not
    // yet due.
    return script;
}

// A read error is given as "FILE: reason" without a line number; parse errors get theirs from
// Parse.
std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::string why;
    auto text = Resources::ReadFile(file, &why);
    if (!text) {
        error = file.string() + ": " + why;
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

// Times count from the current unscaled time, so a step at 0 is due at the next FeedDue. The input
// system is installed on the current world, if there is one, because that system calls FeedDue.
void InputScript::Play(InputScript script) {
    Player& p = P();
    p.steps = std::move(script._steps);
    p.next = 0;
    p.start = Time::unscaledTime;
    p.active = true;
    InputSystem::InstallOnCurrent();
}

// Drops the steps still waiting but sends no release for what was already fed, so an action
// pressed by the script is not let go here.
void InputScript::StopPlaying() {
    Player& p = P();
    p.steps.clear();
    p.next = 0;
    p.active = false;
}

// Turns false as soon as the last step is taken, and is false for a script without steps even
// right after Play.
bool InputScript::playing() {
    const Player& p = P();
    return p.active && p.next < p.steps.size();
}

void InputScript::FeedDue() {
    Player& p = P();
    if (!p.active) return;
    // A small allowance: frame times summed in float land a hair before the written second.
    const double now = static_cast<double>(Time::unscaledTime) - p.start + 1e-4;
    // Catches up in order after a long frame: with steps at 1.0, 1.1 and 1.5 and now at 1.2, the
    // first two are fed in this call and next stays on the third.
    while (p.next < p.steps.size() && p.steps[p.next].time <= now) {
        const Step& s = p.steps[p.next++];
        Log::Trace("Input script line " + std::to_string(s.line));
        switch (s.kind) {
            case Step::Kind::Press:
                InputActions::InjectHeld(s.name, true);
                break;
            case Step::Kind::Release:
                InputActions::InjectHeld(s.name, false);
                break;
            case Step::Kind::Tap:
                InputActions::InjectTap(s.name);
                break;
            case Step::Kind::Value:
                InputActions::InjectValue(s.name, s.point);
                break;
            case Step::Kind::Key:
                Input::InjectKey(KeyFromName(s.name), s.down);
                break;
            case Step::Kind::PointerDown:
                Input::InjectPointer(s.pointer, PointerPhase::Down, s.point);
                break;
            case Step::Kind::PointerMove:
                Input::InjectPointer(s.pointer, PointerPhase::Move, s.point);
                break;
            case Step::Kind::PointerUp:
                Input::InjectPointer(s.pointer, PointerPhase::Up, s.point);
                break;
            case Step::Kind::Text:
                Input::InjectText(s.name);
                break;
            case Step::Kind::Gamepad:
                Input::InjectGamepadConnected(s.down);
                break;
            case Step::Kind::Button: {
                GamepadButton b;
                if (GamepadButtonFromName(s.name, b)) Input::InjectGamepadButton(b, s.down);
                break;
            }
            case Step::Kind::Axis: {
                GamepadAxis a;
                if (AxisFromName(s.name, a)) Input::InjectGamepadAxis(a, s.amount);
                break;
            }
            case Step::Kind::FocusLost:
                Input::InjectFocus(false);
                // Actions held by script lines are held by name, apart from any bound control, so
                // they are let go by name as well. Each action gets both calls, whatever its type.
                for (const std::string& name : InputActions::Names()) {
                    InputActions::InjectHeld(name, false);
                    InputActions::InjectValue(name, {});
                }
                break;
            case Step::Kind::Quit:
                Application::Quit(0);
                break;
        }
    }
    if (p.next >= p.steps.size()) p.active = false;
}

}  // namespace engine
