#pragma once

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "framework/GameObjectHandler.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace zefo {

// One item of the editor's list of template drawings: a toggle that selects the drawing and
// two buttons that bring it to the front or the back, shown only on the selected item.
// Template fields: "toggle", "buttonBringToTop", "buttonBringToBottom".
class ToggleDrawingHandlerW4Admin : public GameObjectHandler {
public:
    // Remembers where the template lays the item out, the place of the first item.
    void Awake() override;
    void Bind(engine::FieldBinder& binder) override;

    engine::Toggle* Toggle() const { return toggle.Get(); }
    engine::Button* ButtonBringToTop() const { return buttonBringToTop.Get(); }
    engine::Button* ButtonBringToBottom() const { return buttonBringToBottom.Get(); }

    // The item's place in the list: local position (0, -distance), and its widget laid out
    // distance points below where the template puts it.
    void SetListOffset(float distance);
    void ShowButtons(bool show);

    engine::ObjectRef<engine::Toggle> toggle;
    engine::ObjectRef<engine::Button> buttonBringToTop;
    engine::ObjectRef<engine::Button> buttonBringToBottom;

private:
    engine::Vector2 _firstAnchoredPosition;
};

}  // namespace zefo
