/*
 * Holds the controls of one list item and places the item by measuring from the anchored position
 * stored in Awake, so Awake must run before SetListOffset.
 */
#include "world4/editor/ToggleDrawingHandlerW4Admin.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace zefo {

void ToggleDrawingHandlerW4Admin::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("toggle", toggle);
    binder.Field("buttonBringToTop", buttonBringToTop);
    binder.Field("buttonBringToBottom", buttonBringToBottom);
}

void ToggleDrawingHandlerW4Admin::Awake() {
    GameObjectHandler::Awake();
    if (const auto* widget = gameObject()->GetComponent<engine::Widget>()) {
        _firstAnchoredPosition = widget->anchoredPosition();
    }
}

void ToggleDrawingHandlerW4Admin::SetListOffset(float distance) {
    gameObject()->transform()->SetLocalPosition(engine::Vector3{0.0f, -distance, 0.0f});
    if (auto* widget = gameObject()->GetComponent<engine::Widget>()) {
        // Counted from the stored position, not the current one, so repeated calls don't add up:
        // with a stored y of -20, a distance of 30 gives -50 every time.
        widget->SetAnchoredPosition(
            engine::Vector2{_firstAnchoredPosition.x, _firstAnchoredPosition.y - distance});
    }
}

void ToggleDrawingHandlerW4Admin::ShowButtons(bool show) {
    for (engine::Button* button : {buttonBringToTop.Get(), buttonBringToBottom.Get()}) {
        // Either button may be unbound; the other one is still switched.
        if (button != nullptr) {
            button->gameObject()->SetActive(show);
        }
    }
}

}  // namespace zefo
