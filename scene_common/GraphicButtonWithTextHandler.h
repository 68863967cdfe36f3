#pragma once

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "framework/GameObjectHandler.h"
#include "scene_common/GraphicButtonHandler.h"

namespace zefo {

// A graphic button whose label moves too: its world x and y by textHandlerPressedOffset while
// pressed. The label is any node (the text node of the localisation module is one). Template
// fields: "textHandler", "textHandlerPressedOffset" and the graphic button's.
class GraphicButtonWithTextHandler : public GraphicButtonHandler {
public:
    void SetTextHandler(GameObjectHandler* handler, engine::Vector2 pressedOffset) {
        _textHandler = handler;
        _textHandlerPressedOffset = pressedOffset;
    }

    void Bind(engine::FieldBinder& binder) override;

protected:
    void ShowPressed(bool pressed) override;

private:
    engine::ObjectRef<GameObjectHandler> _textHandler;
    engine::Vector2 _textHandlerPressedOffset;
};

}  // namespace zefo
