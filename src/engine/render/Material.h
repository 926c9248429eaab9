#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/RenderTypes.h"

namespace engine {

/// Named shader values of one renderer. The sprite renderer understands "Damaged" (0..1 hit flash to
/// white), "Evade" (0..1 pale, see-through flash), "_Thickness" (outline width; 0.007 is one texel) with
/// the colour "_OutlineColor", and "_Fade" (1 visible .. 0 gone). Other names are kept but draw nothing.
class Material {
  public:
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    /// The value, or `fallback` when never set.
    float GetFloat(std::string_view name, float fallback = 0.0f) const {
        auto it = _floats.find(name);
        return it == _floats.end() ? fallback : it->second;
    }
    bool HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }
    void SetColor(std::string_view name, Color value) { _colors[std::string(name)] = value; }
    Color GetColor(std::string_view name, Color fallback = {}) const {
        auto it = _colors.find(name);
        return it == _colors.end() ? fallback : it->second;
    }
    bool HasColor(std::string_view name) const { return _colors.find(name) != _colors.end(); }
    void Clear() {
        _floats.clear();
        _colors.clear();
    }
    bool isEmpty() const { return _floats.empty() && _colors.empty(); }
    const std::map<std::string, float, std::less<>>& floats() const { return _floats; }
    const std::map<std::string, Color, std::less<>>& colors() const { return _colors; }

    /// The draw effect these values ask for (values in `overrides` win).
    DrawEffect ToEffect(const Material* overrides = nullptr) const;

  private:
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
};

/// Per-renderer overrides set in one go (GetPropertyBlock, change, SetPropertyBlock).
class MaterialPropertyBlock : public Material {};

}  // namespace engine
