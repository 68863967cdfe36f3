#pragma once

#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

// A value dragged between a minimum and a maximum, optionally in whole numbers (halves
// rounded to even). The value is
// always kept in range (and whole when asked); a change fires onValueChanged with the new
// value, except through SetValueWithoutNotify. Template fields: "minValue", "maxValue",
// "wholeNumbers", "value".
class Slider final : public Widget {
public:
    Slider();

    UiEvent<float> onValueChanged;

    float value() const { return _value; }
    // From code: clamped (and rounded); onValueChanged fires when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // A person's drag to this value.
    bool UserSetValue(float value);

    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    // A new range; the value is brought into it (and onValueChanged fires if that moved it).
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    // What value would become: clamped to the range and rounded for whole numbers.
    float Constrain(float value) const;

    void Accept(WidgetVisitor& visitor) override;
    void Bind(FieldBinder& binder) override;

private:
    void Set(float value, bool notify);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
};

}  // namespace engine
