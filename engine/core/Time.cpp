/*
 * Forwards the static clock calls to the state of the runtime that Runtime::Get() returns, so this
 * class holds no time of its own.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

float Time::deltaTime() {
    return Runtime::Get().time().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Runtime::Get().time().unscaledDeltaTime;
}
double Time::time() {
    return Runtime::Get().time().time;
}
double Time::unscaledTime() {
    return Runtime::Get().time().unscaledTime;
}
float Time::timeScale() {
    return Runtime::Get().time().timeScale;
}
long long Time::frameCount() {
    return Runtime::Get().time().frameCount;
}

void Time::SetTimeScale(float scale) {
    // The negated comparison also catches NaN, which a plain "scale < 0.0f" would let through.
    if (!(scale >= 0.0f)) {
        Log::Warning("time scale below 0 (or not a number) taken as 0");
        scale = 0.0f;
    }
    Runtime::Get().time().timeScale = scale;
}

}  // namespace engine
