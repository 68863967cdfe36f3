/*
 * Turns anchor presets and offsets in points into pixel rectangles. One constant table serves the
 * lookups by name and by enum value; SetAnchor copies a preset's fractions into the layout, and
 * Place later combines them with the parent's rectangle. The parent is already in pixels, so scale
 * multiplies only sizeDelta and anchoredPosition.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

struct AnchorInfo {
    Anchor anchor;
    std::string_view name;
    Vector2 min;
    Vector2 max;
};

// Rows must stay in the order of the Anchor enumerators, because InfoOf uses the enum value as the
// index.
constexpr std::array<AnchorInfo, 10> ANCHORS = {{
    {Anchor::TopLeft, "TopLeft", {0, 1}, {0, 1}},
    {Anchor::Top, "Top", {0.5f, 1}, {0.5f, 1}},
    {Anchor::TopRight, "TopRight", {1, 1}, {1, 1}},
    {Anchor::Left, "Left", {0, 0.5f}, {0, 0.5f}},
    {Anchor::Center, "Center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {Anchor::Right, "Right", {1, 0.5f}, {1, 0.5f}},
    {Anchor::BottomLeft, "BottomLeft", {0, 0}, {0, 0}},
    {Anchor::Bottom, "Bottom", {0.5f, 0}, {0.5f, 0}},
    {Anchor::BottomRight, "BottomRight", {1, 0}, {1, 0}},
    {Anchor::Stretch, "Stretch", {0, 0}, {1, 1}},
}};

const AnchorInfo& InfoOf(Anchor anchor) {
    return ANCHORS[static_cast<std::size_t>(anchor)];
}

}  // namespace

std::string_view AnchorName(Anchor anchor) {
    return InfoOf(anchor).name;
}

std::optional<Anchor> AnchorFromName(std::string_view name) {
    for (const AnchorInfo& info : ANCHORS) {
        if (info.name == name) {
            return info.anchor;
        }
    }
    return std::nullopt;
}

RectLayout RectLayout::At(Anchor anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    RectLayout layout;
    layout.SetAnchor(anchor);
    layout.pivot = pivot;
    layout.anchoredPosition = position;
    layout.sizeDelta = size;
    return layout;
}

void RectLayout::SetAnchor(Anchor anchor) {
    anchorMin = InfoOf(anchor).min;
    anchorMax = InfoOf(anchor).max;
}

ScreenRect RectLayout::Place(const ScreenRect& parent, float scale) const {
    // Work upwards from the parent's bottom edge, then turn y round for the screen.
    const float spanLeft = parent.x + anchorMin.x * parent.width;
    const float spanRight = parent.x + anchorMax.x * parent.width;
    const float spanBottom = anchorMin.y * parent.height;
    const float spanTop = anchorMax.y * parent.height;

    // A negative sizeDelta shrinks the span: a stretched 800 pixel parent with -20 points at scale
    // 2 gives 760. A margin larger than the span gives 0, not a negative width.
    const float width = std::max(0.0f, spanRight - spanLeft + sizeDelta.x * scale);
    const float height = std::max(0.0f, spanTop - spanBottom + sizeDelta.y * scale);
    const float pivotX = spanLeft + (spanRight - spanLeft) * pivot.x + anchoredPosition.x * scale;
    const float pivotUp =
        spanBottom + (spanTop - spanBottom) * pivot.y + anchoredPosition.y * scale;

    // For an 800x600 parent at the origin, TopRight, pivot (1, 1), position (-10, -10), size (100,
    // 50) and scale 2, the pivot lands at 780 across and 580 up, so left is 580, topUp is 580 and
    // the returned y is 600 - 580 = 20.
    const float left = pivotX - width * pivot.x;
    const float topUp = pivotUp + height * (1.0f - pivot.y);
    const float parentBottom = parent.y + parent.height;
    return {left, parentBottom - topUp, width, height};
}

}  // namespace engine
