#pragma once

#include <cstdint>

namespace zefo {

// A fixed-rate clock driven by frame times: at most one tick per frame, and the time beyond the
// interval is dropped, so short frames slow the rate rather than bunching ticks.
class Timer final {
public:
    explicit Timer(std::int32_t ticksPerSecond) { SetTicksPerSecond(ticksPerSecond); }

    // A rate below 1 is taken as 1: the interval must stay finite.
    void SetTicksPerSecond(std::int32_t ticksPerSecond) {
        _delayInterval = 1.0f / static_cast<float>(ticksPerSecond < 1 ? 1 : ticksPerSecond);
    }
    void ClearCounter() { _counter = 0; }
    void Start() { _running = true; }
    void Stop() { _running = false; }
    // True when this frame ticks: the accumulated time is strictly above the interval.
    bool Tick(float deltaTime) {
        if (!_running) {
            return false;
        }
        _currentInterval += deltaTime;
        if (_currentInterval > _delayInterval) {
            _currentInterval = 0.0f;
            ++_counter;
            return true;
        }
        return false;
    }

    bool IsRunning() const { return _running; }
    std::int32_t Counter() const { return _counter; }
    float DelayInterval() const { return _delayInterval; }

private:
    float _delayInterval = 0.0f;
    float _currentInterval = 0.0f;
    std::int32_t _counter = 0;
    bool _running = false;
};

}  // namespace zefo
