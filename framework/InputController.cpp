/*
 * Polls the mouse once per frame and turns button and wheel changes into calls on the
 * interactables under the pointer. Every positional interaction except drag moves and drag ends
 * runs through one hit-test loop, which ranks the hits and stops at the first that accepts. What
 * accepted a press is remembered per button, so that the release can tell a tap from a release
 * elsewhere. An accepted left press may also begin a drag, which then receives moves directly,
 * wherever the pointer goes, until the button is released.
 */
#include "framework/InputController.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ConfigDict.h"
#include "framework/FrameworkException.h"
#include "framework/GameEngine.h"
#include "framework/StringFormat.h"

namespace zefo {
namespace {

constexpr const char* DEFAULT_SORTING_LAYER = "Default";

// Order and z are read once per hit, so sorting compares stored numbers and does not repeat the
// component and layer lookups.
struct Hit {
    InteractableHandler* interactable;
    SpriteOrderInfo order;
    float z;
};

// Ascending: back to front.
int CompareRanks(const SpriteOrderInfo& left, float leftZ, const SpriteOrderInfo& right,
                 float rightZ) {
    // Each criterion decides only when the previous ones tie: layer index 1 with order 0 ranks
    // above layer index 0 with order 99.
    if (left.sortingLayerOrder != right.sortingLayerOrder) {
        return left.sortingLayerOrder < right.sortingLayerOrder ? -1 : 1;
    }
    if (left.sortingOrder != right.sortingOrder) {
        return left.sortingOrder < right.sortingOrder ? -1 : 1;
    }
    // The farther one (greater z) is further back.
    if (leftZ != rightZ) {
        return leftZ > rightZ ? -1 : 1;
    }
    return 0;
}

}  // namespace

// Forgets the press candidates only; the freeze flag and a drag in progress are left as they are.
void InputController::Start() {
    Handler::Start();
    _interactionSourceToOnTouchInteractableCandidate.clear();
}

// The drag move is handled before the buttons, so in the frame of a release the dragged object
// gets its last move before its drag end.
void InputController::Update() {
    if (_freeze) {
        return;
    }
    const engine::Input* input = engine::Input::Current();
    if (input == nullptr) {
        return;
    }

    if (InteractableHandler* dragged = _draggedInteractable.Get()) {
        // A pointer that rests, or has no world position, sends no move. The position is stored
        // before the callback, so each change is reported once.
        if (const std::optional<engine::Vector2> position = engine::PointerWorldPosition();
            position && *position != _lastDragMouseWorldPosition) {
            _lastDragMouseWorldPosition = *position;
            dragged->OnDragMove(*position);
        }
    }

    // The result is stored even when it is null, so a press that nobody accepts clears the
    // candidate of the previous press.
    if (input->GetMouseButtonDown(engine::MouseButton::Left)) {
        _interactionSourceToOnTouchInteractableCandidate[InteractionSource::PRIMARY] =
            ProcessInteraction([this](InteractableHandler& interactable, engine::Vector2 position) {
                return PrimarySourceTouchStartInteraction(interactable, position);
            });
    }
    // The order matters: the drop target is found while the drag is still on, the dragged object
    // hears of it, the drag is cleared, and only then do touch end and touch exit follow. The drag
    // end is sent with a null target when nobody takes the drop.
    if (input->GetMouseButtonUp(engine::MouseButton::Left)) {
        if (InteractableHandler* dragged = _draggedInteractable.Get()) {
            InteractableHandler* target = ProcessDropRequest(*dragged);
            // Without a current world position the drag ends at the last one it was given.
            const engine::Vector2 position =
                engine::PointerWorldPosition().value_or(_lastDragMouseWorldPosition);
            dragged->OnDragEnd(position, target);
        }
        _draggedInteractable = nullptr;
        ProcessTouchEnd(InteractionSource::PRIMARY);
        ProcessTouchExit(InteractionSource::PRIMARY);
    }
    // The right button has no drag: its press only records a candidate.
    if (input->GetMouseButtonDown(engine::MouseButton::Right)) {
        ProcessTouchStart(InteractionSource::SECONDARY);
    }
    if (input->GetMouseButtonUp(engine::MouseButton::Right)) {
        ProcessTouchEnd(InteractionSource::SECONDARY);
        ProcessTouchExit(InteractionSource::SECONDARY);
    }
    // Only the sign of the scroll matters: one call per frame whatever the amount, and none at
    // exactly zero.
    const float wheel = input->mouseScrollDelta().y;
    if (wheel > 0.0f) {
        ProcessInteraction([](InteractableHandler& interactable, engine::Vector2 position) {
            return interactable.OnMouseWheelUp(position, InteractionSource::WHEELUP);
        });
    } else if (wheel < 0.0f) {
        ProcessInteraction([](InteractableHandler& interactable, engine::Vector2 position) {
            return interactable.OnMouseWheelDown(position, InteractionSource::WHEELDOWN);
        });
    }
}

// The pointer position is taken once, so the hit test and every processor call in this pass see
// the same point. All hits are collected and ranked before the first one is offered anything.
InteractableHandler* InputController::ProcessInteraction(const InteractionProcessor& processor) {
    const std::optional<engine::Vector2> position = engine::PointerWorldPosition();
    if (!position) {
        return nullptr;
    }
    std::vector<Hit> hits;
    for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(runtime(), *position)) {
        // A collider without an interactable is not part of the game's input.
        auto* interactable = collider->gameObject()->GetComponent<InteractableHandler>();
        if (interactable == nullptr) {
            continue;
        }
        hits.push_back(
            {interactable, GetSpriteOrderInfo(*collider), collider->transform()->position().z});
    }
    // Stable, so full ties keep scene order and the later object counts as the upper one.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& left, const Hit& right) {
        return CompareRanks(left.order, left.z, right.order, right.z) < 0;
    });
    // The list runs back to front, so it is walked in reverse: within one layer, orders 1, 3 and 2
    // sort to 1, 2, 3 and are offered as 3, 2, 1.
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
        if (processor(*hit->interactable, *position)) {
            return hit->interactable;
        }
    }
    return nullptr;
}

