#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

/// Kind of a room record and of a placed room; also selects the enemies a room spawns.
enum class RoomType : int32_t { Start = 0, Normal = 1, Hub = 2, Reward = 3, Shop = 4, Event = 5, Boss = 6 };

/// The enumerator's name ("Normal"), or "Unknown" for a value outside the enumeration.
const char* RoomTypeName(RoomType type);

template <>
struct engine::EnumNames<RoomType> {
    static constexpr std::pair<RoomType, std::string_view> values[] = {
        {RoomType::Start, "Start"}, {RoomType::Normal, "Normal"}, {RoomType::Hub, "Hub"},
        {RoomType::Reward, "Reward"}, {RoomType::Shop, "Shop"},     {RoomType::Event, "Event"},
        {RoomType::Boss, "Boss"}};
};
