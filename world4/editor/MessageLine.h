#pragma once

#include <string>

namespace engine {
class Widget;
}

// The editor's message line. Kept in a file of its own: the label's header and the renderer's
// text header both declare engine::TextAlignment and can't meet in one file.
namespace zefo::MessageLine {

// Shows the text on the widget when it is a Label (red for a refusal or a failure).
void Show(engine::Widget* widget, const std::string& text, bool isError);
// The label's text; "" for no widget or another kind.
std::string Text(const engine::Widget* widget);

}  // namespace zefo::MessageLine
