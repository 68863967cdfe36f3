#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class ToggleGroup;
}  // namespace engine

namespace zefo {

class DrawingManagerW4Admin;
class LineHandlerW4Admin;

// What the editor's field calls to build template drawings from the grid, so the field only
// finds the grid point: the keys held at a click decide what is drawn there.
class TemplateDrawingInputW4Admin final {
public:
    TemplateDrawingInputW4Admin() = delete;

    // Height of a new line's origin at playground scale 1.
    static constexpr float NEW_LINE_HEIGHT = 3.75f;

    // A left-button press near a grid point (tilePosition: its local position in the drawings'
    // container). V held adds the point to the selected line; a digit 1 to 6 held presses that
    // stamp there. Both checks are made, so both may happen on one click.
    static void OnGridPointPressed(DrawingManagerW4Admin& drawings,
                                   engine::ToggleGroup& toggleGroup,
                                   engine::GameObject& drawingsContainer,
                                   engine::Vector2 tilePosition);

    // A new template line at (0, 3.75 / playgroundScale) with its first point there; selected.
    static LineHandlerW4Admin* AddNewLine(DrawingManagerW4Admin& drawings,
                                          engine::ToggleGroup& toggleGroup,
                                          engine::GameObject& drawingsContainer,
                                          float playgroundScale);
};

}  // namespace zefo
