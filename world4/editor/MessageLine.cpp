/*
 * Writes and reads a label through a plain widget pointer; the cast turns a null widget and one of
 * another kind alike into null, so neither function needs a separate check.
 */
#include "world4/editor/MessageLine.h"

#include "engine/ui/Label.h"

namespace zefo::MessageLine {

void Show(engine::Widget* widget, const std::string& text, bool isError) {
    auto* label = dynamic_cast<engine::Label*>(widget);
    if (label == nullptr) {
        return;
    }
    label->SetText(text);
    label->SetColor(isError ? engine::Color{0.75f, 0.1f, 0.1f, 1.0f}
                            : engine::Color{0.1f, 0.45f, 0.15f, 1.0f});
}

std::string Text(const engine::Widget* widget) {
    const auto* label = dynamic_cast<const engine::Label*>(widget);
    return label != nullptr ? label->text() : std::string();
}

}  // namespace zefo::MessageLine
