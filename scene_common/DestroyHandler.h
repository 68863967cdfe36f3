#pragma once

#include "engine/core/FieldBinder.h"
#include "framework/Handler.h"

namespace zefo {

// Destroys its object `timer` seconds (scaled time) after it started. Template field "timer".
class DestroyHandler final : public Handler {
public:
    void Start() override;
    void Bind(engine::FieldBinder& binder) override;

    float Timer() const { return timer; }
    void SetTimer(float seconds) { timer = seconds; }

private:
    float timer = 1.0f;
};

}  // namespace zefo
