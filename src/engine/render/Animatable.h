#pragma once
#include <string_view>

namespace engine {

struct Sprite;

/// Implemented by components whose values clips may animate beyond the built-in ones (UI images and
/// texts: "alpha", "color.r", "fillAmount"...; any sprite a clip shows). Each returns false for names it
/// does not have.
class Animatable {
  public:
    virtual ~Animatable() = default;
    virtual bool SetAnimatedFloat(std::string_view property, float value) = 0;
    virtual bool GetAnimatedFloat(std::string_view property, float& value) const = 0;
    virtual bool SetAnimatedSprite(const Sprite* /*sprite*/) { return false; }
};

}  // namespace engine
