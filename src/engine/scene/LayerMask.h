/*
 * Packs a set of layers into 32 bits and teaches the field system to read and write it. Code uses
 * a mask as a plain uint32_t, while data may spell it as a list, so FieldIO converts between the
 * two through the name table in Layers. Read accepts both spellings; Write produces the list form,
 * which Read turns back into the same bits.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/FieldIO.h"
#include "engine/scene/Layers.h"

namespace engine {

/// A set of physics layers as an editor field. In data: a list of layer names or numbers
/// (["Wall", "Default"]) or one integer bit mask.
struct LayerMask {
    uint32_t value = 0;
    static constexpr uint32_t kAll = 0xffffffffu;
    /// Bit of one layer; 0 outside 0-31.
    static constexpr uint32_t Bit(int layer) {
        // The range test comes first because shifting a 32-bit value by a negative count, or by 32
        // or more, is undefined. Layer 9 gives 1u << 9 = 0x200.
        return layer >= 0 && layer < Layers::kCount ? 1u << layer : 0u;
    }

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t v) : value(v) {}          // NOLINT: a mask reads as its bits
    constexpr operator uint32_t() const { return value; }  // NOLINT
    constexpr bool Contains(int layer) const { return (value & Bit(layer)) != 0; }
};

template <>
struct FieldIO<LayerMask> {
    static const char* TypeName() { return "layer mask"; }
    static bool Read(const nlohmann::json& j, LayerMask& v, FieldContext& ctx) {
        if (j.is_number_integer()) {
            long long n = j.get<long long>();
            // Signed and unsigned 32-bit spellings both pass: -1 converts to 0xffffffff, which is
            // kAll.
            if (n < -2147483648LL || n > 0xffffffffLL) return ctx.Fail("layer mask out of range"), false;
            v.value = static_cast<uint32_t>(n);
            return true;
        }
        if (!j.is_array()) return ctx.Fail("expected a list of layer names or an integer mask"), false;
        // Bits gather in a local, so a bad entry leaves `v` as it was. An empty list gives 0.
        uint32_t mask = 0;
        for (const auto& e : j) {
            int layer = -1;
            if (e.is_string()) {
                layer = Layers::NameToLayer(e.get<std::string>());
                if (layer < 0) return ctx.Fail("unknown layer '" + e.get<std::string>() + "'"), false;
            } else if (e.is_number_integer()) {
                long long n = e.get<long long>();
                if (n < 0 || n >= Layers::kCount)
                    return ctx.Fail("layer " + std::to_string(n) + " is outside 0-31"), false;
                layer = static_cast<int>(n);
            } else {
                return ctx.Fail("expected a layer name or number"), false;
            }
            mask |= LayerMask::Bit(layer);
        }
        v.value = mask;
        return true;
    }
    static void Write(const LayerMask& v, nlohmann::json& j, FieldContext&) {
        j = nlohmann::json::array();
        for (int layer = 0; layer < Layers::kCount; ++layer) {
            if (!v.Contains(layer)) continue;
            // A layer without a name goes out as its number: 0x202 becomes [1, "Wall"].
            std::string_view name = Layers::LayerToName(layer);
            if (name.empty())
                j.push_back(layer);
            else
                j.push_back(std::string(name));
        }
    }
};

}  // namespace engine
