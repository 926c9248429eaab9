/*
 * Turns a room type into fixed text with a switch that has no default case.
 */
#include "dungeon/RoomType.h"

const char* RoomTypeName(RoomType type) {
    switch (type) {
        case RoomType::Start:
            return "Start";
        case RoomType::Normal:
            return "Normal";
        case RoomType::Hub:
            return "Hub";
        case RoomType::Reward:
            return "Reward";
        case RoomType::Shop:
            return "Shop";
        case RoomType::Event:
            return "Event";
        case RoomType::Boss:
            return "Boss";
    }
    // Reached only by a value cast from a number outside 0..6.
    return "Unknown";
}
