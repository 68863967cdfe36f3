#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

// Common anchor points of a widget in its parent; Stretch spans the whole parent.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Stretch,
};

std::string_view AnchorName(Anchor anchor);
std::optional<Anchor> AnchorFromName(std::string_view name);

// How a widget sits in its parent's rectangle. Fractions of the parent and of the widget run
// from (0, 0) at the bottom left to (1, 1) at the top right; offsets and sizes are in points,
// x to the right and y up.
//
// The anchor rectangle spans anchorMin..anchorMax of the parent (a point when they are
// equal). The widget is that span plus sizeDelta, and its pivot (a fraction of the widget)
// lies at the same fraction of the anchor rectangle, moved by anchoredPosition.
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{160.0f, 80.0f};

    // At the anchor point (or spanning the parent, for Stretch, where size is the margin
    // added to the parent's size, usually zero or negative).
    static RectLayout At(Anchor anchor, Vector2 position, Vector2 size,
                         Vector2 pivot = {0.5f, 0.5f});
    void SetAnchor(Anchor anchor);

    ScreenRect Place(const ScreenRect& parent, float scale) const;
};

}  // namespace engine
