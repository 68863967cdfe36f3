#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

// What an input field accepts.
enum class InputContentType {
    Standard,       // any text
    IntegerNumber,  // digits, with a "-" only in front
    DecimalNumber,  // digits and one ".", with a "-" only in front
    Alphanumeric,   // ASCII letters and digits
};

// A text a person types. Every text it holds has gone through Sanitize: characters the content
// type refuses are dropped, line breaks too unless it is multi-line, and it is cut at the
// character limit (in characters, not bytes). onValueChanged fires when the text changes;
// onEndEdit when the person has finished editing (the field lost the focus or Return was
// pressed), whether or not the text changed.
//
// Template fields: "text", "placeholder", "characterLimit" (0: none), "contentType"
// (Standard, IntegerNumber, DecimalNumber, Alphanumeric), "multiLine", "readOnly",
// "fontSize", "color" (background), "textColor".
class InputField final : public Widget {
public:
    InputField();

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // A person's editing: the text as it now stands in the field (not while read-only).
    bool UserEdit(std::string_view text);
    // A person leaving the field: fires onEndEdit.
    bool UserEndEdit();
    // A person typing this text over the old one and leaving the field.
    bool UserSubmit(std::string_view text);

    std::string Sanitize(std::string_view text) const;
    bool AcceptsCharacter(char32_t c) const;

    const std::string& placeholder() const { return _placeholder; }
    void SetPlaceholder(std::string placeholder) { _placeholder = std::move(placeholder); }
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    InputContentType contentType() const { return _contentType; }
    void SetContentType(InputContentType type);
    bool multiLine() const { return _multiLine; }
    void SetMultiLine(bool multiLine);
    bool readOnly() const { return _readOnly; }
    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float points) { _fontSize = points; }
    // The background; a form turns it red to point at a wrong entry.
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    Color textColor() const { return _textColor; }
    void SetTextColor(Color color) { _textColor = color; }

    void Accept(WidgetVisitor& visitor) override;
    void Bind(FieldBinder& binder) override;

private:
    void Set(std::string_view text, bool notify);

    std::string _text;
    std::string _placeholder;
    int _characterLimit = 0;
    InputContentType _contentType = InputContentType::Standard;
    bool _multiLine = false;
    bool _readOnly = false;
    float _fontSize = 28.0f;
    Color _color = Color::White();
    Color _textColor{0.13f, 0.13f, 0.17f, 1.0f};
};

}  // namespace engine
