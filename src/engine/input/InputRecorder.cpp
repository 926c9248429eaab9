/*
 * Turns fed input into lines of script text, kept in one recording shared by the whole process.
 * The feeding calls format a command and pass it to Add, which stamps it with the time since
 * Start, or drops it when recording is off. ScriptText joins the lines in arrival order under a
 * heading comment, and Write saves that text, so both still work after Stop.
 */
#include "engine/input/InputRecorder.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

struct Recording {
    bool on = false;
    double start = 0.0;
    std::vector<std::string> lines;
};
Recording& R() {
    static Recording r;
    return r;
}

// Nine significant digits give a float back exactly.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// Escapes the quote and the backslash, the only two characters the script reader accepts after a
// backslash.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

void InputRecorder::Start() {
    R() = Recording{true, static_cast<double>(Time::unscaledTime), {}};
}

// Only the flag changes; the recorded lines stay until the next Start replaces them.
void InputRecorder::Stop() {
    R().on = false;
}

bool InputRecorder::recording() {
    return R().on;
}

void InputRecorder::Add(std::string command) {
    Recording& r = R();
    if (!r.on) return;
    char time[32];
    // Microseconds: well inside the player's allowance, and never later than the frame itself.
    std::snprintf(time, sizeof time, "%.6f", static_cast<double>(Time::unscaledTime) - r.start);
    r.lines.push_back(std::string(time) + " " + command);
}

void InputRecorder::Held(std::string_view action, bool held) {
    Add(std::string(held ? "press " : "release ") + std::string(action));
}

void InputRecorder::Tap(std::string_view action) {
    Add("tap " + std::string(action));
}

void InputRecorder::Value(std::string_view action, Vec2 value) {
    Add("value " + std::string(action) + " " + Number(value.x) + " " + Number(value.y));
}

void InputRecorder::Pointer(int pointerId, PointerPhase phase, Vec2 position) {
    const char* verb = phase == PointerPhase::Down ? "down " : phase == PointerPhase::Up ? "up " : "move ";
    // A script has no command for a cancelled pointer, so this phase leaves no line.
    if (phase == PointerPhase::Cancel) return;
    std::string line = verb + Number(position.x) + " " + Number(position.y);
    // The reader takes a missing pointer number as 0, so "down 100 200" is the mouse and "down 100
    // 200 2" is touch 2.
    if (pointerId != 0) line += " " + std::to_string(pointerId);
    Add(std::move(line));
}

void InputRecorder::Text(std::string_view utf8) {
    Add("text " + Quoted(utf8));
}

std::string InputRecorder::ScriptText() {
    std::string out = "# recorded input\n";
    for (const std::string& line : R().lines) out += line + "\n";
    return out;
}

bool InputRecorder::Write(const std::filesystem::path& file, std::string& error) {
    std::string why;
    if (AtomicFile::Write(file, ScriptText(), &why)) return true;
    error = why;
    return false;
}

}  // namespace engine
