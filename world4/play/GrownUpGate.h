#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "framework/GameObjectHandler.h"

namespace engine {
class GameObject;
class TextRenderer;
}  // namespace engine

namespace zefo {

// A card for grown-ups in front of what a young child should not reach alone (sending mail,
// the editor): it names three different numbers in words, and the nine number keys must be
// tapped in that order. A reader does it in two seconds; tapping at random gets through once
// in 504 tries. A wrong key or the close button closes it at once without a word.
//
// It reads the pointer itself (the scene under it is paused with its input frozen): a key
// counts when the pointer goes down and comes up on it while the card is shown.
//
// Template fields: "title", "prompt", "numbers" (text renderers), "closeButton"; the keys are
// the children "Keys/1" … "Keys/9", each with a collider and a text renderer for its digit.
class GrownUpGate final : public GameObjectHandler {
public:
    static constexpr int DIGITS = 3;
    static constexpr int KEYS = 9;
    // The pressed key's tint, so the grown-up sees the tap was taken.
    static constexpr engine::Color PRESSED_TINT{0.62f, 0.88f, 0.96f, 1.0f};

    using Done = std::function<void(bool passed)>;

    // Made from its template over the middle of the main camera's view.
    static GrownUpGate* Open(Done done);

    void Start() override;
    void Update() override;

    // The numbers to tap, in order.
    const std::array<int, DIGITS>& Sequence() const { return _sequence; }
    // How many of them were tapped.
    int Progress() const { return _progress; }
    // The key showing the digit (1 to 9), or null.
    engine::GameObject* Key(int digit) const;
    engine::GameObject* CloseButton() const;
    bool IsClosed() const { return _closed; }

    // The words of the sequence as the card shows them, in the current language.
    static std::string NumberWords(const std::array<int, DIGITS>& sequence);
    // Three different numbers from 1 to 9 from the game's random source.
    static std::array<int, DIGITS> DrawSequence();

    void Bind(engine::FieldBinder& binder) override;

private:
    // 1-9 for a key, 0 for the close button, none for elsewhere.
    std::optional<int> TargetAt(engine::Vector2 worldPoint) const;
    void OnTap(int target);
    void Close(bool passed);

    Done _done;
    std::array<int, DIGITS> _sequence{};
    int _progress = 0;
    bool _closed = false;
    // What the pointer went down on while the card was shown.
    std::optional<int> _downOn;

    engine::ObjectRef<engine::TextRenderer> _title;
    engine::ObjectRef<engine::TextRenderer> _prompt;
    engine::ObjectRef<engine::TextRenderer> _numbers;
    engine::ObjectRef<engine::GameObject> _closeButton;
};

}  // namespace zefo
