#pragma once
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;
class RectTransform;

/// The UI components of one object, found once and kept until its component list changes (the layout
/// walks every element each frame; finding components by type each time would cost most of it).
/// Whether each is active and enabled is for the caller to check. Transient: do not store the reference.
struct UiParts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    LayoutGroup* layout = nullptr;
    LayoutElement* element = nullptr;
    RectMask* mask = nullptr;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;

    static const UiParts& Of(const GameObject& go);
    /// Drops every cached entry (tests that count on a fresh start).
    static void Clear();
};

}  // namespace engine::ui
