/*
 * Keeps a registry of living lights in creation order, enabled or not: constructors append,
 * destructors remove, and All exposes the list by reference.
 */
#include "engine/render/Light2D.h"

#include <algorithm>

#include "engine/core/FieldIO.h"

namespace engine {
REGISTER_COMPONENT(Light2D);

namespace {
std::vector<Light2D*>& Lights() {
    static std::vector<Light2D*> all;
    return all;
}
}  // namespace

Light2D::Light2D() {
    Lights().push_back(this);
}

Light2D::~Light2D() {
    auto& v = Lights();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Light2D::Fields(FieldVisitor& v) {
    // These strings are the field names the visitor sees, so renaming one affects data that uses
    // it.
    v("lightType", lightType);
    v("color", color);
    v("intensity", intensity);
    v("pointLightOuterRadius", pointLightOuterRadius);
    v("pointLightInnerRadius", pointLightInnerRadius);
    v("falloffIntensity", falloffIntensity);
}

const std::vector<Light2D*>& Light2D::All() {
    return Lights();
}

}  // namespace engine
