/*
 * Shows a card that names a few digits in words and reports once whether they were tapped in that
 * order. Open makes the card and stores the callback, and Start draws the sequence and fills in
 * the labels. Update then turns a press and release on one target into a tap, which OnTap checks
 * against the next expected digit. The first wrong tap, the close button or the last right digit
 * leads to Close, which destroys the card and hands the result to the callback.
 */
#include "world4/play/GrownUpGate.h"

#include "engine/core/FieldBinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/GameObjectHandlerHelper.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/PathsW4.h"
#include "world4/logic/RandomSource.h"

namespace zefo {

namespace {

// Shares the number range with the digit keys, which start at 1, so 0 can't be mistaken for a key.
constexpr int CLOSE_TARGET = 0;
// In front of everything in the scene's depth, as the paused sign is.
constexpr float GATE_Z = -5.0f;

std::string Text(const std::string& key) {
    return LocalizationManager::INSTANCE().GetInGameText(key);
}

void SetText(const engine::ObjectRef<engine::TextRenderer>& renderer, const std::string& text) {
    if (engine::TextRenderer* found = renderer.Get()) {
        found->SetText(text);
    }
}

}  // namespace

GrownUpGate* GrownUpGate::Open(Done done) {
    auto* gate = GameObjectHandlerHelper::CreateAndGetFromPrefab<GrownUpGate>(
        PathsW4::Paths::GROWN_UP_GATE, std::nullopt);
    gate->_done = std::move(done);
    // Centred on the camera's current view; without a main camera the card stays where the prefab
    // puts it.
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 eye = camera->transform()->position();
        gate->transform()->SetPosition({eye.x, eye.y, GATE_Z});
    }
    return gate;
}

std::array<int, GrownUpGate::DIGITS> GrownUpGate::DrawSequence() {
    std::array<int, DIGITS> sequence{};
    std::vector<int> left{1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int& digit : sequence) {
        const auto index = static_cast<std::size_t>(
            RandomSource::Process().NextInt(0, static_cast<std::int32_t>(left.size()) - 1));
        digit = left[index];
        // Taking the drawn digit out keeps the sequence free of repeats: index 2 first gives 3,
        // and the same index next gives 4. DIGITS must therefore not exceed the nine digits in the
        // list.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return sequence;
}

std::string GrownUpGate::NumberWords(const std::array<int, DIGITS>& sequence) {
    std::string words;
    for (const int digit : sequence) {
        if (!words.empty()) {
            words += ", ";
        }
        words += Text("world_gate-number-" + std::to_string(digit));
    }
    return words;
}

void GrownUpGate::Start() {
    _sequence = DrawSequence();
    SetText(_title, Text("world_gate-title"));
    SetText(_prompt, Text("world_gate-prompt"));
    SetText(_numbers, NumberWords(_sequence));
    for (int digit = 1; digit <= KEYS; ++digit) {
        if (engine::GameObject* key = Key(digit)) {
            if (auto* label = key->GetComponentInChildren<engine::TextRenderer>()) {
                label->SetText(std::to_string(digit));
            }
        }
    }
}

engine::GameObject* GrownUpGate::Key(int digit) const {
    // Keys are found by name, so the prefab needs children "1", "2" and so on under "Keys"; a
    // missing one gives null, and callers skip it.
    engine::Transform* key = transform()->Find("Keys/" + std::to_string(digit));
    return key != nullptr ? key->gameObject() : nullptr;
}

engine::GameObject* GrownUpGate::CloseButton() const {
    return _closeButton.Get();
}

std::optional<int> GrownUpGate::TargetAt(engine::Vector2 worldPoint) const {
    for (const engine::Collider2D* collider :
         engine::Physics2D::OverlapPointAll(runtime(), worldPoint)) {
        // The collider must sit on the key or close button object itself, as a hit on a child
        // object matches nothing. Other colliders under the point are passed over.
        const engine::GameObject* hit = collider->gameObject();
        if (hit == CloseButton()) {
            return CLOSE_TARGET;
        }
        for (int digit = 1; digit <= KEYS; ++digit) {
            if (hit == Key(digit)) {
                return digit;
            }
        }
    }
    return std::nullopt;
}

void GrownUpGate::Update() {
    // After a full sequence _progress equals DIGITS, so another tap would read past the end of
    // _sequence.
    if (_closed) {
        return;
    }
    const engine::Input* input = engine::Input::Current();
    if (input == nullptr) {
        return;
    }
    const std::optional<engine::Vector2> at = engine::PointerWorldPosition();
    // Press and release are tested separately, not as alternatives, so a quick tap with both in
    // one frame still counts.
    if (input->GetMouseButtonDown(engine::MouseButton::Left)) {
        _downOn = at ? TargetAt(*at) : std::nullopt;
    }
    if (input->GetMouseButtonUp(engine::MouseButton::Left)) {
        // Two empty optionals compare equal, so the tap test also asks for upOn itself; otherwise
        // a click beside the keys would pass as a tap.
        const std::optional<int> upOn = at ? TargetAt(*at) : std::nullopt;
        const std::optional<int> downOn = _downOn;
        _downOn.reset();
        // The tap or press that opened the card went down before it: its end is no answer.
    if (upOn && upOn == downOn) {
            OnTap(*upOn);
        }
    }
}

void GrownUpGate::OnTap(int target) {
    // One mistake ends the attempt: with a sequence starting 4, 9, tapping 4 and then 4 again
    // closes the card as not passed.
    if (target == CLOSE_TARGET || target != _sequence[static_cast<std::size_t>(_progress)]) {
        Close(false);
        return;
    }
    if (engine::GameObject* key = Key(target)) {
        if (auto* face = key->GetComponentInChildren<engine::SpriteRenderer>()) {
            face->SetColor(PRESSED_TINT);
        }
    }
    if (++_progress == DIGITS) {
        Close(true);
    }
}

void GrownUpGate::Close(bool passed) {
    // Set before the callback runs, so the card takes no more input whatever the callback does.
    _closed = true;
    engine::Destroy(gameObject());
    // Last: the caller may open the next scene or the mail form.
    if (Done done = std::move(_done)) {
        done(passed);
    }
}

void GrownUpGate::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("title", _title);
    binder.Field("prompt", _prompt);
    binder.Field("numbers", _numbers);
    binder.Field("closeButton", _closeButton);
}

}  // namespace zefo
