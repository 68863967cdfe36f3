/*
 * Hands text to a renderer after breaking it into centred lines of limited length. SetText keeps
 * the unbroken text and passes on the split one; the layer and order are applied at Start, and the
 * layer also whenever it is set later. Calls made before the renderer is fetched only store their
 * value.
 */
#include "scene_common/TextHandlerWF.h"

#include <cstddef>

#include "engine/core/GameObject.h"

namespace zefo {

namespace {

// Length in UTF-16 units: one per code point, two for those beyond the basic plane.
std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Counts lead bytes only. A lead byte from F0 up starts a four-byte sequence, which takes
        // a surrogate pair in UTF-16.
        if ((byte & 0xC0) != 0x80) {
            length += byte >= 0xF0 ? 2 : 1;
        }
    }
    return length;
}

}  // namespace

void TextHandlerWF::CheckAndAddComponents() {
    GameObjectHandler::CheckAndAddComponents();
    _textRenderer = CheckAndAddComponent<engine::TextRenderer>();
}

void TextHandlerWF::Start() {
    GameObjectHandler::Start();
    gameObject()->SetName("TextHandler");
    if (engine::TextRenderer* renderer = _textRenderer.Get()) {
        // An empty layer or an order of 0 means "not configured" and leaves the renderer's own
        // value.
        if (!_sortingLayer.empty()) {
            renderer->SetSortingLayerName(_sortingLayer);
        }
        if (_orderInLayer != 0) {
            renderer->SetSortingOrder(_orderInLayer);
        }
    }
}

void TextHandlerWF::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("text", _text);
    binder.Field("sortingLayer", _sortingLayer);
    binder.Field("orderInLayer", _orderInLayer);
    binder.Field("maxCharPerLine", _maxCharPerLine);
}

void TextHandlerWF::SetText(const std::string& text) {
    _text = text;
    if (engine::TextRenderer* renderer = _textRenderer.Get()) {
        renderer->SetText(SplitTextToLines(text));
        renderer->SetAnchor(engine::TextAnchor::MiddleCenter);
        renderer->SetAlignment(engine::TextAlignment::Center);
    }
}

void TextHandlerWF::SetSortingLayer(const std::string& sortingLayer) {
    _sortingLayer = sortingLayer;
    if (engine::TextRenderer* renderer = _textRenderer.Get()) {
        renderer->SetSortingLayerName(sortingLayer);
    }
}

std::string TextHandlerWF::SplitTextToLines(std::string_view text) const {
    return SplitTextToLines(text, _maxCharPerLine);
}

std::string TextHandlerWF::SplitTextToLines(std::string_view text, int maxCharPerLine) {
    // A limit of 0 or less turns wrapping off.
    if (maxCharPerLine <= 0 || text.empty()) {
        return std::string(text);
    }
    const auto width = static_cast<std::size_t>(maxCharPerLine);
    std::string result;
    std::string line;
    std::size_t lineLength = 0;
    bool first = true;
    std::size_t start = 0;
    // The <= lets a trailing space yield one last empty word, so that space is not dropped.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view word = text.substr(start, end - start);
        const std::size_t wordLength = Utf16Length(word);
        if (first) {
            line = word;
            lineLength = wordLength;
            first = false;
        } else if (lineLength + wordLength + 1 > width) {
            // The extra 1 is the joining space. With width 5, "go to bed" gives "go to" (2 + 2 + 1
            // = 5, fits), then 5 + 3 + 1 = 9 starts a new line: "go to\nbed". The space at the
            // break is replaced by the newline. A word longer than the width is not cut and gets
            // its own line.
            result += line;
            result += '\n';
            line = word;
            lineLength = wordLength;
        } else {
            line += ' ';
            line += word;
            lineLength += wordLength + 1;
        }
        start = end + 1;
    }
    // The last line is still pending when the loop ends.
    result += line;
    return result;
}

}  // namespace zefo
