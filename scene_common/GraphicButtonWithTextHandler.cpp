/*
 * Adds a label to the pressed look by extending ShowPressed; touch handling and the guard against
 * repeated presses stay in GraphicButtonHandler.
 */
#include "scene_common/GraphicButtonWithTextHandler.h"

#include "engine/core/Transform.h"

namespace zefo {

void GraphicButtonWithTextHandler::ShowPressed(bool pressed) {
    GraphicButtonHandler::ShowPressed(pressed);
    if (GameObjectHandler* text = _textHandler.Get()) {
        // The sign makes release undo the press, so the offset must not change in between.
        const engine::Vector2 offset = _textHandlerPressedOffset * (pressed ? 1.0f : -1.0f);
        text->transform()->SetPosition(text->transform()->position() +
                                       engine::Vector3{offset.x, offset.y, 0.0f});
    }
}

void GraphicButtonWithTextHandler::Bind(engine::FieldBinder& binder) {
    GraphicButtonHandler::Bind(binder);
    binder.Field("textHandler", _textHandler);
    binder.Field("textHandlerPressedOffset", _textHandlerPressedOffset);
}

}  // namespace zefo
