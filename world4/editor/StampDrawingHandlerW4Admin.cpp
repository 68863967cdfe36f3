#include "world4/editor/StampDrawingHandlerW4Admin.h"

namespace zefo {

void StampDrawingHandlerW4Admin::Select(bool select) {
    if (!select) {
        return;
    }
    // A second selection during a pulse must not take the grown size for the real one.
    if (!_pulsing) {
        _localScale = LocalScale().x;
    }
    _pulsing = true;
    CancelInvoke();
    Invoke([this] { IncreaseLocalScale(); }, PULSE_GROW_DELAY);
    Invoke([this] { ResetScale(); }, PULSE_RESET_DELAY);
}

void StampDrawingHandlerW4Admin::SetWidth(std::int32_t width, float scale) {
    StampDrawingHandlerW4::SetWidth(width, scale);
    if (_pulsing) {
        CancelInvoke();
        _pulsing = false;
    }
}

void StampDrawingHandlerW4Admin::IncreaseLocalScale() {
    SetScale(_localScale * PULSE_FACTOR);
}

void StampDrawingHandlerW4Admin::ResetScale() {
    SetScale(_localScale);
    _pulsing = false;
}

}  // namespace zefo
