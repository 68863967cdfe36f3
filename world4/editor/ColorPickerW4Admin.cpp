/*
 * Keeps three sliders, three text inputs and a colour swatch in step while a colour is chosen by
 * dragging, typing, stepping or clicking a preset. The sliders hold the working value: changes are
 * written to them first, and UpdateActualColor then reads them back into _actualColor and the
 * swatch. Handlers write to the opposite widget with the non-notifying setters, so a slider and
 * its input don't call each other in a circle. Bind must run before Start, which attaches the
 * listeners to whichever widgets are bound; a widget that is absent is skipped.
 */
#include "world4/editor/ColorPickerW4Admin.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/EventTrigger.h"

namespace zefo {

namespace {

// Sliders and inputs work in 0 to 255, engine::Color in 0 to 1; this factor converts between them.
constexpr float MAX_PART = 255.0f;
// The enumerator values also index the three-element r, g, b arrays below, so they must stay 0, 1
// and 2 in this order.
constexpr std::array<ColorPickerW4Admin::ColorPart, 3> PARTS = {
    ColorPickerW4Admin::ColorPart::Red, ColorPickerW4Admin::ColorPart::Green,
    ColorPickerW4Admin::ColorPart::Blue};

// Cuts the fraction off just as UpdateActualColor does, so the text and the colour agree: a slider
// at 127.9 reads "127" and counts as 127.
std::string WholeText(float value) {
    return std::to_string(static_cast<std::int64_t>(std::trunc(value)));
}

}  // namespace

void ColorPickerW4Admin::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("sliderColorRed", _sliderColorRed);
    binder.Field("sliderColorGreen", _sliderColorGreen);
    binder.Field("sliderColorBlue", _sliderColorBlue);
    binder.Field("inputColorRed", _inputColorRed);
    binder.Field("inputColorGreen", _inputColorGreen);
    binder.Field("inputColorBlue", _inputColorBlue);
    binder.Field("imageViewColor", _imageViewColor);
    binder.Field("buttonSetColor", _buttonSetColor);
    binder.Field("buttonAdd5Points", _buttonAdd5Points);
    binder.Field("buttonRemove5Points", _buttonRemove5Points);
    binder.Field("presetButtons", _presetButtons);
    binder.Field("eventName", _eventName);
    binder.Field("title", _title);
    binder.Field("labelTitle", _labelTitle);
    binder.Field("buttonClose", _buttonClose);
}

void ColorPickerW4Admin::Start() {
    GameObjectHandler::Start();
    // A second Start must not add the listeners again: with two on the add button, one click would
    // move the sliders by two steps.
    if (_wired) {
        return;
    }
    _wired = true;
    // Through a weak reference: a widget wired here may outlive this component.
    engine::ObjectRef<ColorPickerW4Admin> self(this);
    // Without a title, or when the bound object is not a Label, the existing caption stays.
    if (auto* label = dynamic_cast<engine::Label*>(_labelTitle.Get());
        label != nullptr && !_title.empty()) {
        label->SetText(_title);
    }
    if (engine::Button* close = _buttonClose.Get()) {
        close->onClick.AddListener([self] {
            if (auto* me = self.Get()) {
                me->gameObject()->SetActive(false);
            }
        });
    }
    for (const ColorPart part : PARTS) {
        if (engine::Slider* slider = Slider(part)) {
            // The value passed in is ignored; the handler reads the slider itself, as the other
            // paths do.
            slider->onValueChanged.AddListener([self, part](float) {
                if (auto* me = self.Get()) {
                    me->OnSliderColorValueChange(part);
                }
            });
        }
        if (engine::InputField* input = Input(part)) {
            input->onValueChanged.AddListener([self, part](const std::string&) {
                if (auto* me = self.Get()) {
                    me->OnInputColorValueChange(part);
                }
            });
        }
    }
    if (engine::Button* button = _buttonSetColor.Get()) {
        button->onClick.AddListener([self] {
            if (auto* me = self.Get()) {
                me->OnButtonSetColorClick();
            }
        });
    }
    if (engine::Button* button = _buttonAdd5Points.Get()) {
        button->onClick.AddListener([self] {
            if (auto* me = self.Get()) {
                me->OnButtonAdd5PointsClick();
            }
        });
    }
    if (engine::Button* button = _buttonRemove5Points.Get()) {
        button->onClick.AddListener([self] {
            if (auto* me = self.Get()) {
                me->OnButtonRemove5PointsClick();
            }
        });
    }
    for (const auto& preset : _presetButtons) {
        if (engine::Button* button = preset.Get()) {
            // Each listener carries its own button, so one handler serves all presets and can read
            // the colour of the one clicked.
            button->onClick.AddListener([self, button] {
                if (auto* me = self.Get()) {
                    me->OnColorPickerButtonClick(*button);
                }
            });
        }
    }
}

engine::Slider* ColorPickerW4Admin::Slider(ColorPart colorPart) const {
    switch (colorPart) {
        case ColorPart::Red:
            return _sliderColorRed.Get();
        case ColorPart::Green:
            return _sliderColorGreen.Get();
        case ColorPart::Blue:
            return _sliderColorBlue.Get();
    }
    return nullptr;
}

engine::InputField* ColorPickerW4Admin::Input(ColorPart colorPart) const {
    switch (colorPart) {
        case ColorPart::Red:
            return _inputColorRed.Get();
        case ColorPart::Green:
            return _inputColorGreen.Get();
        case ColorPart::Blue:
            return _inputColorBlue.Get();
    }
    return nullptr;
}

