/*
 * Holds the settings of the grid group and the name tables of its enums. Arrange reads the
 * settings on each call, Fields hands them to a visitor under fixed names, and the tables at the
 * end pair each enumerator with its text, so a new enumerator has no text until it gets an entry
 * there.
 */
#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

/// Children in cells of cellSize, filled from startCorner along startAxis. With a Flexible
/// constraint as many columns (rows) fit as the width (height) allows; FixedColumnCount and
/// FixedRowCount fix one count at constraintCount. Every child takes the cell's size.
class GridLayoutGroup : public LayoutGroup {
  public:
    EH_COMPONENT(GridLayoutGroup)
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    // Arrange takes this value apart with % 2 and / 2, so the enumerators must keep their order:
    // odd ones are on the right, the last two at the bottom.
    Corner startCorner = Corner::UpperLeft;
    // Horizontal fills a row before starting the next; Vertical fills a column first.
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // Has no effect when Flexible. Arrange raises values below 1 to 1, which keeps its divisions
    // away from zero.
    int constraintCount = 2;

    void Arrange(RectTransform& self, const Rect& rect) override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::GridLayoutGroup::Corner> {
    using C = engine::ui::GridLayoutGroup::Corner;
    static constexpr std::pair<C, std::string_view> values[] = {{C::UpperLeft, "UpperLeft"},
                                                                {C::UpperRight, "UpperRight"},
                                                                {C::LowerLeft, "LowerLeft"},
                                                                {C::LowerRight, "LowerRight"}};
};
template <>
struct engine::EnumNames<engine::ui::GridLayoutGroup::Axis> {
    using A = engine::ui::GridLayoutGroup::Axis;
    static constexpr std::pair<A, std::string_view> values[] = {{A::Horizontal, "Horizontal"},
                                                                {A::Vertical, "Vertical"}};
};
template <>
struct engine::EnumNames<engine::ui::GridLayoutGroup::Constraint> {
    using C = engine::ui::GridLayoutGroup::Constraint;
    static constexpr std::pair<C, std::string_view> values[] = {{C::Flexible, "Flexible"},
                                                                {C::FixedColumnCount, "FixedColumnCount"},
                                                                {C::FixedRowCount, "FixedRowCount"}};
};
