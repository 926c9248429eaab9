/*
 * Produces calendar fields in the local time zone from a replaceable clock. Now picks the moment,
 * from the installed clock or the system's, and At converts it. The clock is one unlocked
 * process-wide value, so set it while no other thread reads the time.
 */
#include "engine/platform/LocalTime.h"

#include <cstdio>

namespace engine {
namespace {
// Never deleted, so the clock stays usable while other static objects are destroyed at exit.
LocalTime::Clock& CurrentClock() {
    static auto* clock = new LocalTime::Clock();
    return *clock;
}
}  // namespace

std::string LocalTime::DateTime::ToString() const {
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

LocalTime::DateTime LocalTime::Now() {
    const Clock& clock = CurrentClock();
    return At(clock ? clock() : std::chrono::system_clock::now());
}

LocalTime::DateTime LocalTime::At(std::chrono::system_clock::time_point moment) {
    const std::time_t t = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    DateTime out;
    // localtime_r: the plain form shares one buffer across threads.
    if (!localtime_r(&t, &local)) return out;
    // tm counts years from 1900 and months from 0: 124 and 4 become 2024 and 5.
    out.year = local.tm_year + 1900;
    out.month = local.tm_mon + 1;
    out.day = local.tm_mday;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    return out;
}

LocalTime::Clock LocalTime::SetClock(Clock clock) {
    // After the swap the parameter holds the previous clock; passing it back to SetClock restores
    // it.
    std::swap(CurrentClock(), clock);
    return clock;
}

}  // namespace engine
