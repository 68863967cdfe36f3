#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/FieldBinder.h"
#include "framework/EnumText.h"
#include "framework/InteractableHandler.h"

namespace zefo {

// The collider a sprite interactable fits to its sprite.
enum class SpriteInteractableType : int { BOX = 0, POLYGON = 1 };

template <>
struct EnumText<SpriteInteractableType> {
    static constexpr std::string_view TYPE_NAME = "zefo::SpriteInteractableType";
    static constexpr std::array<std::pair<SpriteInteractableType, std::string_view>, 2> ENTRIES{{
        {SpriteInteractableType::BOX, "BOX"},
        {SpriteInteractableType::POLYGON, "POLYGON"},
    }};
};

// An interactable whose hit area is its sprite: when started it adds a box (BOX) or an outline
// polygon (POLYGON) collider fitted to the object's sprite, unless the object has a collider
// already. Its touch operations pass textCommand on as the interactableCommand, so listeners
// of a composite object learn which part was hit. Template fields: "interactableType" ("BOX"
// or "POLYGON"; "type" names the component), "textCommand".
class SpriteInteractableHandler : public InteractableHandler {
public:
    // Adds the collider; a type other than BOX or POLYGON fails with
    // NotProcessedEnumTypeException.
    void Start() override;
    // The start step at once (for objects made and used in the same frame).
    void InitStart();
    void SetType(SpriteInteractableType type) { _type = type; }
    SpriteInteractableType Type() const { return _type; }
    const std::string& TextCommand() const { return _textCommand; }
    void SetTextCommand(std::string textCommand) { _textCommand = std::move(textCommand); }

    bool OnTouchStart(engine::Vector2 position, InteractionSource interactionSource,
                      const std::optional<std::string>& interactableCommand) override;
    bool OnTouchEnd(engine::Vector2 position, InteractionSource interactionSource,
                    const std::optional<std::string>& interactableCommand) override;
    bool OnTouch(InteractionSource interactionSource,
                 const std::optional<std::string>& interactableCommand) override;
    bool OnTouchExit(InteractionSource interactionSource,
                     const std::optional<std::string>& interactableCommand) override;

    void Bind(engine::FieldBinder& binder) override;

private:
    SpriteInteractableType _type = SpriteInteractableType::BOX;
    std::string _textCommand;
};

}  // namespace zefo
