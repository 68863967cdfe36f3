#pragma once

namespace engine {

// The clock of one runtime, advanced at the start of every frame.
struct TimeState {
    float deltaTime = 0.0f;          // scaled seconds of this frame
    float unscaledDeltaTime = 0.0f;  // real (or fixed-step) seconds of this frame
    float timeScale = 1.0f;
    double time = 0.0;          // scaled seconds since the runtime started
    double unscaledTime = 0.0;  // unscaled seconds since the runtime started
    long long frameCount = 0;   // frames begun so far; 1 during the first frame
};

// The clock of the current runtime (Runtime::Current()).
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static float timeScale();
    static long long frameCount();
    // From the next frame on; negative values are taken as 0 (frozen).
    static void SetTimeScale(float scale);
};

}  // namespace engine
