#pragma once

namespace zefo {

// One choice of a radio group.
class RadioButton {
public:
    virtual ~RadioButton() = default;
    virtual void Check() = 0;
    virtual void Uncheck() = 0;

protected:
    RadioButton() = default;
    RadioButton(const RadioButton&) = default;
    RadioButton& operator=(const RadioButton&) = default;
};

}  // namespace zefo
