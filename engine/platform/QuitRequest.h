#pragma once

#include <functional>

namespace engine {

// Asks the main loop to end the program after the current frame. Any code, on any thread, may
// ask; the frontend checks it once per frame and then shuts down in order.
class QuitRequest final {
public:
    QuitRequest() = delete;

    static void Request();
    static bool IsRequested();
    // Forgets a request (a frontend that starts a new run in the same process, and tests).
    static void Clear();

    // Whether the person closing the window may end the program: the close guard says (a scene
    // with unsaved work can ask first), else yes. Main thread only, like the guard.
    static bool MayClose();
    // The scene's close guard; an empty function removes it.
    static void SetCloseGuard(std::function<bool()> guard);
};

}  // namespace engine
