// Any text given as an input script either loads, with steps in time order at finite times that point
// back at real lines, or is refused with "FILE:LINE: ..." naming a line the text has.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int lines = 1;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    std::string error;
    const auto script = engine::InputScript::Parse(text, "fuzz.txt", error);
    if (!script) {
        if (error.rfind("fuzz.txt:", 0) != 0) std::abort();
        const int line = std::atoi(error.c_str() + 9);
        if (line < 1 || line > lines) std::abort();
        return 0;
    }
    double last = 0.0;
    for (const auto& step : script->steps()) {
        if (!std::isfinite(step.time) || step.time < last) std::abort();
        if (step.line < 1 || step.line > lines) std::abort();
        if (!std::isfinite(step.point.x) || !std::isfinite(step.point.y) || !std::isfinite(step.amount))
            std::abort();
        last = step.time;
    }
    return 0;
}