// The sorting order comes first in the result and the layer index second. An object without a
// renderer still needs "Default" in the layer list, or the lookup throws.
SpriteOrderInfo InputController::GetSpriteOrderInfo(const engine::Collider2D& collider) {
    const auto* renderer = collider.gameObject()->GetComponent<engine::SpriteRenderer>();
    if (renderer == nullptr) {
        return {0, SortingLayerOrder(DEFAULT_SORTING_LAYER)};
    }
    return {renderer->sortingOrder(), SortingLayerOrder(renderer->sortingLayerName())};
}

// Uses the same ranking as the hit test but without its scene-order tie-break, so equal objects
// give 0.
int InputController::Compare(const engine::Collider2D& left, const engine::Collider2D& right) {
    return CompareRanks(GetSpriteOrderInfo(left), left.transform()->position().z,
                        GetSpriteOrderInfo(right), right.transform()->position().z);
}

// Uses find because operator[] would insert an empty entry. Null means no press was recorded,
// nobody accepted it, or the object is gone.
InteractableHandler* InputController::TouchCandidate(InteractionSource source) const {
    const auto found = _interactionSourceToOnTouchInteractableCandidate.find(source);
    return found != _interactionSourceToOnTouchInteractableCandidate.end() ? found->second.Get()
                                                                           : nullptr;
}

// A drag is offered only to the object that has just accepted the touch. Refusing the drag does
// not undo the touch: the result stays true, and the press goes no further down.
bool InputController::PrimarySourceTouchStartInteraction(InteractableHandler& interactable,
                                                         engine::Vector2 position) {
    if (!interactable.OnTouchStart(position, InteractionSource::PRIMARY, std::nullopt)) {
        return false;
    }
    if (interactable.OnDragStart(position)) {
        _draggedInteractable = &interactable;
        // The start counts as already reported, so the first drag move waits until the pointer
        // leaves this point.
        _lastDragMouseWorldPosition = position;
    }
    return true;
}

void InputController::ProcessTouchStart(InteractionSource source) {
    _interactionSourceToOnTouchInteractableCandidate[source] =
        ProcessInteraction([source](InteractableHandler& interactable, engine::Vector2 position) {
            return interactable.OnTouchStart(position, source, std::nullopt);
        });
}

// The release is hit-tested afresh, so another object than the pressed one may accept it. The tap
// goes out only when both are the same. The null check is needed because two nulls would compare
// equal.
void InputController::ProcessTouchEnd(InteractionSource source) {
    InteractableHandler* ended =
        ProcessInteraction([source](InteractableHandler& interactable, engine::Vector2 position) {
            return interactable.OnTouchEnd(position, source, std::nullopt);
        });
    if (ended != nullptr && ended == TouchCandidate(source)) {
        ended->OnTouch(source, std::nullopt);
    }
}

// Goes to the pressed object wherever the pointer is now, with no hit test. The candidate is not
// erased, so TouchCandidate keeps returning it until the next press of that button or Start.
void InputController::ProcessTouchExit(InteractionSource source) {
    if (InteractableHandler* candidate = TouchCandidate(source)) {
        candidate->OnTouchExit(source, std::nullopt);
    }
}

// The dragged object may itself lie under the pointer. The address test comes first, so it is
// never asked to accept itself and the search moves on to what lies below.
InteractableHandler* InputController::ProcessDropRequest(InteractableHandler& dragged) {
    return ProcessInteraction(
        [&dragged](InteractableHandler& interactable, engine::Vector2 position) {
            return &interactable != &dragged && interactable.OnDropRequest(position, &dragged);
        });
}

// The name-to-index map is built on the first call and kept, so later changes to the layer list do
// not reach this controller. emplace keeps the first index of a repeated name: for A, B, A the
// index of A is 0.
int InputController::SortingLayerOrder(const std::string& sortingLayerName) {
    if (!_sortingLayerNameToOrderDict) {
        std::map<std::string, int> orders;
        const std::vector<std::string>& layers = GameEngine::INSTANCE().SortingLayerList();
        for (std::size_t index = 0; index < layers.size(); ++index) {
            orders.emplace(layers[index], static_cast<int>(index));
        }
        _sortingLayerNameToOrderDict = std::move(orders);
    }
    const auto found = _sortingLayerNameToOrderDict->find(sortingLayerName);
    if (found == _sortingLayerNameToOrderDict->end()) {
        // The known layers are put into a dictionary so the message has the same form as the
        // missing-key error for configuration, listing every valid name with its index.
        ConfigDict known = ConfigDict::object();
        for (const auto& [name, order] : *_sortingLayerNameToOrderDict) {
            known[name] = order;
        }
        throw FrameworkException(
            FormatMessage("value under key ({0}) doesn't exist in dictionary ({1})",
                          {sortingLayerName, ToJsonText(known)}));
    }
    return found->second;
}

}  // namespace zefo
