/*
 * Filters and stores typed text and reports edits to listeners. Script setters and the User*
 * methods meet in Set, which sanitizes, compares and only then stores and notifies. The User*
 * methods first check whether the person may act and return false if not. Changing a rule (limit,
 * content type, multi-line) filters the stored text again, without firing onValueChanged.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/FieldBinder.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/WidgetVisitor.h"

namespace engine {

InputField::InputField() : Widget({360.0f, 72.0f}, true) {}

// Judges one character without its position; Sanitize adds the rules on where "-" and "." may
// stand. The line break is tested first because it is itself a control character.
bool InputField::AcceptsCharacter(char32_t c) const {
    if (c == U'\n') {
        return _multiLine;
    }
    if (c < 0x20 || c == 0x7F) {
        return false;  // other control characters, carriage returns included
    }
    const bool digit = c >= U'0' && c <= U'9';
    switch (_contentType) {
        case InputContentType::Standard:
            return true;
        case InputContentType::IntegerNumber:
            return digit || c == U'-';
        case InputContentType::DecimalNumber:
            return digit || c == U'-' || c == U'.';
        case InputContentType::Alphanumeric:
            return digit || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    }
    return false;
}

// Builds the text from the characters that pass. As a DecimalNumber, "1-2.5.3" becomes "12.53":
// the "-" is not in front and the second "." is one too many. Dropped characters do not use up the
// limit.
std::string InputField::Sanitize(std::string_view text) const {
    std::string result;
    std::size_t count = 0;
    bool seenPoint = false;
    for (const char32_t c : DecodeUtf8(text)) {
        if (_characterLimit > 0 && count >= static_cast<std::size_t>(_characterLimit)) {
            break;
        }
        if (!AcceptsCharacter(c)) {
            continue;
        }
        if (_contentType == InputContentType::IntegerNumber ||
            _contentType == InputContentType::DecimalNumber) {
            // The count covers kept characters only, so "x-5" still yields "-5".
            if (c == U'-' && count != 0) {
                continue;
            }
            if (c == U'.') {
                if (seenPoint) {
                    continue;
                }
                seenPoint = true;
            }
        }
        AppendUtf8(result, c);
        ++count;
    }
    return result;
}

// Compares after sanitizing, so typing a refused character fires nothing.
void InputField::Set(std::string_view text, bool notify) {
    std::string clean = Sanitize(text);
    if (clean == _text) {
        return;
    }
    _text = std::move(clean);
    if (notify) {
        onValueChanged.Invoke(_text);
    }
}

void InputField::SetText(std::string_view text) {
    Set(text, true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Set(text, false);
}

bool InputField::UserEdit(std::string_view text) {
    if (!IsInteractable() || _readOnly) {
        return false;
    }
    Set(text, true);
    return true;
}

// Works on a read-only field too, unlike the other User* methods.
bool InputField::UserEndEdit() {
    if (!IsInteractable()) {
        return false;
    }
    // A copy: a listener may change the text, which the others must not see half-way.
    const std::string text = _text;
    onEndEdit.Invoke(text);
    return true;
}

bool InputField::UserSubmit(std::string_view text) {
    if (!IsInteractable() || _readOnly) {
        return false;
    }
    Set(text, true);
    // Checks IsInteractable again: if an onValueChanged listener has just disabled the field, this
    // returns false and onEndEdit stays silent, though the new text is kept.
    return UserEndEdit();
}

// A negative limit becomes 0, meaning none. Raising the limit later does not bring back characters
// already cut.
void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    _text = Sanitize(_text);
}

void InputField::SetContentType(InputContentType type) {
    _contentType = type;
    _text = Sanitize(_text);
}

void InputField::SetMultiLine(bool multiLine) {
    _multiLine = multiLine;
    _text = Sanitize(_text);
}

void InputField::Accept(WidgetVisitor& visitor) {
    visitor.Visit(*this);
}

void InputField::Bind(FieldBinder& binder) {
    Widget::Bind(binder);
    binder.Field("text", _text);
    binder.Field("placeholder", _placeholder);
    binder.Field("characterLimit", _characterLimit);
    binder.Enum("contentType", _contentType,
                {{"Standard", InputContentType::Standard},
                 {"IntegerNumber", InputContentType::IntegerNumber},
                 {"DecimalNumber", InputContentType::DecimalNumber},
                 {"Alphanumeric", InputContentType::Alphanumeric}});
    binder.Field("multiLine", _multiLine);
    binder.Field("readOnly", _readOnly);
    binder.Field("fontSize", _fontSize);
    binder.Field("color", _color);
    binder.Field("textColor", _textColor);
    // Reading writes straight into the members, and the text comes before its rules, so it can be
    // sanitized only once all of them are in.
    if (binder.IsReading()) {
        _characterLimit = std::max(_characterLimit, 0);
        _text = Sanitize(_text);
    }
}

}  // namespace engine
