#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/TextAlignment.h"
#include "engine/ui/Widget.h"

namespace engine {

// A line or a paragraph of text. Template fields: "text", "fontSize" (points), "color",
// "alignment" (Left, Center, Right), "wrap".
class Label final : public Widget {
public:
    static constexpr float DEFAULT_FONT_SIZE = 28.0f;

    Label();

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float points) { _fontSize = points; }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    // Breaks lines at the widget's width.
    bool wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }

    void Accept(WidgetVisitor& visitor) override;
    void Bind(FieldBinder& binder) override;

private:
    std::string _text;
    float _fontSize = DEFAULT_FONT_SIZE;
    Color _color{0.13f, 0.13f, 0.17f, 1.0f};
    TextAlignment _alignment = TextAlignment::Left;
    bool _wrap = false;
};

}  // namespace engine
