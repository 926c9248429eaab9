/*
 * Holds the enemies' shared events and writes their trace lines. Each event is a function-local
 * static, created on first use, so subscribers and raisers get the same instance whatever the
 * start-up order.
 */
#include "enemies/EnemyEvents.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

engine::Event<std::string_view, std::string_view>& EnemyEvents::playerHit() {
    static engine::Event<std::string_view, std::string_view> event;
    return event;
}

engine::Event<const EnemyEvents::Shake&>& EnemyEvents::shake() {
    static engine::Event<const Shake&> event;
    return event;
}

void EnemyEvents::Log(const char* object, std::string_view what) {
    // Leaves before any text is built when tracing is off.
    if (!engine::Log::Enabled(engine::LogLevel::Trace)) return;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.2f s ", static_cast<double>(engine::Time::time));
    std::string line = stamp;
    line += object;
    line += ": ";
    line += what;
    engine::Log::Trace(line);
}
