/*
 * Turns each world's canvases into sorted layers of drawable graphics and answers pointer queries
 * from them. OnInput lays out first and dispatches second, so events meet this frame's rectangles.
 * Layout gives each active root canvas a layer, and Walk fills it depth first, handing alpha,
 * raycast blocking and clip down the tree. ForEachHit reads the same layers backwards, which makes
 * the last drawn graphic the first one hit. Layers are a snapshot: changes to the tree show only
 * after the next Layout.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiScreen.h"

namespace engine::ui {
namespace {
// Owns the systems; the world gets only a raw pointer through AddSystem, so an entry has to stay
// here until teardown.
std::map<const World*, std::unique_ptr<UiSystem>>& Systems() {
    static std::map<const World*, std::unique_ptr<UiSystem>> systems;
    return systems;
}

// Alpha and raycast blocking of the groups on `go` and above (for a layer that starts mid-tree).
void GroupsAbove(const GameObject* go, float& alpha, bool& blocks) {
    for (; go; go = go->parent()) {
        for (CanvasGroup* g : UiParts::Of(*go).groups) {
            if (!g->isActiveAndEnabled()) continue;
            alpha *= g->alpha;
            blocks = blocks && g->blocksRaycasts;
            // Ends the climb, so groups farther up count neither for alpha nor for blocking.
            if (g->ignoreParentGroups) return;
        }
    }
}
// The axis-aligned box a laid-out rectangle covers in its canvas's world space.
Rect WorldBox(const RectTransform& rt, const Rect& r) {
    const Transform& t = rt.transform();
    const Vec2 p[4] = {t.TransformPoint(r.min()), t.TransformPoint({r.xMin(), r.yMax()}),
                       t.TransformPoint(r.max()), t.TransformPoint({r.xMax(), r.yMin()})};
    // All four corners are needed because a rotated rectangle's min and max corners alone do not
    // bound it.
    return Rect::Bounds(p);
}
}  // namespace

// Intersects the clip with one more box. A clip of x 0 to 10 and a box of 6 to 16 leave x 6, width
// 4; a box of 12 to 20 would give width -2, which is held at 0 so that disjoint masks leave an
// empty box.
UiSystem::Clip UiSystem::Narrow(Clip clip, const Rect& box) {
    if (!clip.on) return {true, box};
    const float x0 = std::max(clip.box.xMin(), box.xMin()), y0 = std::max(clip.box.yMin(), box.yMin());
    const float x1 = std::min(clip.box.xMax(), box.xMax()), y1 = std::min(clip.box.yMax(), box.yMax());
    return {true, {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)}};
}

UiSystem& UiSystem::Install(World& world) {
    auto& systems = Systems();
    auto it = systems.find(&world);
    if (it != systems.end()) return *it->second;
    // Dispatch reads the input system, so it is installed before the UI joins the world.
    InputSystem::Install(world);
    auto system = std::make_unique<UiSystem>();
    world.AddSystem(system.get());
    return *systems.emplace(&world, std::move(system)).first->second;
}

UiSystem* UiSystem::Of(const World& world) {
    auto& systems = Systems();
    auto it = systems.find(&world);
    return it == systems.end() ? nullptr : it->second.get();
}

UiSystem* UiSystem::Current() {
    World* w = World::Current();
    return w ? Of(*w) : nullptr;
}

void UiSystem::OnWorldTeardown() {
    auto& systems = Systems();
    for (auto it = systems.begin(); it != systems.end(); ++it) {
        // The system does not keep its world, so it finds its entry by its own address. Erasing
        // the entry directly would destroy this object in the middle of its own method. Once this
        // returns the object is gone, and pointers from Of or Current dangle.
        if (it->second.get() == this) {
            auto self = std::move(it->second);  // lives until this call returns
            systems.erase(it);
            return;
        }
    }
}

void UiSystem::OnInput() {
    Layout();
    Dispatch();
}

void UiSystem::Dispatch() {
    // Decided before the pointers and selection updates: the Return that ends an edit must not also
    // submit the field again.
    const bool route = _events.sendNavigationEvents && !Editing();
    _events.Process(Input::pointerEvents(), Input::mouseScrollDelta());
    if (route) RouteActions();
}

bool UiSystem::Editing() const {
    const GameObject* selected = _events.currentSelectedGameObject();
    if (!selected) return false;
    const InputField* field = selected->GetComponent<InputField>();
    return field && field->isFocused();
}

void UiSystem::RouteActions() {
    static constexpr const char* kNavigate = "Navigate";
    static constexpr const char* kSubmit = "Submit";
    static constexpr const char* kCancel = "Cancel";
    if (InputActions::Exists(kNavigate)) {
        // A resting stick says nothing, so callers feeding NavigateAxis themselves are not disturbed.
        const Vec2 value = InputActions::ReadValue(kNavigate);
        const bool moved = value.x != 0.0f || value.y != 0.0f;
        // One resting value still goes out after movement, so the event system learns of the
        // release: x values 0, 1, 1, 0, 0 forward as 1, 1, 0.
        if (moved || _navigating) _events.NavigateAxis(value);
        _navigating = moved;
    }
    if (InputActions::Exists(kSubmit) && InputActions::WasPressed(kSubmit)) _events.Submit();
    if (InputActions::Exists(kCancel) && InputActions::WasPressed(kCancel)) _events.Cancel();
}

// Adding a canvas twice has no effect. The list's order matters, since Layout breaks sorting ties
// by it.
void UiSystem::AddCanvas(Canvas* canvas) {
    for (auto& c : _canvases) {
        if (c.Get() == canvas) return;
    }
    _canvases.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    std::erase_if(_canvases, [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

void UiSystem::Layout() {
    std::erase_if(_canvases, [](const Ref<Canvas>& c) { return !c; });
    size_t n = 0;
    for (auto& ref : _canvases) {
        Canvas* c = ref.Get();
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        // Layers are reused from the last layout to keep the capacity of their item lists. The
        // sort below moves them about, so a slot may have held another canvas; LayoutCanvas
        // overwrites every field.
        if (n == _layers.size()) _layers.emplace_back();
        LayoutCanvas(*c, _layers[n++]);
    }
    _layers.resize(n);
    // Screen canvases over world canvases, then by sorting order; ties keep the order of enabling.
    std::stable_sort(_layers.begin(), _layers.end(), [](const UiLayer& a, const UiLayer& b) {
        const bool aw = a.canvas->renderMode == RenderMode::WorldSpace;
        const bool bw = b.canvas->renderMode == RenderMode::WorldSpace;
        // World canvases come first and so lie beneath: one of order 10 still precedes a screen
        // canvas of order 0.
        if (aw != bw) return aw;
        return a.order < b.order;
    });
}

void UiSystem::LayoutCanvas(Canvas& canvas, UiLayer& out) {
    out.canvas = &canvas;
    out.order = canvas.sortingOrder;
    out.items.clear();
    GameObject& go = canvas.gameObject();
    // The items are already cleared, so an inactive canvas leaves an empty layer, not last frame's
    // graphics.
    if (!go.activeInHierarchy() || !canvas.isActiveAndEnabled()) return;
    float alpha = 1.0f;
    bool blocks = true;
    // Starts at the parent because Walk applies the canvas object's own groups; starting at the
    // object would count them twice.
    GroupsAbove(go.parent(), alpha, blocks);
    RectTransform* rt = UiParts::Of(go).rect;
    RectTransform* parent = rt ? rt->parentRect() : nullptr;
    // The clip starts off, so a RectMask above a nested canvas does not cut this layer.
    Walk(go, parent ? parent->rect() : Rect{}, out, alpha, blocks, true, Clip{});
}

// Adds an object's own graphics before those of its children, which puts parents beneath children
// and earlier siblings beneath later ones. Alpha, blocks and clip are passed by value, so a change
// in one branch does not leak into its siblings.
void UiSystem::Walk(GameObject& go, const Rect& parentRect, UiLayer& layer, float alpha, bool blocks,
                    bool top, Clip clip) {
    if (!go.activeInHierarchy()) return;
    const UiParts& parts = UiParts::Of(go);
    // A nested canvas that overrides sorting is left out together with its whole subtree. The
    // `top` flag lets such a canvas be walked when it is the layer's own.
    if (!top && parts.canvas && parts.canvas->isActiveAndEnabled() && parts.canvas->overrideSorting) return;
    for (CanvasGroup* cg : parts.groups) {
        if (!cg->isActiveAndEnabled()) continue;
        // Below a parent alpha of 0.5, a group of 0.5 yields 0.25, or 0.5 when it ignores its
        // parents.
        alpha = cg->ignoreParentGroups ? cg->alpha : alpha * cg->alpha;
        blocks = cg->ignoreParentGroups ? cg->blocksRaycasts : blocks && cg->blocksRaycasts;
    }
    RectTransform* rt = parts.rect;
    Rect rect = parentRect;
    // Without a RectTransform an object draws nothing here, and its children are laid out in the
    // rectangle inherited from above.
    if (rt) {
        if (top) {
            rt->Apply();
            rect = rt->laidOutRect();
        } else {
            rect = rt->Apply(parentRect);
        }
        for (Graphic* g : parts.graphics) {
            if (g->isActiveAndEnabled()) layer.items.push_back({g, rt, alpha, blocks, clip.on, clip.box});
        }
        // Runs before the children are walked, so that their turn comes after the group has
        // arranged them.
        if (parts.layout && parts.layout->isActiveAndEnabled()) parts.layout->Arrange(*rt, rect);
        // The object's own graphics were added above with the old clip, so a mask cuts only its
        // descendants.
        if (parts.mask && parts.mask->isActiveAndEnabled()) clip = Narrow(clip, WorldBox(*rt, rect));
    }
    for (auto& child : go.children()) Walk(*child, rect, layer, alpha, blocks, false, clip);
}

// Needs a live graphic: it is used without a null check, and `rect` is valid only as long as it
// lives. For canvases not in world space, screen pixels serve directly as canvas coordinates.
bool UiSystem::Hits(const UiDrawItem& item, const Canvas& canvas, Vec2 screenPoint) {
    Vec2 world = screenPoint;
    if (canvas.renderMode == RenderMode::WorldSpace && !UiScreen::ScreenToWorld(screenPoint, world))
        return false;
    if (item.clipped && !item.clip.Contains(world)) return false;  // scrolled out of its view
    const Vec2 local = item.rect->transform().InverseTransformPoint(world);
    const Graphic* g = item.graphic.Get();
    return item.rect->laidOutRect().Contains(local) && g->HitLocal(local);
}

// Checks the graphic and canvas again because either may have been destroyed or disabled since the
// layout. `fn` must not trigger a Layout, which would invalidate the iterators over the layers and
// items.
template <typename Fn>
void UiSystem::ForEachHit(Vec2 screenPoint, Fn&& fn) const {
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        Canvas* canvas = layer->canvas.Get();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        for (auto item = layer->items.rbegin(); item != layer->items.rend(); ++item) {
            if (!item->blocksRaycasts) continue;
            Graphic* g = item->graphic.Get();
            if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
            if (Hits(*item, *canvas, screenPoint) && !fn(UiRaycastHit{&g->gameObject(), g, canvas})) return;
        }
    }
}

void UiSystem::RaycastAll(Vec2 screenPoint, std::vector<UiRaycastHit>& out) const {
    out.clear();
    ForEachHit(screenPoint, [&](const UiRaycastHit& hit) {
        out.push_back(hit);
        return true;
    });
}

GameObject* UiSystem::Raycast(Vec2 screenPoint) const {
    GameObject* top = nullptr;
    ForEachHit(screenPoint, [&](const UiRaycastHit& hit) {
        top = hit.gameObject;
        return false;  // the top-most is enough
    });
    return top;
}

}  // namespace engine::ui
