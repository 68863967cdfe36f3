/*
 * Builds, once at program start, the strings by which World 4 templates and sprites are looked up.
 * Each path begins with one of three scene roots, so renaming a scene folder means changing one
 * root and not every path below it. JoinPath puts the pieces together, and the results are
 * constants shared by every source file that includes this header. They name resources by folder
 * and carry no file extension.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zefo::PathsW4 {

// Joins path parts with "/" (resource paths are always written with forward slashes).
inline std::string JoinPath(std::initializer_list<std::string_view> parts) {
    // The parts are only viewed during the call and copied into the result, so passing the root
    // strings or literals is fine. {"SceneW4", "Prefabs", "Tile", "Primary"} gives
    // "SceneW4/Prefabs/Tile/Primary".
    std::string path;
    for (const std::string_view part : parts) {
        // The test is on the text gathered so far, not on the part: {"", "a"} gives "a" without a
        // leading slash, while an empty part further on still adds its slash, so {"a", "", "b"}
        // gives "a//b".
        if (!path.empty()) {
            path += '/';
        }
        path += part;
    }
    return path;
}

// The World 4 resource paths: object templates and sprite sheets loaded by path.
struct Paths {
    // The roots must stay above the paths: members are initialised in the order they are declared,
    // and a path joined before its root was built would read a string that does not exist yet.
    static inline const std::string scene = "SceneW4";
    static inline const std::string scenePlay = "SceneW4Play";
    static inline const std::string sceneAdmin = "SceneW4Admin";

    // Sprite paths, under "Textures". TILE_DASHED is "SceneW4/Textures/Tile/Primary" and the
    // template TILE further down is "SceneW4/Prefabs/Tile/Primary"; only the middle folder tells
    // them apart, so they are easily swapped.
    static inline const std::string COULISSE_SET = JoinPath({scene, "Textures", "Coulisses"});
    static inline const std::string TILE_DASHED = JoinPath({scene, "Textures", "Tile", "Primary"});
    static inline const std::string TILE_CORNERS = JoinPath({scene, "Textures", "Tile", "Corners"});
    static inline const std::string TILE_DOTS = JoinPath({scene, "Textures", "Tile", "Dots"});
    static inline const std::string COMMAND_ICON_TEXTURE =
        JoinPath({scene, "Textures", "Controls", "ActionIcons"});
    static inline const std::string LOCALIZED_ACTIONS_ICONS_ROTATE =
        JoinPath({scene, "Textures", "Controls", "LocalizedActionIconsRotate"});
    static inline const std::string ICON_TEXTURE_ROBOT_DRAG =
        JoinPath({scene, "Textures", "Controls", "ActionIconRobotDrag"});

    // Object templates under the common root, used with neither the play nor the admin prefix. The
    // last part names a template inside its folder, usually "Primary"; here it repeats the
    // folder's name.
    static inline const std::string SHAPE_MESH =
        JoinPath({scene, "Prefabs", "ShapeMesh", "ShapeMesh"});
    static inline const std::string BACKGROUND_PAPER =
        JoinPath({scene, "Prefabs", "BackgroundPaper", "Primary"});
    static inline const std::string VISUAL_TILE =
        JoinPath({scene, "Prefabs", "VisualTile", "Primary"});
    static inline const std::string TILE = JoinPath({scene, "Prefabs", "Tile", "Primary"});
    static inline const std::string LINE_RENDERER =
        JoinPath({scene, "Prefabs", "LineRenderer", "Primary"});
    static inline const std::string CONSOLE = JoinPath({scene, "Prefabs", "Procedure", "Console"});
    static inline const std::string PROCEDURE =
        JoinPath({scene, "Prefabs", "Procedure", "Primary"});
    // The procedure's pieces nest below its own folder, so this one is
    // "SceneW4/Prefabs/Procedure/Command/Primary", and the variant with a parameter sits beside it
    // as "WithParam".
    static inline const std::string COMMAND =
        JoinPath({scene, "Prefabs", "Procedure", "Command", "Primary"});
    static inline const std::string COMMAND_WITH_PARAM =
        JoinPath({scene, "Prefabs", "Procedure", "Command", "WithParam"});
    static inline const std::string COMMANDS_CONTAINER =
        JoinPath({scene, "Prefabs", "Procedure", "CommandsContainer", "Primary"});

    // Templates under the play root. Some have a namesake under the admin root, such as ROBOT and
    // ROBOT_ADMIN, which differ only in the first part: "SceneW4Play/Prefabs/Robot/Primary" and
    // "SceneW4Admin/Prefabs/Robot/Primary".
    static inline const std::string MAIL_CANVAS_FORM =
        JoinPath({scenePlay, "Prefabs", "MailCanvasForm", "Primary"});
    static inline const std::string GROWN_UP_GATE =
        JoinPath({scenePlay, "Prefabs", "GrownUpGate", "Primary"});
    static inline const std::string MAIL_STATUS_BUBBLE =
        JoinPath({scenePlay, "Prefabs", "MailStatusBubble", "Primary"});
    static inline const std::string COULISSE_PLAY =
        JoinPath({scenePlay, "Prefabs", "Coulisse", "Primary"});
    static inline const std::string ROBOT = JoinPath({scenePlay, "Prefabs", "Robot", "Primary"});
    static inline const std::string STAMP_DRAWING_PLAY =
        JoinPath({scenePlay, "Prefabs", "StampDrawing", "Primary"});
    static inline const std::string LINE_DRAWING_PLAY =
        JoinPath({scenePlay, "Prefabs", "LineDrawing", "Primary"});
    static inline const std::string PUSHPIN =
        JoinPath({scenePlay, "Prefabs", "PushPin", "Primary"});
    static inline const std::string FILL_COLOR_INDICATOR =
        JoinPath({scenePlay, "Prefabs", "FillColorIndicator", "Primary"});
    static inline const std::string PROCEDURE_BACKGROUND_CONSUMER =
        JoinPath({scenePlay, "Prefabs", "ProcedureBackgroundConsumer", "Primary"});
    // Lies in the robot's folder beside its "Primary", so moving that folder affects both paths.
    static inline const std::string HEADING_PICKER_PLAY =
        JoinPath({scenePlay, "Prefabs", "Robot", "HeadingPicker"});

    // One folder for each action button, all below "ActionButtons"; the three procedure buttons
    // have separate templates, numbered from 1.
    static inline const std::string ACTION_BUTTON_FORWARD =
        JoinPath({scenePlay, "Prefabs", "ActionButtons", "ButtonForward", "Primary"});
    static inline const std::string ACTION_BUTTON_JUMP =
        JoinPath({scenePlay, "Prefabs", "ActionButtons", "ButtonJump", "Primary"});
    static inline const std::string ACTION_BUTTON_TURNLEFT =
        JoinPath({scenePlay, "Prefabs", "ActionButtons", "ButtonTurnLeft", "Primary"});
    static inline const std::string ACTION_BUTTON_TURNRIGHT =
        JoinPath({scenePlay, "Prefabs", "ActionButtons", "ButtonTurnRight", "Primary"});
    static inline const std::string ACTION_BUTTON_STICKER =
        JoinPath({scenePlay, "Prefabs", "ActionButtons", "ButtonSticker", "Primary"});
    static inline const std::string ACTION_BUTTON_PEN_COLOR =
        JoinPath({scenePlay, "Prefabs", "ActionButtons", "ButtonPenColor", "Primary"});
    static inline const std::string ACTION_BUTTON_PEN_WIDTH =
        JoinPath({scenePlay, "Prefabs", "ActionButtons", "ButtonPenWidth", "Primary"});
    static inline const std::string ACTION_BUTTON_STAMP =
        JoinPath({scenePlay, "Prefabs", "ActionButtons", "ButtonStamp", "Primary"});
    static inline const std::string ACTION_BUTTON_FILL =
        JoinPath({scenePlay, "Prefabs", "ActionButtons", "ButtonFill", "Primary"});
    static inline const std::string ACTION_BUTTON_PROCEDURE1 =
        JoinPath({scenePlay, "Prefabs", "ActionButtons", "ButtonProcedure1", "Primary"});
    static inline const std::string ACTION_BUTTON_PROCEDURE2 =
        JoinPath({scenePlay, "Prefabs", "ActionButtons", "ButtonProcedure2", "Primary"});
    static inline const std::string ACTION_BUTTON_PROCEDURE3 =
        JoinPath({scenePlay, "Prefabs", "ActionButtons", "ButtonProcedure3", "Primary"});

    // Templates under the admin root, kept apart from the play ones so that either can change
    // alone.
    static inline const std::string ROBOT_ADMIN =
        JoinPath({sceneAdmin, "Prefabs", "Robot", "Primary"});
    static inline const std::string LINE_DRAWING_ADMIN =
        JoinPath({sceneAdmin, "Prefabs", "LineDrawing", "Primary"});
    static inline const std::string TOGGLE_DRAWING_ADMIN =
        JoinPath({sceneAdmin, "Prefabs", "ToggleDrawingItem", "Primary"});
    static inline const std::string STAMP_DRAWING_ADMIN =
        JoinPath({sceneAdmin, "Prefabs", "StampDrawing", "Primary"});
    static inline const std::string COULISSE_ADMIN =
        JoinPath({sceneAdmin, "Prefabs", "Coulisse", "Primary"});
    // A second template in the coulisse's admin folder, told from COULISSE_ADMIN by its last part
    // alone.
    static inline const std::string TEMPLATE_COULISSE_ADMIN =
        JoinPath({sceneAdmin, "Prefabs", "Coulisse", "TemplatePrimary"});
};

}  // namespace zefo::PathsW4