void ColorPickerW4Admin::SetActualColor(engine::Color newColor) {
    const std::array<float, 3> parts = {newColor.r, newColor.g, newColor.b};
    for (const ColorPart part : PARTS) {
        if (engine::Slider* slider = Slider(part)) {
            // nearbyint rounds halves to even in the default rounding mode: 127.5 gives 128.
            slider->SetValueWithoutNotify(
                std::nearbyint(parts[static_cast<std::size_t>(part)] * MAX_PART));
        }
    }
    for (const ColorPart part : PARTS) {
        engine::Slider* slider = Slider(part);
        engine::InputField* input = Input(part);
        if (slider != nullptr && input != nullptr) {
            input->SetTextWithoutNotify(WholeText(slider->value()));
        }
    }
    UpdateActualColor();
}

void ColorPickerW4Admin::UpdateActualColor() {
    // A part whose slider is absent counts as full, 255. A slider at 51.7 is cut to 51 and gives
    // 51 / 255 = 0.2.
    std::array<float, 3> parts = {MAX_PART, MAX_PART, MAX_PART};
    for (const ColorPart part : PARTS) {
        if (const engine::Slider* slider = Slider(part)) {
            parts[static_cast<std::size_t>(part)] = std::trunc(slider->value());
        }
    }
    _actualColor = engine::Color{parts[0] / MAX_PART, parts[1] / MAX_PART, parts[2] / MAX_PART, 1};
    if (engine::Image* swatch = _imageViewColor.Get()) {
        swatch->SetColor(_actualColor);
    }
}

void ColorPickerW4Admin::OnSliderColorValueChange(ColorPart colorPart) {
    engine::Slider* slider = Slider(colorPart);
    engine::InputField* input = Input(colorPart);
    if (slider != nullptr && input != nullptr) {
        // A notifying write would run OnInputColorValueChange, which would push the cut text back:
        // a slider dragged to 127.6 would jump to 127.
        input->SetTextWithoutNotify(WholeText(slider->value()));
    }
    UpdateActualColor();
}

void ColorPickerW4Admin::OnInputColorValueChange(ColorPart colorPart) {
    engine::InputField* input = Input(colorPart);
    if (input == nullptr) {
        return;
    }
    const std::string corrected = ValidateTextAndReturnCorrectValue(input->text());
    // Replaces what was typed with its corrected form, so "300" turns into "255" and "007" into
    // "7". Notifying here would start this handler again from within itself.
    input->SetTextWithoutNotify(corrected);
    // An emptied input stays empty so that a new number can be typed; meanwhile the slider and the
    // colour keep their last value.
    if (!corrected.empty()) {
        if (engine::Slider* slider = Slider(colorPart)) {
            slider->SetValueWithoutNotify(
                static_cast<float>(TextToIntOrReturnDefault(corrected, 0)));
        }
    }
    UpdateActualColor();
}

void ColorPickerW4Admin::OnButtonSetColorClick() {
    // The colour is not among the arguments; the event passes this component instead.
    TriggerNodeEvent(_eventName, "", this);
}

// The inputs follow only once Start has attached the slider listeners. No limit is applied here,
// so the range is left to the slider.
void ColorPickerW4Admin::AddToAllSliders(float points) {
    // Through the notifying setter, so each input follows its slider.
    for (const ColorPart part : PARTS) {
        if (engine::Slider* slider = Slider(part)) {
            slider->SetValue(slider->value() + points);
        }
    }
    // Brings the colour and swatch up to date even if no slider notified.
    UpdateActualColor();
}

void ColorPickerW4Admin::OnButtonAdd5PointsClick() {
    AddToAllSliders(static_cast<float>(POINTS_STEP));
}

void ColorPickerW4Admin::OnButtonRemove5PointsClick() {
    AddToAllSliders(-static_cast<float>(POINTS_STEP));
}

void ColorPickerW4Admin::OnColorPickerButtonClick(const engine::Button& button) {
    SetActualColor(button.color());
}

void ColorPickerW4Admin::ShowPanel() {
    gameObject()->SetActive(true);
}

void ColorPickerW4Admin::HidePanel() {
    gameObject()->SetActive(false);
}

// Returns text that is either empty or a whole number from 0 to 255. Text that is not a number
// counts as 0, so "abc" and a lone "-" both give "0", and "-5" is raised to "0".
std::string ColorPickerW4Admin::ValidateTextAndReturnCorrectValue(std::string_view text) {
    if (text.empty()) {
        return "";
    }
    const std::int64_t value = TextToIntOrReturnDefault(text, 0);
    if (value < 0) {
        return "0";
    }
    if (value > static_cast<std::int64_t>(MAX_PART)) {
        return "255";
    }
    return std::to_string(value);
}

std::int64_t ColorPickerW4Admin::TextToIntOrReturnDefault(std::string_view text,
                                                          std::int64_t defaultValue) {
    std::string_view digits = text;
    // from_chars accepts a leading minus but no plus, so the plus is taken off first: "+12" gives
    // 12.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that doesn't fit, so the whole text must have been
    // used: "12a" gives the default, not 12. Empty text needs its own test, since there the end
    // matches trivially.
    if (end != digits.data() + digits.size() || digits.empty()) {
        return defaultValue;
    }
    // On overflow from_chars consumes all the digits but leaves value at 0. Returning the limit on
    // the number's own side lets the caller clamp it properly: twenty nines end up as "255" rather
    // than "0".
    if (error == std::errc::result_out_of_range) {
        return digits.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                     : std::numeric_limits<std::int64_t>::max();
    }
    if (error != std::errc{}) {
        return defaultValue;
    }
    return value;
}

}  // namespace zefo
