#pragma once
#include <cstdint>

/// Kind of a room record and of a placed room; also selects the enemies a room spawns.
enum class RoomType : int32_t { Start = 0, Normal = 1, Hub = 2, Reward = 3, Shop = 4, Event = 5, Boss = 6 };

/// The enumerator's name ("Normal"), or "Unknown" for a value outside the enumeration.
const char* RoomTypeName(RoomType type);
