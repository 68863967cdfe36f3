#pragma once

namespace engine {

// A touch arrives as the left button.
enum class MouseButton : int { Left = 0, Right = 1, Middle = 2 };

}  // namespace engine
