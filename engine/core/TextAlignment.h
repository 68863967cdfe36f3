#pragma once

namespace engine {

// How the lines of a text line up; shared by the scene's text and the widgets' labels.
enum class TextAlignment { Left, Center, Right };

}  // namespace engine
