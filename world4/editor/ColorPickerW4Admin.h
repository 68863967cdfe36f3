#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "framework/GameObjectHandler.h"

namespace engine {
class Button;
class Image;
class InputField;
class Widget;
class Slider;
}  // namespace engine

namespace zefo {

// The editor's colour picker: three sliders 0..255 with a number input each, a swatch, and a
// set button that raises the configured event with the picker as its object (the receiver
// reads ActualColor). Preset swatches are buttons whose colour is taken over on a click.
//
// Template fields: "sliderColorRed", "sliderColorGreen", "sliderColorBlue", "inputColorRed",
// "inputColorGreen", "inputColorBlue", "imageViewColor", "eventName" and the optional buttons
// "buttonSetColor", "buttonAdd5Points", "buttonRemove5Points", "presetButtons"; "title" (the
// text of the label "labelTitle") and "buttonClose", which hides the picker.
class ColorPickerW4Admin : public GameObjectHandler {
public:
    enum class ColorPart { Red = 0, Green = 1, Blue = 2 };

    static constexpr int POINTS_STEP = 5;

    // Wires the sliders, inputs and buttons to the handlers below.
    void Start() override;
    void Bind(engine::FieldBinder& binder) override;

    // Each slider takes its part x 255 rounded half to even; the alpha is not used.
    void SetActualColor(engine::Color newColor);
    // The colour from the three slider values, truncated to whole parts, opaque.
    void UpdateActualColor();
    void OnSliderColorValueChange(ColorPart colorPart);
    // The input shows its text cleaned up; a non-empty one moves its slider.
    void OnInputColorValueChange(ColorPart colorPart);
    void OnButtonSetColorClick();
    void OnButtonAdd5PointsClick();
    void OnButtonRemove5PointsClick();
    void OnColorPickerButtonClick(const engine::Button& button);
    void ShowPanel();
    void HidePanel();

    // "" stays ""; any other text becomes a whole number 0..255 (not a number: "0").
    static std::string ValidateTextAndReturnCorrectValue(std::string_view text);
    // The text as a whole number, or defaultValue when it is not one. A number too large for
    // the type counts as the largest (or smallest) one, so "99999999999" is still "very much".
    static std::int64_t TextToIntOrReturnDefault(std::string_view text, std::int64_t defaultValue);

    engine::Color ActualColor() const { return _actualColor; }
    const std::string& EventName() const { return _eventName; }
    void SetEventName(std::string eventName) { _eventName = std::move(eventName); }

    engine::Slider* Slider(ColorPart colorPart) const;
    engine::InputField* Input(ColorPart colorPart) const;
    engine::Image* ImageViewColor() const { return _imageViewColor.Get(); }

private:
    void AddToAllSliders(float points);

    engine::ObjectRef<engine::Slider> _sliderColorRed;
    engine::ObjectRef<engine::Slider> _sliderColorGreen;
    engine::ObjectRef<engine::Slider> _sliderColorBlue;
    engine::ObjectRef<engine::InputField> _inputColorRed;
    engine::ObjectRef<engine::InputField> _inputColorGreen;
    engine::ObjectRef<engine::InputField> _inputColorBlue;
    engine::ObjectRef<engine::Image> _imageViewColor;
    engine::ObjectRef<engine::Button> _buttonSetColor;
    engine::ObjectRef<engine::Button> _buttonAdd5Points;
    engine::ObjectRef<engine::Button> _buttonRemove5Points;
    std::vector<engine::ObjectRef<engine::Button>> _presetButtons;
    std::string _eventName;
    // What the picker sets, shown on it ("Pen colour"), and the button that closes it.
    std::string _title;
    engine::ObjectRef<engine::Widget> _labelTitle;
    engine::ObjectRef<engine::Button> _buttonClose;
    engine::Color _actualColor = engine::Color::White();
    bool _wired = false;
};

}  // namespace zefo
