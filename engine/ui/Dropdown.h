#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

// A choice of one option from a list of captions. The value is the index of the chosen
// option, kept within the list (0 for an empty list, whose caption is ""); a change fires
// onValueChanged with the new index. Template fields: "options" (captions), "value",
// "fontSize".
class Dropdown final : public Widget {
public:
    Dropdown();

    UiEvent<int> onValueChanged;
    // A person picked an option, also the one already chosen (after onValueChanged, if any).
    UiEvent<int> onUserSelect;

    int value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // A person picking the option at index.
    bool UserSelect(int index);

    const std::vector<std::string>& options() const { return _options; }
    // Replaces the list; the value is kept within it without notifying.
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();
    // The caption of the chosen option ("" when there is none).
    std::string captionText() const;
    // The index of the first option with exactly this caption.
    std::optional<int> IndexOf(std::string_view caption) const;

    float fontSize() const { return _fontSize; }
    void SetFontSize(float points) { _fontSize = points; }

    void Accept(WidgetVisitor& visitor) override;
    void Bind(FieldBinder& binder) override;

private:
    int Constrain(int index) const;
    void Set(int index, bool notify);

    std::vector<std::string> _options;
    int _value = 0;
    float _fontSize = 28.0f;
};

}  // namespace engine
