#pragma once

#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

class ToggleGroup;

// A switch that is on or off, with a caption. In a ToggleGroup at most one toggle is on:
// turning one on turns the others off first (their onValueChanged(false) fires before this
// one's onValueChanged(true)). Template fields: "isOn", "text", "fontSize", "group" (the
// object of the ToggleGroup, by relative path).
class Toggle final : public Widget {
public:
    Toggle();

    UiEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // From code; onValueChanged fires when the state changes. Code may switch off the last
    // toggle of a group.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // A person's click: flips the toggle, except that the toggle that is on in a group which
    // does not allow switching off stays on. Returns whether the toggle took the click.
    bool Click();
    // A person choosing a state: a click when it differs.
    bool UserSetIsOn(bool on);

    ToggleGroup* group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float points) { _fontSize = points; }

    void OnShown() override;
    void OnHidden() override;
    void Accept(WidgetVisitor& visitor) override;
    void Bind(FieldBinder& binder) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    bool _isOn = false;
    ObjectRef<ToggleGroup> _group;
    std::string _text;
    float _fontSize = 28.0f;
};

}  // namespace engine
