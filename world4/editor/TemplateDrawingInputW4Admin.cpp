/*
 * Translates a press on the editor's grid, together with the keys held at that moment, into calls
 * on the drawing manager. It keeps no state, so which line is selected is known to the manager
 * alone.
 */
#include "world4/editor/TemplateDrawingInputW4Admin.h"

#include "world4/editor/DrawingManagerW4Admin.h"
#include "world4/editor/EditorKeys.h"

namespace zefo {

void TemplateDrawingInputW4Admin::OnGridPointPressed(DrawingManagerW4Admin& drawings,
                                                     engine::ToggleGroup& toggleGroup,
                                                     engine::GameObject& drawingsContainer,
                                                     engine::Vector2 tilePosition) {
    if (EditorKeys::IsHeld(engine::Key::V)) {
        drawings.AddNewPointForSelectedLine(tilePosition);
    }
    if (const std::optional<int> stamp = EditorKeys::HeldStampDigit()) {
        drawings.CreateStamp(toggleGroup, drawingsContainer, tilePosition, *stamp);
    }
}

LineHandlerW4Admin* TemplateDrawingInputW4Admin::AddNewLine(DrawingManagerW4Admin& drawings,
                                                            engine::ToggleGroup& toggleGroup,
                                                            engine::GameObject& drawingsContainer,
                                                            float playgroundScale) {
    // The division cancels the playground's scale: at scale 0.5 the height is 7.5, which scaled by
    // 0.5 is 3.75 again. The scale must not be zero.
    const engine::Vector2 position{0.0f, NEW_LINE_HEIGHT / playgroundScale};
    LineHandlerW4Admin* line = drawings.AddNewLine(toggleGroup, drawingsContainer, position);
    // Names no line, so it must come after AddNewLine has made the new line the selected one.
    drawings.AddNewPointForSelectedLine(position);
    return line;
}

}  // namespace zefo
