#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "world4/task/ProgramTypes.h"

// Icon references of command records. A parameter icon also carries the parameter: the picture
// of a width or stamp shape stands for that width or stamp number.
namespace zefo::CommandIconReferences {

// Folder of the action icons; records name a picture in it ("<folder>/ActionIcons_5").
inline constexpr std::string_view COMMAND_ICON_TEXTURE = "SceneW4/Textures/Controls/ActionIcons";
// Folder of the localised rotation icons; rotation commands store the folder itself.
inline constexpr std::string_view LOCALIZED_ACTIONS_ICONS_ROTATE =
    "SceneW4/Textures/Controls/LocalizedActionIconsRotate";

// The pen width an icon reference stands for; any other text gives 1.
std::int32_t PenWidthFromIconReference(std::string_view iconParamReference);
// The stamp number an icon reference stands for; any other text gives 1.
std::int32_t StampFromIconReference(std::string_view iconParamReference);

// The icon reference of a pen width 1 to 5, and of a stamp 1 to 7; others throw GameException.
std::string PenWidthIconReference(std::int32_t width);
std::string StampIconReference(std::int32_t stamp);

// The action icon a command gets when it is made from a planned command, which has no picture of
// its own: the pictures of the action buttons. Rotations give the localised folder; a call needs
// the procedure (Proc1 to Proc3), else GameException.
std::string ActionIconReference(ActionEnum action, std::optional<ProcedureNameEnum> procedure);
// The parameter picture of a colour command: the colour swatch, or the random swatch.
std::string ColorIconReference(ActionEnum action, bool randomColor);

}  // namespace zefo::CommandIconReferences
