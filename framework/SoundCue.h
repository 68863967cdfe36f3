#pragma once

namespace zefo {

// What the child hears an answer to; each has one short clip (see GameSounds).
enum class SoundCue {
    Tap,      // an action button or a picker option taken
    Refused,  // a tap the game cannot take now
    Steps,    // the robot walks to the next point
    Segment,  // the pen goes down for a line
    Stamp,
    Fill,
    Sticker,
    Error,  // the robot cannot do the command
    Undo,
    Done,     // the task's picture is finished
    MenuTap,  // a menu or editor button
};

}  // namespace zefo
