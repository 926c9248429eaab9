#pragma once
#include <chrono>
#include <ctime>
#include <functional>
#include <string>

namespace engine {

/// The local date and time, from a clock tests can fix.
class LocalTime {
  public:
    struct DateTime {
        int year = 1970, month = 1, day = 1;  ///< month 1-12, day 1-31
        int hour = 0, minute = 0, second = 0;
        /// "2024-05-01 14:03:07".
        std::string ToString() const;
    };
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// Now in the local time zone.
    static DateTime Now();
    /// A moment in the local time zone.
    static DateTime At(std::chrono::system_clock::time_point moment);
    /// Replaces the clock (null: the system's); returns the previous one.
    static Clock SetClock(Clock clock);
};

}  // namespace engine
