/*
 * Maps pen widths, stamps and actions to the icon texts stored in command records, and maps the
 * first two back. Widths and stamps share a pair of templates working on a table whose position,
 * plus one, is the value. The two directions treat bad input differently: an unknown text quietly
 * becomes 1, while a value outside the table throws.
 */
#include "world4/task/CommandIconReferences.h"

#include <array>
#include <utility>

#include "framework/GameException.h"
#include "framework/StringFormat.h"

namespace zefo::CommandIconReferences {

namespace {

// Picture numbers in COMMAND_ICON_TEXTURE by width 1 to 5 and by stamp 1 to 7.
constexpr std::array<int, 5> WIDTH_ICONS = {0, 1, 2, 3, 4};
// Position carries the meaning, not the size of the number: stamp 1 is picture 26 and stamp 3 is
// picture 22. Reordering the entries would change which stamp existing records stand for.
constexpr std::array<int, 7> STAMP_ICONS = {26, 23, 22, 25, 27, 24, 28};

std::string ActionIcon(std::string_view pictureName) {
    return std::string(COMMAND_ICON_TEXTURE) + "/" + std::string(pictureName);
}

// Number 5 gives "SceneW4/Textures/Controls/ActionIcons/ActionIcons_5".
std::string ActionIcon(int number) {
    return ActionIcon("ActionIcons_" + std::to_string(number));
}

// Compares the whole text, folder included, so a bare picture name does not match. With
// STAMP_ICONS, the reference of picture 22 matches at i = 2 and gives 3. The fallback equals the
// first entry's value, so a caller can't tell an unknown icon from a real 1.
template <std::size_t N>
std::int32_t FromIconReference(const std::array<int, N>& icons, std::string_view reference) {
    for (std::size_t i = 0; i < N; ++i) {
        if (reference == ActionIcon(icons[i])) {
            return static_cast<std::int32_t>(i + 1);
        }
    }
    return 1;
}

template <std::size_t N>
std::string ToIconReference(const std::array<int, N>& icons, std::int32_t value,
                            std::string_view what) {
    // The test for values below 1 comes first, so a negative number never reaches the unsigned
    // cast. For widths, 5 reads index 4 and 6 throws.
    if (value < 1 || static_cast<std::size_t>(value) > N) {
        throw GameException(FormatMessage("{0} ({1}) has no icon", {what, std::to_string(value)}));
    }
    return ActionIcon(icons[static_cast<std::size_t>(value - 1)]);
}

}  // namespace

std::int32_t PenWidthFromIconReference(std::string_view iconParamReference) {
    return FromIconReference(WIDTH_ICONS, iconParamReference);
}

std::int32_t StampFromIconReference(std::string_view iconParamReference) {
    return FromIconReference(STAMP_ICONS, iconParamReference);
}

std::string PenWidthIconReference(std::int32_t width) {
    return ToIconReference(WIDTH_ICONS, width, "pen width");
}

std::string StampIconReference(std::int32_t stamp) {
    return ToIconReference(STAMP_ICONS, stamp, "stamp");
}

std::string ActionIconReference(ActionEnum action, std::optional<ProcedureNameEnum> procedure) {
    switch (action) {
        case ActionEnum::Forward:
            return ActionIcon(5);
        case ActionEnum::Jump:
            return ActionIcon(6);
        case ActionEnum::RotateLeft:
        case ActionEnum::RotateRight:
            return std::string(LOCALIZED_ACTIONS_ICONS_ROTATE);
        case ActionEnum::Sticker:
            return ActionIcon(9);
        case ActionEnum::SetPenWidth:
            return ActionIcon(18);
        case ActionEnum::SetPenColor:
            return ActionIcon(11);
        case ActionEnum::SetStamp:
            return ActionIcon(17);
        case ActionEnum::SetFill:
            return ActionIcon(14);
        case ActionEnum::Procedure:
            if (procedure && *procedure != ProcedureNameEnum::Main) {
                // The picture follows from the enum member's numeric value, so renumbering
                // ProcedureNameEnum would change the icons of calls.
                return ActionIcon(18 + static_cast<int>(*procedure));
            }
            throw GameException(
                FormatMessage("a call of procedure ({0}) has no icon",
                              {procedure ? EnumName(*procedure) : std::string_view("none")}));
        case ActionEnum::RobotDrag:
            return ActionIcon("ActionIconRobotDrag");
    }
    // Reached by a value that matches no case, such as a number cast to the enum. With no default
    // label, compilers that check switches can warn when a new member lacks a case.
    throw NotProcessedEnumTypeException(EnumNames<ActionEnum>::TYPE_NAME,
                                        std::to_string(static_cast<int>(action)));
}

// The random swatch is the picture right after the plain one: 12 and 13 for the pen, 15 and 16 for
// the fill.
std::string ColorIconReference(ActionEnum action, bool randomColor) {
    switch (action) {
        case ActionEnum::SetPenColor:
            return ActionIcon(randomColor ? 13 : 12);
        case ActionEnum::SetFill:
            return ActionIcon(randomColor ? 16 : 15);
        default:
            throw GameException(
                FormatMessage("action ({0}) has no colour icon", {EnumName(action)}));
    }
}

}  // namespace zefo::CommandIconReferences
