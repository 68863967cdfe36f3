/*
 * Watches a text renderer for text set from outside and for changes in the drawing scale or window
 * height, and refits when one occurs. Update compares the renderer's text with the string Fit last
 * wrote, so its own output is not taken for new input. Fit wraps the unwrapped source, never the
 * already wrapped text, and writes back both lines and size.
 */
#include "scene_common/TextFitHandler.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderResources.h"
#include "engine/render/View.h"

namespace zefo {

void TextFitHandler::CheckAndAddComponents() {
    Handler::CheckAndAddComponents();
    _textRenderer = CheckAndAddComponent<engine::TextRenderer>();
}

void TextFitHandler::Update() {
    Handler::Update();
    engine::TextRenderer* text = _textRenderer.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (text == nullptr || camera == nullptr) {
        return;
    }
    // Taken once, before the first fit overwrites the renderer's size; read later, a shrunken size
    // would become the new upper limit.
    if (_preferredFontSize <= 0.0f) {
        _preferredFontSize = text->fontSize();
    }
    const bool newText = text->text() != _shown;
    if (newText) {
        _source = text->text();
    }
    const float pixelsPerUnit = camera->GetView().PixelsPerUnit();
    if (newText || pixelsPerUnit != _pixelsPerUnit || camera->pixelHeight() != _screenHeight) {
        Fit(pixelsPerUnit, camera->pixelHeight());
    }
}

void TextFitHandler::Fit(float pixelsPerUnit, int screenHeight) {
    engine::TextRenderer* text = _textRenderer.Get();
    _pixelsPerUnit = pixelsPerUnit;
    _screenHeight = screenHeight;
    // The renderer's sizes are in its object's units; the area is in the world's.
    const float scale = std::abs(transform()->lossyScale().y);
    if (!(scale > 0.0f)) {
        return;
    }
    // With an area 4 wide, a scale of 2 and 50 pixels per world unit, the room is 2 wide at 100
    // pixels per local unit.
    const TaskTextLayout::Room room{_area.x / scale, _area.y / scale};
    _layout = TaskTextLayout::Fit(_source, room, _preferredFontSize, pixelsPerUnit * scale,
                                  screenHeight, engine::RenderResources::Get().Text());
    _shown.clear();
    for (const std::string& line : _layout.lines) {
        _shown += (_shown.empty() ? "" : "\n") + line;
    }
    if (_layout.lines.empty()) {
        _shown = _source;
    }
    text->SetText(_shown);
    if (_layout.fontSize > 0.0f) {
        text->SetFontSize(_layout.fontSize);
    }
}

void TextFitHandler::Bind(engine::FieldBinder& binder) {
    Handler::Bind(binder);
    binder.Field("area", _area);
    if (binder.IsReading() && !(_area.x > 0.0f && _area.y > 0.0f)) {
        binder.Fail("area", "must have a positive width and height");
    }
}

}  // namespace zefo
