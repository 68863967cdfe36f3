/*
 * Flips the game-wide mute flag on a press, stores the choice in the user's settings and redraws
 * the icon. The state lives in GameSounds, so the icon is chosen by asking it again and not from a
 * copy kept here.
 */
#include "scene_common/MuteButtonHandler.h"

#include "engine/core/Log.h"
#include "framework/GameSounds.h"
#include "framework/UserSettings.h"

namespace zefo {

void MuteButtonHandler::Start() {
    GraphicButtonHandler::Start();
    ShowState();
}

void MuteButtonHandler::Bind(engine::FieldBinder& binder) {
    GraphicButtonHandler::Bind(binder);
    binder.Field("soundOnIcon", _soundOnIcon);
    binder.Field("soundOffIcon", _soundOffIcon);
}

void MuteButtonHandler::OnPress(const std::optional<std::string>&) {
    Toggle();
}

void MuteButtonHandler::Toggle() {
    const bool mute = !GameSounds::Muted();
    GameSounds::SetMuted(mute);
    // Turned on, the tap itself is the first thing heard.
    GameSounds::Play(SoundCue::MenuTap);
    UserSettings& settings = UserSettings::Current();
    settings.SetMute(mute);
    std::string error;
    if (!settings.Save(error)) {
        engine::Log::Warning(error);
    }
    ShowState();
}

void MuteButtonHandler::ShowState() {
    // Without an icon handler there is nothing to redraw, and the mute itself still works.
    if (SpriteHandler* icon = _iconSpriteHandler.Get()) {
        icon->SetSprite(GameSounds::Muted() ? _soundOffIcon : _soundOnIcon, false);
    }
}

}  // namespace zefo
