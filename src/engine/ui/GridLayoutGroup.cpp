/*
 * Lays out children in a grid of equal cells. Arrange settles the number of columns and rows, from
 * the constraint or from the room inside the padding, then measures the block those cells take,
 * gets its start from StartOffset and places each child on both axes by its index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::Arrange(RectTransform& self, const Rect& rect) {
    std::vector<RectTransform*> children;
    Children(self, children);
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const int fixed = std::max(1, constraintCount);
    // A line of k cells has only k - 1 gaps, so one gap is added to the space before dividing: 320
    // wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from
    // rounding down to one cell fewer.
    auto fit = [](float space, float cell, float gap) {
        // A step of zero or less can't be divided by and would never fill the space; the clamps to
        // n below bring the count back down.
        if (cell + gap <= 0) return INT_MAX;
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    int countX, countY;
    if (constraint == Constraint::FixedColumnCount) {
        countX = fixed;
        countY = static_cast<int>(std::ceil(n / static_cast<float>(countX) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        countY = fixed;
        countX = static_cast<int>(std::ceil(n / static_cast<float>(countY) - 0.001f));
    } else {
        countX = fit(rect.width - padding.horizontal(), cellSize.x, spacing.x);
        countY = fit(rect.height - padding.vertical(), cellSize.y, spacing.y);
    }
    // The enumerator's number holds both sides: LowerRight is 3, so 3 % 2 = 1 mirrors x and 3 / 2
    // = 1 mirrors y.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = countX;
        actualX = std::clamp(countX, 1, n);
        // Counts only the rows in use, so empty ones don't shift the alignment: 5 children at 3
        // per row take 2 rows even where 4 fit.
        actualY = std::clamp(countY, 1, static_cast<int>(std::ceil(n / static_cast<float>(perMain))));
    } else {
        perMain = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, static_cast<int>(std::ceil(n / static_cast<float>(perMain))));
    }
    const float requiredX = actualX * cellSize.x + (actualX - 1) * spacing.x;
    const float requiredY = actualY * cellSize.y + (actualY - 1) * spacing.y;
    const float startX = StartOffset(rect, 0, requiredX);
    const float startY = StartOffset(rect, 1, requiredY);
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perMain;
            y = i / perMain;
        } else {
            x = i / perMain;
            y = i % perMain;
        }
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        Place(*children[static_cast<size_t>(i)], 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        Place(*children[static_cast<size_t>(i)], 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

void GridLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("startCorner", startCorner);
    v("startAxis", startAxis);
    v("constraint", constraint);
    v("constraintCount", constraintCount);
}

}  // namespace engine::ui
