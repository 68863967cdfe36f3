#pragma once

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
};

}  // namespace engine
