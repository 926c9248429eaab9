/*
 * Turns an object's height in the world into its drawing order, either once or on a repeating
 * timer; both paths go through UpdateOrder and the same static formula.
 */
#include "player/DynamicLayerRenderer.h"

#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

REGISTER_COMPONENT(DynamicLayerRenderer);

// The fraction is cut toward zero: base 5000, y 1.25 and offset 0 give 4987.5, so the order is
// 4987.
int DynamicLayerRenderer::OrderFor(int baseLayer, float y, float offSet) {
    return static_cast<int>(std::trunc(static_cast<float>(baseLayer) - 10.0f * y - offSet));
}

void DynamicLayerRenderer::Start() {
    if (!renderer) renderer = gameObject().GetComponent<engine::WorldDrawable>();
    if (runOnlyOnce) {
        Invoke(
            [this] {
                UpdateOrder();
                // Comes after the ordering, because the object keeps this last order once the
                // component is gone.
                engine::Destroy(this);
            },
            0.1f);
    } else {
        InvokeRepeating([this] { UpdateOrder(); }, 0.1f, 0.3f);
    }
}

void DynamicLayerRenderer::UpdateOrder() {
    if (engine::WorldDrawable* r = renderer.Get())
        r->sortingOrder = OrderFor(baseLayer, transform().position().y, offSet);
}

void DynamicLayerRenderer::Fields(engine::FieldVisitor& v) {
    v("baseLayer", baseLayer);
    v("offSet", offSet);
    v("runOnlyOnce", runOnlyOnce);
    v("renderer", renderer);
}
