#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

enum class Light2DType { Global, Point };

template <>
struct EnumNames<Light2DType> {
    static constexpr std::pair<Light2DType, std::string_view> values[] = {{Light2DType::Global, "Global"},
                                                                          {Light2DType::Point, "Point"}};
};

/// A 2D light. Global lights add up to the ambient light over the whole frame; point lights add light in
/// a circle around their position (full inside the inner radius, falling to nothing at the outer). When
/// no light is alive the frame is drawn unlit. Intensity may change every frame (flicker).
class Light2D : public Component {
  public:
    EH_COMPONENT(Light2D)
    Light2D();
    ~Light2D() override;

    Light2DType lightType = Light2DType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1.0f;
    float pointLightOuterRadius = 3.0f;  ///< world units
    float pointLightInnerRadius = 0.0f;  ///< world units
    float falloffIntensity = 0.5f;       ///< 0 a linear edge .. 1 a fast fall

    void Fields(FieldVisitor& v) override;
    /// Lights alive, in creation order.
    static const std::vector<Light2D*>& All();
};

}  // namespace engine
