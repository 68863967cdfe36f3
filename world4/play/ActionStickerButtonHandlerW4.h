#pragma once

#include "engine/core/SpriteRef.h"
#include "world4/play/ActionButtonHandlerW4.h"

namespace zefo {

// The sticker button: adds a sticker and flips between its two pictures, the first while no
// oblique line is open; when a listener of the click sets the picture (the play scene, from the
// program), it is not flipped. Template fields: "spriteIconAction1", "spriteIconAction2" and
// the button's.
class ActionStickerButtonHandlerW4 : public ActionButtonHandlerW4 {
public:
    void OnActionButtonClick(const std::optional<std::string>& interactableCommand) override;
    // The first picture (not pressed) when defaultState, else the second.
    void SetSpriteIconAction(bool defaultState);

    void Bind(engine::FieldBinder& binder) override;

private:
    engine::SpriteRef _spriteIconAction1;
    engine::SpriteRef _spriteIconAction2;
    bool _pictureSet = false;
};

}  // namespace zefo
