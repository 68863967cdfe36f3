#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "framework/Handler.h"
#include "framework/InteractableHandler.h"
#include "framework/InteractionSource.h"
#include "framework/SpriteOrderInfo.h"

namespace engine {
class Collider2D;
}

namespace zefo {

// Turns the pointer into interactions, once a frame: touch start, drag, drop, touch end, tap
// and touch exit for the left (PRIMARY) and right (SECONDARY) buttons, and the wheel. Each
// interaction is offered to the interactables under the pointer from the topmost down until
// one accepts; topmost means the highest sorting layer (by its index in GameEngine's
// SortingLayerList), then the highest sorting order, then the smallest world z. One per scene.
//
// Objects it remembers between frames (the dragged one, each source's touch-start candidate)
// are weak references: one destroyed meanwhile counts as none.
class InputController : public Handler {
public:
    static constexpr int LEFT_BUTTON = 0;
    static constexpr int RIGHT_BUTTON = 1;

    // Offers one interaction to one hit object; true when it accepted.
    using InteractionProcessor = std::function<bool(InteractableHandler&, engine::Vector2)>;

    void Start() override;
    // The frame's input handling (see the class comment); nothing while frozen.
    void Update() override;

    // While frozen nothing is read, so a release in that time is lost and a drag goes on.
    void SetFreeze(bool value) { _freeze = value; }
    bool IsFrozen() const { return _freeze; }

    // The hit-test loop: the first interactable under the pointer, from the topmost down, that
    // processor accepts; null when none does or when there is no pointer or camera.
    InteractableHandler* ProcessInteraction(const InteractionProcessor& processor);

    // The draw-order place of a hit object: its sprite renderer's layer and order, "Default"
    // and 0 without one. A layer not in the scene's list fails (FrameworkException with the
    // missing-key message), as the hit test cannot rank it.
    SpriteOrderInfo GetSpriteOrderInfo(const engine::Collider2D& collider);
    // Ascending order of two hits: negative when left sorts first (is further back), 0 for
    // equal rank, positive otherwise.
    int Compare(const engine::Collider2D& left, const engine::Collider2D& right);

    InteractableHandler* DraggedInteractable() const { return _draggedInteractable.Get(); }
    // The object that accepted the source's last touch start, or null.
    InteractableHandler* TouchCandidate(InteractionSource source) const;

private:
    bool PrimarySourceTouchStartInteraction(InteractableHandler& interactable,
                                            engine::Vector2 position);
    void ProcessTouchStart(InteractionSource source);
    void ProcessTouchEnd(InteractionSource source);
    void ProcessTouchExit(InteractionSource source);
    InteractableHandler* ProcessDropRequest(InteractableHandler& dragged);
    int SortingLayerOrder(const std::string& sortingLayerName);

    bool _freeze = false;
    engine::ObjectRef<InteractableHandler> _draggedInteractable;
    engine::Vector2 _lastDragMouseWorldPosition;
    std::map<InteractionSource, engine::ObjectRef<InteractableHandler>>
        _interactionSourceToOnTouchInteractableCandidate;
    std::optional<std::map<std::string, int>> _sortingLayerNameToOrderDict;
};

}  // namespace zefo
