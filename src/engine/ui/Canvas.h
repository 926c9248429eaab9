#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/ScreenLayer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::ui {

/// Where a canvas draws: over the screen (scaled from the reference resolution) or in the world (its
/// RectTransform sized in world units, drawn through the main camera over the world: enemy health bars).
enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

/// How a screen canvas scales when the screen's shape differs from the reference resolution's:
/// - MatchWidthOrHeight: blends following the width (matchWidthOrHeight 0) and the height (1);
/// - Expand: the smaller of the two ratios, so the whole reference area stays on screen (the canvas
///   grows along the longer side: wider on 20:9, taller on 4:3);
/// - Shrink: the larger ratio, so the reference area covers the screen (parts of it may fall off).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

/// The root of a tree of UI elements. A screen canvas covers the screen: its rectangle is the screen
/// divided by scaleFactor(), so elements laid out for referenceResolution keep their proportions on any
/// screen (see ScreenMatchMode; by default a panel of the reference size fits on 16:9, 20:9 and 4:3
/// alike, and elements anchored to corners stay in them). Canvases draw
/// and take pointers in ascending sortingOrder (later on top); a canvas nested in another joins its
/// parent's drawing unless it overrides the sorting. Screen canvases draw over world canvases, both after
/// the world and its lights.
class Canvas : public Component, public ScreenLayer {
  public:
    EH_COMPONENT(Canvas)

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    /// For a nested canvas: draw with its own sortingOrder instead of inside its parent canvas.
    bool overrideSorting = false;
    Vec2 referenceResolution{1920.0f, 1080.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    /// Used by MatchWidthOrHeight only.
    float matchWidthOrHeight = 0.5f;

    /// Canvas units to screen pixels (1 for world canvases).
    float scaleFactor() const;
    /// A top-level canvas: no canvas above it, or one that overrides sorting.
    bool isRootCanvas() const;
    /// The canvas this one draws with (itself when it is a root).
    Canvas* rootCanvas() const;
    /// The root screen canvas at the top of the hierarchy (that sizes the rectangles), or null.
    Canvas* screenRoot() const;
    /// Size of the screen in canvas units.
    Vec2 screenSize() const;
    /// Order among canvases for drawing and pointers.
    int effectiveSortingOrder() const;

    /// A screen canvas at the top places itself over the screen (position and scale of its Transform); one
    /// that stops being one (turned into a world canvas, put under another) gets its own placement back.
    void Apply();

    int screenOrder() const override;
    bool screenVisible() const override;
    /// Lays the canvas out for the output's size and draws its graphics in hierarchy order.
    void DrawScreen(ScreenDrawList& list) override;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

  private:
    struct DrawState;
    std::shared_ptr<DrawState> _draw;  // reused between frames
    bool _placed = false;              // the Transform is over the screen; below, what it was before
    Vec3 _ownPosition{}, _ownScale{1, 1, 1};
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::ScreenMatchMode> {
    using M = engine::ui::ScreenMatchMode;
    static constexpr std::pair<M, std::string_view> values[] = {
        {M::MatchWidthOrHeight, "MatchWidthOrHeight"}, {M::Expand, "Expand"}, {M::Shrink, "Shrink"}};
};
template <>
struct engine::EnumNames<engine::ui::RenderMode> {
    static constexpr std::pair<engine::ui::RenderMode, std::string_view> values[] = {
        {engine::ui::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        {engine::ui::RenderMode::WorldSpace, "WorldSpace"}};
};
