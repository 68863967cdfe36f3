#pragma once

#include "engine/core/ObjectRef.h"
#include "framework/SpriteHandler.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/editor/DrawningExtensionW4Admin.h"

namespace zefo {

// A template line in the editor, with a handle at its origin to drag it and to select it.
// Template fields: the line's and "spriteStartPoint" (the handle's sprite node).
class LineHandlerW4Admin final : public LineDrawingHandlerW4, public DrawningExtensionW4Admin {
public:
    static constexpr float SELECTED_HANDLE_SCALE = 1.5f;
    static constexpr engine::Color SELECTED_HANDLE_COLOR{1.0f, 0.85f, 0.1f, 1.0f};

    void Bind(engine::FieldBinder& binder) override;
    // Selected: the handle turns yellow at scale 1.5; else white at scale 1.
    void Select(bool select) override;
    SpriteHandler* StartPoint() const { return _spriteStartPoint.Get(); }

private:
    engine::ObjectRef<SpriteHandler> _spriteStartPoint;
};

}  // namespace zefo
