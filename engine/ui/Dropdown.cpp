/*
 * Keeps a list of captions and the index of the chosen one, with every index from a caller or
 * template passing through Constrain. Callers' changes go through Set, which drops a value equal
 * to the current one; UserSelect then also fires onUserSelect, so picking the same option again is
 * reported. Replacing or clearing the list adjusts the index silently.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/FieldBinder.h"
#include "engine/ui/WidgetVisitor.h"

namespace engine {

Dropdown::Dropdown() : Widget({320.0f, 72.0f}, true) {}

int Dropdown::Constrain(int index) const {
    if (_options.empty()) {
        return 0;
    }
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case has to return earlier,
    // because clamp needs an upper bound not below 0.
    return std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::Set(int index, bool notify) {
    const int constrained = Constrain(index);
    if (constrained == _value) {
        return;
    }
    _value = constrained;
    if (notify) {
        onValueChanged.Invoke(_value);
    }
}

void Dropdown::SetValue(int index) {
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

bool Dropdown::UserSelect(int index) {
    if (!IsInteractable()) {
        return false;
    }
    Set(index, true);
    onUserSelect.Invoke(_value);
    return true;
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    _value = Constrain(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    // Appending leaves existing positions alone, so _value needs no new clamp.
    _options.insert(_options.end(), options.begin(), options.end());
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
}

std::string Dropdown::captionText() const {
    if (_options.empty()) {
        return {};
    }
    return _options[static_cast<std::size_t>(_value)];
}

std::optional<int> Dropdown::IndexOf(std::string_view caption) const {
    const auto found = std::find(_options.begin(), _options.end(), caption);
    if (found == _options.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - _options.begin());
}

void Dropdown::Accept(WidgetVisitor& visitor) {
    visitor.Visit(*this);
}

void Dropdown::Bind(FieldBinder& binder) {
    Widget::Bind(binder);
    binder.Field("options", _options);
    binder.Field("value", _value);
    binder.Field("fontSize", _fontSize);
    if (binder.IsReading()) {
        // Clamped after both fields are read, since the bound depends on the options just loaded.
        _value = Constrain(_value);
    }
}

}  // namespace engine
