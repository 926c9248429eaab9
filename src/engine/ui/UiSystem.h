#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Rect.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;

/// A graphic as the last layout found it, in drawing order.
struct UiDrawItem {
    Ref<Graphic> graphic;
    RectTransform* rect = nullptr;  ///< valid while `graphic` is
    float alpha = 1.0f;             ///< product of the CanvasGroups above
    bool blocksRaycasts = true;
    /// Inside a RectMask: only the part within `clip` (canvas world space, axis-aligned) shows and takes
    /// pointers.
    bool clipped = false;
    Rect clip;
};

/// One drawing layer: a root canvas (or a nested one that overrides sorting) and its graphics.
struct UiLayer {
    Ref<Canvas> canvas;
    int order = 0;
    std::vector<UiDrawItem> items;
};

/// What a pointer hits: the object of a graphic, top-most first.
struct UiRaycastHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

/// The UI of a world: lays out canvases (rectangles, layout groups), keeps their graphics in drawing
/// order, raycasts screen points and runs the event system in phase 1 of the frame. One per world,
/// created when the first canvas is enabled.
class UiSystem : public WorldSystem {
  public:
    static constexpr int kOrder = -900;  // after the input system
    int order() const override { return kOrder; }

    static UiSystem& Install(World& world);
    static UiSystem* Of(const World& world);
    /// The UI of the current world, or null.
    static UiSystem* Current();

    /// Lays out, then dispatches.
    void OnInput() override;
    /// The frame's pointer happenings and the "Navigate", "Submit" and "Cancel" actions to the event
    /// system, over the last layout.
    void Dispatch();
    void OnWorldTeardown() override;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);

    /// Lays out every active canvas now and rebuilds the drawing layers.
    void Layout();
    /// Lays out one layer's canvas (a root or a canvas overriding sorting) into `out`.
    void LayoutCanvas(Canvas& canvas, UiLayer& out);
    /// Layers of the last Layout, ascending order.
    const std::vector<UiLayer>& layers() const { return _layers; }

    /// Graphics under a screen point (pixels, origin bottom left) that take raycasts, top-most first,
    /// from the last layout.
    void RaycastAll(Vec2 screenPoint, std::vector<UiRaycastHit>& out) const;
    /// The top-most object under the point, or null.
    GameObject* Raycast(Vec2 screenPoint) const;
    /// Whether `item` is hit at the screen point.
    static bool Hits(const UiDrawItem& item, const Canvas& canvas, Vec2 screenPoint);

    EventSystem& eventSystem() { return _events; }

  private:
    struct Clip {
        bool on = false;
        Rect box;
    };
    void Walk(GameObject& go, const Rect& parentRect, UiLayer& layer, float alpha, bool blocks, bool top,
              Clip clip);
    static Clip Narrow(Clip clip, const Rect& box);
    bool Editing() const;
    /// Calls fn(hit) for each graphic under the point, top-most first, while it returns true.
    template <typename Fn>
    void ForEachHit(Vec2 screenPoint, Fn&& fn) const;
    void RouteActions();
    std::vector<Ref<Canvas>> _canvases;
    std::vector<UiLayer> _layers;
    EventSystem _events{*this};
    bool _navigating = false;  // the "Navigate" action was off rest last frame
};

}  // namespace engine::ui
