#pragma once

#include <optional>

#include "engine/core/Vector2.h"
#include "engine/input/Input.h"

namespace engine {

class ComponentRegistry;
class Runtime;

// Registers "BoxCollider2D" and "PolygonCollider2D".
void RegisterInputComponents(ComponentRegistry& registry);

// An Input plugged into a runtime's frame: its events are applied in the input stage at the
// start of every frame, before any Start or Update. Make it after the runtime and let it go
// before the runtime.
class InputModule final {
public:
    explicit InputModule(Runtime& runtime);
    ~InputModule();
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    Input& input() { return _input; }
    const Input& input() const { return _input; }

private:
    Runtime& _runtime;
    Input _input;
    int _stage = 0;
};

// Screen pixels to world and back through the main camera; nothing without a camera.
std::optional<Vector2> ScreenToWorld(Vector2 screenPoint);
std::optional<Vector2> WorldToScreen(Vector2 worldPoint);
// The pointer of the current Input in the world, as the game's input controller reads it.
std::optional<Vector2> PointerWorldPosition();

}  // namespace engine
