#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "framework/GameObjectHandler.h"
#include "framework/SpriteHandler.h"
#include "framework/WorldEnum.h"
#include "scene_common/FieldHandlerWF.h"
#include "scene_common/PathsW4.h"

namespace zefo {

// The root of the tasks menu: the units of the chosen world as hat buttons laid out over the
// placeholder positions (the children of the units holder, in child order), the world's
// background, the home button in the world colour, and Zefo, who hides when tapped.
//
// Template fields: those of FieldHandlerWF and "unitsHolder", "backgroundHolder",
// "buttonHomeSpriteHandler".
class FieldHandlerTasksMenu final : public FieldHandlerWF {
public:
    struct LocalPaths {
        static inline const std::string scene = "SceneTasksMenu";
        static inline const std::string TASKS_SET =
            PathsW4::JoinPath({scene, "Prefabs", "TasksSet", "Primary"});
        static inline const std::string TASKS_SET_SPRITE =
            PathsW4::JoinPath({scene, "Textures", "TasksSet", "Hats", "Primary"});
        static inline const std::string BACKGROUND_W4 =
            PathsW4::JoinPath({scene, "Prefabs", "Backgrounds", "BackgroundW4"});
    };

    static constexpr std::string_view MAIN_SCREEN_SCENE = "MainScreen";
    // Red 255, green 102, blue 95.
    static constexpr engine::Color WORLD4_COLOR{1.0f, 0.4f, 0.37254903f, 1.0f};

    // Where one unit button goes: on positions[position], or halfway between it and the next.
    struct UnitPlace {
        int position = 0;
        bool between = false;
        bool operator==(const UnitPlace&) const = default;
    };

    FieldHandlerTasksMenu() : FieldHandlerWF(SceneMode::Menu) {}

    // The base start, the menu's events, the world (GlobalData "world-name" when set), its
    // background and colour; the unit buttons follow once the task structure is read.
    void Start() override;
    void Bind(engine::FieldBinder& binder) override;

    // Lays out one hat button per unit of the world over the placeholder positions.
    // FrameworkException "Not enough positions for tasks!" with fewer positions than units.
    void CreateUnitStructure(WorldEnum world);
    // "Unit-click", "Back-to-main-screen", "Robot-click"; others go to the base.
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    // The places of unitCount buttons over positionCount positions, spread evenly: with
    // positions to spare, every so many buttons sit between two positions. No units, no
    // places; FrameworkException "Not enough positions for tasks!" with fewer positions.
    static std::vector<UnitPlace> PlaceUnits(int unitCount, int positionCount);
    // A hat index drawn from 0 to hatCount - 2, moved on by one (modulo hatCount) when it
    // equals the previous unit's, so neighbours never share a hat. hatCount must be positive;
    // with a single hat every unit gets it.
    static int PickHat(std::optional<int> previous, int hatCount);

    WorldEnum World() const { return _worldEnum; }
    engine::Color WorldColor() const { return _worldColor; }

private:
    engine::Routine CreateUnitsWhenStructureIsRead();
    bool IsStructureRead() const;

    WorldEnum _worldEnum = WorldEnum::World4;
    engine::ObjectRef<GameObjectHandler> _unitsHolder;
    engine::ObjectRef<GameObjectHandler> _backgroundHolder;
    engine::ObjectRef<SpriteHandler> _buttonHomeSpriteHandler;
    engine::Color _worldColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace zefo
