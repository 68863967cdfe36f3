#pragma once

#include <string>
#include <string_view>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/TextRenderer.h"
#include "framework/GameObjectHandler.h"

namespace zefo {

// The node of a text label: shows a text centred at its object, wrapped to a number of
// characters per line, on a sorting layer and order of its own.
//
// Template fields: "text", "sortingLayer" ("" keeps the renderer's), "orderInLayer" (0 keeps
// the renderer's) and "maxCharPerLine" (0 or less: no wrapping).
class TextHandlerWF final : public GameObjectHandler {
public:
    // The node's components, then the text renderer (added when missing).
    void CheckAndAddComponents() override;
    // Names the object "TextHandler" and puts the label on its layer and order.
    void Start() override;
    void Bind(engine::FieldBinder& binder) override;

    // Stores the text and shows it wrapped, anchored at its middle and centre-aligned.
    void SetText(const std::string& text);
    const std::string& Text() const { return _text; }
    // Stores the layer and puts the label on it.
    void SetSortingLayer(const std::string& sortingLayer);
    void SetMaxCharPerLine(int maxCharPerLine) { _maxCharPerLine = maxCharPerLine; }

    // The text wrapped at this node's width.
    std::string SplitTextToLines(std::string_view text) const;
    // Words are the pieces between single spaces (several spaces give empty words, which are
    // kept). A line takes words while its length stays within maxCharPerLine; a longer word
    // stands alone. Lengths count UTF-16 units. Lines are joined by "\n"; a width of 0 or less,
    // or an empty text, leaves the text as it is.
    static std::string SplitTextToLines(std::string_view text, int maxCharPerLine);

    engine::TextRenderer* TextRenderer() const { return _textRenderer.Get(); }

private:
    std::string _text;
    std::string _sortingLayer;
    int _orderInLayer = 0;
    int _maxCharPerLine = 0;
    engine::ObjectRef<engine::TextRenderer> _textRenderer;
};

}  // namespace zefo
