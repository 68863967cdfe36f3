#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/FrameChanges.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace engine {

// A UTF-8 text at its object, in DejaVu Sans. `fontSize` is the font's em in world units
// (capital letters stand about 0.73 of it); lines break at "\n" and line up by `alignment`;
// `anchor` picks the point of the text's box that stands at the object's position.
//
// Template fields: "text", "fontSize", "anchor" ("UpperLeft" ... "LowerRight"), "alignment"
// ("Left", "Center", "Right"), "color" and the renderer's.
class TextRenderer final : public Renderer {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) {
        if (text != _text) {
            _text = std::move(text);
            FrameChanges::Mark();
        }
    }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAnchor anchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor) {
        if (anchor != _anchor) {
            _anchor = anchor;
            FrameChanges::Mark();
        }
    }
    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) {
        if (alignment != _alignment) {
            _alignment = alignment;
            FrameChanges::Mark();
        }
    }
    Color color() const { return _color; }
    void SetColor(Color color) {
        if (!(color == _color)) {
            _color = color;
            FrameChanges::Mark();
        }
    }

    // The rectangle the text takes in its object's space when drawn at that many pixels per
    // world unit, measured by the shared font; false when nothing would be drawn.
    bool LocalBounds(float pixelsPerUnit, Vector2& min, Vector2& max) const;

    void Draw(Painter& painter) override;
    void Bind(FieldBinder& binder) override;

private:
    std::string _text;
    float _fontSize = 0.5f;
    TextAnchor _anchor = TextAnchor::MiddleCenter;
    TextAlignment _alignment = TextAlignment::Center;
    Color _color = Color::White();
};

}  // namespace engine
