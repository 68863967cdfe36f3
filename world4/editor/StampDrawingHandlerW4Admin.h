#pragma once

#include "world4/drawing/StampDrawingHandlerW4.h"
#include "world4/editor/DrawningExtensionW4Admin.h"

namespace zefo {

// A template stamp in the editor. Selecting it gives a short pulse: 0.15 s later it grows by
// a quarter, 0.3 s after the selection it is back to its size.
class StampDrawingHandlerW4Admin final : public StampDrawingHandlerW4,
                                         public DrawningExtensionW4Admin {
public:
    static constexpr float PULSE_FACTOR = 1.25f;
    static constexpr float PULSE_GROW_DELAY = 0.15f;
    static constexpr float PULSE_RESET_DELAY = 0.3f;

    void Select(bool select) override;
    // A new width ends a pulse under way, so the pulse does not put the old size back.
    void SetWidth(std::int32_t width, float scale) override;
    void IncreaseLocalScale();
    void ResetScale();

private:
    float _localScale = 1.0f;
    bool _pulsing = false;
};

}  // namespace zefo
