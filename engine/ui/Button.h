#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/SpriteRef.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

// A push button with a caption or a picture. Template fields: "text", "fontSize", "color"
// (background), "textColor", "sprite".
class Button final : public Widget {
public:
    Button();

    UiEvent<> onClick;

    // A person's click: fires onClick when interactable; returns whether it did.
    bool Click();

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float points) { _fontSize = points; }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    Color textColor() const { return _textColor; }
    void SetTextColor(Color color) { _textColor = color; }
    const SpriteRef& sprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite) { _sprite = std::move(sprite); }

    void Accept(WidgetVisitor& visitor) override;
    void Bind(FieldBinder& binder) override;

private:
    std::string _text;
    float _fontSize = 28.0f;
    Color _color{0.22f, 0.52f, 0.90f, 1.0f};
    Color _textColor = Color::White();
    SpriteRef _sprite;
};

}  // namespace engine
