#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldBinder.h"
#include "engine/ui/WidgetVisitor.h"

namespace engine {

namespace {

// Halves go to the even neighbour, so that 126.5 and 127.5 do not both round up.
float RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    if (fraction != 0.5f) {
        return std::round(value);
    }
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

}  // namespace

Slider::Slider() : Widget({360.0f, 64.0f}, true) {}

float Slider::Constrain(float value) const {
    if (!std::isfinite(value)) {
        // NaN would compare false everywhere and stick; keep the current value instead.
        return _value;
    }
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    value = std::clamp(value, low, high);
    if (_wholeNumbers) {
        value = RoundHalfToEven(value);
        // A range with no whole number in it keeps the nearest one.
        if (std::ceil(low) <= std::floor(high)) {
            value = std::clamp(value, std::ceil(low), std::floor(high));
        }
    }
    return value;
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrain(value);
    if (constrained == _value) {
        return;
    }
    _value = constrained;
    if (notify) {
        onValueChanged.Invoke(_value);
    }
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

bool Slider::UserSetValue(float value) {
    if (!IsInteractable()) {
        return false;
    }
    Set(value, true);
    return true;
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

float Slider::normalizedValue() const {
    const float span = _maxValue - _minValue;
    return span == 0.0f ? 0.0f : (_value - _minValue) / span;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(_minValue + (_maxValue - _minValue) * fraction);
}

void Slider::Accept(WidgetVisitor& visitor) {
    visitor.Visit(*this);
}

void Slider::Bind(FieldBinder& binder) {
    Widget::Bind(binder);
    binder.Field("minValue", _minValue);
    binder.Field("maxValue", _maxValue);
    binder.Field("wholeNumbers", _wholeNumbers);
    binder.Field("value", _value);
    if (binder.IsReading()) {
        // Fields come in any order; the value is checked once the range is known.
        _value = Constrain(_value);
    }
}

}  // namespace engine
