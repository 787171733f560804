/*
 * Breaks the active children into lines, measures the block they form, then places it line by line
 * from the top down. Row, column and grid differ mainly in when a line is full. The lines are
 * broken at the width before any resize, while the corner is taken after it, so the order of the
 * steps matters.
 */
#include "engine/widgets/LayoutGroup.h"

namespace engine {
namespace {

/// Children that stand side by side.
struct Line {
    std::vector<Ref<UiRect>> items;
    Vec2 size;
};

std::vector<Line> BreakIntoLines(const LayoutGroup& group, float width) {
    const auto fits = [&](const Line& line, Vec2 size) {
        if (group.flow != LayoutGroup::Flow::Grid) return group.flow == LayoutGroup::Flow::Row;
        return group.columns > 0 ? std::ssize(line.items) < group.columns
                                 : line.size.x + group.spacing.x + size.x <= width;
    };

    std::vector<Line> lines;
    for (int i = 0; i < group.Object().ChildCount(); ++i) {
        const SceneObject& child = group.Object().Child(i);
        const auto item = child.IsActive() ? child.Get<UiRect>() : nullptr;
        if (!item) continue;

        const Vec2 size = item->Size();
        // Starting at minus one gap cancels the gap before the first item: widths 30 and 40 with
        // spacing 10 give 30, then 80. An item too wide to fit still starts a line.
        if (lines.empty() || !fits(lines.back(), size)) lines.push_back({.size = {-group.spacing.x, 0}});
        Line& line = lines.back();
        line.items.push_back(item);
        line.size = {line.size.x + group.spacing.x + size.x, std::max(line.size.y, size.y)};
    }
    return lines;
}

} // namespace

void LayoutGroup::Arrange() {
    const auto frame = Object().GetOrAdd<UiRect>();
    const std::vector<Line> lines = BreakIntoLines(*this, frame->Size().x - 2 * padding.x);

    Vec2 block{0, lines.empty() ? 0 : -spacing.y};
    for (const Line& line : lines) block = {std::max(block.x, line.size.x), block.y + spacing.y + line.size.y};
    if (fitsContent && flow == Flow::Row) frame->SetWidth(block.x + 2 * padding.x);
    if (fitsContent && flow != Flow::Row) frame->SetHeight(block.y + 2 * padding.y);

    // Shares out the spare room: with 80 units left over and `align.x` at 0.5, the block starts 40
    // in from the padding.
    const Vec2 corner = frame->LocalBounds().min + padding + (frame->Size() - 2.0f * padding - block) * align;
    float top = corner.y + block.y;
    for (const Line& line : lines) {
        // A grid's short last line stays under the columns above it.
        float left = corner.x + (flow == Flow::Grid ? 0 : (block.x - line.size.x) * align.x);
        for (const auto& item : line.items) {
            const Vec2 size = item->Size();
            const float bottom = top - line.size.y + (line.size.y - size.y) * align.y;
            // The position is that of the pivot, so its offset is added to the item's lower left
            // corner.
            item->Object().SetLocalPosition(Vec2{left, bottom} + size * item->Pivot());
            left += size.x + spacing.x;
        }
        top -= line.size.y + spacing.y;
    }
}

} // namespace engine
