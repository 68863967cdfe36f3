#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldBinder.h"
#include "scene_common/GraphicButtonHandler.h"

namespace zefo {

// The mute button: a tap turns every game sound off or on again, and the choice is saved in
// the user's settings so the next run starts the same. Its icon shows the state. Template
// fields: "soundOnIcon" and "soundOffIcon" (sprite references) and the graphic button's.
class MuteButtonHandler final : public GraphicButtonHandler {
public:
    static constexpr const char* SOUND_ON_ICON = "SceneW4/Textures/Controls/SceneIcons/SoundOn";
    static constexpr const char* SOUND_OFF_ICON = "SceneW4/Textures/Controls/SceneIcons/SoundOff";

    void Start() override;
    void Bind(engine::FieldBinder& binder) override;

    // Turns the sound off when it is on and the reverse, then saves (a failure is logged: the
    // choice still holds for this run).
    void Toggle();

protected:
    void OnPress(const std::optional<std::string>& interactableCommand) override;

private:
    void ShowState();

    std::string _soundOnIcon = SOUND_ON_ICON;
    std::string _soundOffIcon = SOUND_OFF_ICON;
};

}  // namespace zefo
