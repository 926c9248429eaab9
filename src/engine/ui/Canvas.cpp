/*
 * Sizes, places and draws a tree of UI elements. Enabling a canvas registers it with the world's
 * UiSystem. DrawScreen brings Screen up to the output's size, has UiSystem lay the canvas out into
 * a reused layer, and paints that layer's items. Two different roots matter here: scaling follows
 * the topmost canvas of the hierarchy, while sorting follows the nearest root canvas, which may be
 * a nested one that overrides sorting.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

REGISTER_COMPONENT(Canvas);

namespace {
// The search starts at the parent, so a canvas never finds itself.
Canvas* CanvasAbove(const Canvas& c) {
    for (GameObject* p = c.gameObject().parent(); p; p = p->parent()) {
        if (Canvas* found = UiParts::Of(*p).canvas) return found;
    }
    return nullptr;
}
}  // namespace

// Climbs past canvases that override sorting, unlike rootCanvas, because they are still sized by
// the top one.
Canvas* Canvas::screenRoot() const {
    const Canvas* top = this;
    for (Canvas* c = CanvasAbove(*this); c; c = CanvasAbove(*c)) top = c;
    return top->renderMode == RenderMode::ScreenSpaceOverlay ? const_cast<Canvas*>(top) : nullptr;
}

bool Canvas::isRootCanvas() const {
    return overrideSorting || CanvasAbove(*this) == nullptr;
}

// CanvasAbove cannot return null in the loop, since a canvas with none above it already counts as
// a root.
Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (!c->isRootCanvas()) c = CanvasAbove(*c);
    return const_cast<Canvas*>(c);
}

// With a reference of 1920 x 1080 and a screen of 2400 x 1080 the ratios are 1.25 and 1: Expand
// gives 1 and Shrink 1.25.
float Canvas::scaleFactor() const {
    const Canvas* top = this;
    for (Canvas* c = CanvasAbove(*this); c; c = CanvasAbove(*c)) top = c;
    if (top->renderMode != RenderMode::ScreenSpaceOverlay) return 1.0f;
    const Vec2 ref = top->referenceResolution;
    // Written as a negation so that NaN is caught along with zero and negative sizes.
    if (!(ref.x > 0) || !(ref.y > 0)) return 1.0f;
    const float rw = static_cast<float>(Screen::width()) / ref.x;
    const float rh = static_cast<float>(Screen::height()) / ref.y;
    switch (top->screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blend in log space so a screen twice as wide and half as high keeps scale 1 at match 0.5.
    const float lw = std::log2(rw), lh = std::log2(rh);
    const float m = std::clamp(top->matchWidthOrHeight, 0.0f, 1.0f);
    // Equals rw at m = 0 and rh at m = 1. Ratios 4 and 1 at 0.5 have logs 2 and 0, the middle is
    // 1, and the scale is 2.
    return std::exp2(lw + (lh - lw) * m);
}

Vec2 Canvas::screenSize() const {
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

// A nested canvas's own sortingOrder has no effect unless it overrides sorting.
int Canvas::effectiveSortingOrder() const {
    return rootCanvas()->sortingOrder;
}

void Canvas::Apply() {
    if (renderMode != RenderMode::ScreenSpaceOverlay || CanvasAbove(*this)) {
        if (_placed) {
            _placed = false;
            transform().SetLocalPosition(_ownPosition);
            transform().SetLocalScale(_ownScale);
        }
        return;
    }
    // Saved only on the change to placed. Saving on each call would overwrite the canvas's own
    // placement with the screen's.
    if (!_placed) {
        _placed = true;
        _ownPosition = transform().localPosition();
        _ownScale = transform().localScale();
    }
    RectTransform* rt = UiParts::Of(gameObject()).rect;
    const Vec2 pivot = rt ? rt->pivot() : Vec2{0.5f, 0.5f};
    const float s = scaleFactor();
    Transform& t = transform();
    // The Transform sits at the pivot, so a pivot of 0.5 on a screen 1920 wide puts it at x = 960.
    // The depth is kept.
    const Vec3 want{pivot.x * static_cast<float>(Screen::width()),
                    pivot.y * static_cast<float>(Screen::height()), t.position().z};
    Vec3 scale{s, s, 1.0f};
    if (Transform* p = t.parent()) {
        const Vec2 ps = p->lossyScale();
        // Divides the parent's scale out so that the total comes to s: for s = 1.5 under a parent
        // scaled by 2, the local scale is 0.75. An axis with parent scale 0 takes s, to avoid
        // dividing by zero.
        scale = {ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, 1.0f};
    }
    if (t.localScale().x != scale.x || t.localScale().y != scale.y) t.SetLocalScale(scale);
    const Vec3 now = t.position();
    if (now.x != want.x || now.y != want.y) t.SetPosition(want);
}

// Defined here so the header needs no UiLayer; a shared_ptr may point to a type that is still
// incomplete there.
struct Canvas::DrawState {
    UiLayer layer;
};

// The offset is -16777216, so a world canvas of order 5 gets -16777211. Sorting orders must stay
// small against it.
int Canvas::screenOrder() const {
    // World canvases lie under every screen canvas.
    constexpr int kWorldBase = -(1 << 24);
    return renderMode == RenderMode::WorldSpace ? kWorldBase + sortingOrder : sortingOrder;
}

bool Canvas::screenVisible() const {
    return isActiveAndEnabled() && isRootCanvas();
}

void Canvas::DrawScreen(ScreenDrawList& list) {
    const Vec2 out = list.size();
    const int w = static_cast<int>(std::lround(out.x)), h = static_cast<int>(std::lround(out.y));
    // Must come before the layout, because scaleFactor and screenSize read Screen.
    if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) Screen::SetSize(w, h);
    World* world = World::Current();
    if (!world) return;
    if (!_draw) _draw = std::make_shared<DrawState>();
    UiLayer& layer = _draw->layer;
    UiSystem::Install(*world).LayoutCanvas(*this, layer);

    Affine2D toScreen;
    if (renderMode == RenderMode::WorldSpace) {
        Camera* cam = Camera::main();
        if (!cam) return;
        toScreen = cam->WorldToScreenMatrix(out);
    } else {
        toScreen = {1, 0, 0, -1, 0, out.y};  // y up to y down
    }
    UiPainter painter(list, toScreen);
    for (const UiDrawItem& item : layer.items) {
        Graphic* g = item.graphic.Get();
        if (!g || !g->isActiveAndEnabled() || !item.rect) continue;
        Color c = g->color * g->tint();
        // Colour channels are capped at 1 after tinting, and the item's alpha is multiplied in, so
        // a fully faded item is skipped below.
        c = {std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), c.a * item.alpha};
        if (c.a <= 0.0f) continue;
        RectInt clip;
        if (item.clipped) {
            // The clip box is not in the element's own space, so the painter's element is reset to
            // measure it and set again before the element is measured.
            painter.SetElement({});
            const RectF box = painter.ScreenRect(item.clip);
            const int x0 = static_cast<int>(std::lround(box.x)), y0 = static_cast<int>(std::lround(box.y));
            // Rounds both edges and subtracts, so boxes sharing an edge meet at the same pixel.
            // From 10.4 with width 20.2 the edges are 10 and 31, and the width is 21.
            clip = {x0, y0, static_cast<int>(std::lround(box.x + box.w)) - x0,
                    static_cast<int>(std::lround(box.y + box.h)) - y0};
            if (clip.Empty()) continue;
            painter.SetElement(item.rect->transform().World());
            // Wholly outside the view: not drawn at all (a long list costs only what shows).
            const RectF own = painter.ScreenRect(item.rect->laidOutRect());
            if (own.x >= static_cast<float>(clip.x + clip.w) ||
                own.y >= static_cast<float>(clip.y + clip.h) || own.x + own.w <= static_cast<float>(clip.x) ||
                own.y + own.h <= static_cast<float>(clip.y))
                continue;
            list.PushClip(clip);
        } else {
            painter.SetElement(item.rect->transform().World());
        }
        g->Draw(painter, item.rect->laidOutRect(), c);
        // Every skip above happens before PushClip, so pushes and pops stay paired.
        if (item.clipped) list.PopClip();
    }
}

void Canvas::OnEnable() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    if (World* w = World::Current()) UiSystem::Install(*w).AddCanvas(this);
}

void Canvas::OnDisable() {
    if (World* w = World::Current()) {
        // Of can return null, in which case there is nothing to leave; only enabling installs the
        // system.
        if (UiSystem* ui = UiSystem::Of(*w)) ui->RemoveCanvas(this);
    }
}

void Canvas::Fields(FieldVisitor& v) {
    v("renderMode", renderMode);
    v("sortingOrder", sortingOrder);
    v("overrideSorting", overrideSorting);
    v("referenceResolution", referenceResolution);
    v("screenMatchMode", screenMatchMode);
    v("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace engine::ui
