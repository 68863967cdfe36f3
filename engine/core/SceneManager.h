#pragma once

#include <string_view>

#include "engine/core/Runtime.h"

namespace engine {

// Scene operations on the current runtime.
class SceneManager {
public:
    // Reads the scene file now (throws SceneException) and swaps scenes at the end of the frame;
    // objects marked DontDestroyOnLoad stay.
    static void Load(std::string_view name) { Runtime::Get().LoadScene(name); }
    static Scene& GetActiveScene() { return Runtime::Get().activeScene(); }
    // The first component of class T in the loaded scenes, the persistent one included.
    template <class T>
    static T* FindFirstComponent(bool includeInactive = false) {
        return Runtime::Get().FindFirstComponent<T>(includeInactive);
    }
    static GameObject* Find(std::string_view nameOrPath) { return Runtime::Get().Find(nameOrPath); }
};

}  // namespace engine
