/*
 * Binds the line's own fields and its handle sprite, then marks selection by recolouring and
 * resizing that handle alone.
 */
#include "world4/editor/LineHandlerW4Admin.h"

#include "engine/core/FieldBinder.h"

namespace zefo {

void LineHandlerW4Admin::Bind(engine::FieldBinder& binder) {
    LineDrawingHandlerW4::Bind(binder);
    binder.Field("spriteStartPoint", _spriteStartPoint);
}

void LineHandlerW4Admin::Select(bool select) {
    SpriteHandler* handle = _spriteStartPoint.Get();
    // With no handle bound or alive, selecting changes nothing.
    if (handle == nullptr) {
        return;
    }
    handle->AddColor(select ? SELECTED_HANDLE_COLOR : engine::Color::White());
    handle->SetScale(select ? SELECTED_HANDLE_SCALE : 1.0f);
}

}  // namespace zefo
