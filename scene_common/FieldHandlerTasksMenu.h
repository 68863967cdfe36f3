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
#include "engine/core/Vector2.h"
#include "framework/GameObjectHandler.h"
#include "framework/SpriteHandler.h"
#include "framework/WorldEnum.h"
#include "scene_common/FieldHandlerWF.h"
#include "scene_common/PathsW4.h"

namespace zefo {

class TasksSetHandler;

// The root of the tasks menu: the units of the chosen world as hat buttons laid out over the
// placeholder positions (the children of the units holder, in child order), the world's
// background, the home button in the world colour, and Zefo, who hides when tapped. More units
// than positions go on several pages of positions; the child turns the pages with the arrow
// buttons, the page dots, a horizontal swipe or the arrow keys.
//
// Template fields: those of FieldHandlerWF and "unitsHolder", "backgroundHolder",
// "buttonHomeSpriteHandler", "pagePrevious" and "pageNext" (the arrow buttons' sprites, tinted
// in the world colour; they raise "Previous-page" and "Next-page"), "pageDots" (where the dots of
// the pages go, centred).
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
        // One page's dot, a button raising "Page-dot-click" with the page's index.
        static inline const std::string PAGE_DOT =
            PathsW4::JoinPath({scene, "Prefabs", "TasksSet", "PageDot"});
    };

    static constexpr std::string_view MAIN_SCREEN_SCENE = "MainScreen";
    // Red 255, green 102, blue 95.
    static constexpr engine::Color WORLD4_COLOR{1.0f, 0.4f, 0.37254903f, 1.0f};
    // World units between the centres of two page dots.
    static constexpr float PAGE_DOT_SPACING = 0.9f;
    // The shown page's dot is this much larger than the others.
    static constexpr float CURRENT_PAGE_DOT_SCALE = 1.35f;
    // A press that ends this far (world units) to the side of where it began, and mostly
    // sideways, turns the page instead of tapping what is under it.
    static constexpr float SWIPE_DISTANCE = 1.2f;

    // Where one unit button goes: on page `page`, on positions[position], or halfway between
    // it and the next.
    struct UnitPlace {
        int position = 0;
        bool between = false;
        int page = 0;
        bool operator==(const UnitPlace&) const = default;
    };

    FieldHandlerTasksMenu() : FieldHandlerWF(SceneMode::Menu) {}

    // The base start, the menu's events, the world (GlobalData "world-name" when set), its
    // background and colour; the unit buttons follow once the task structure is read.
    void Start() override;
    void Bind(engine::FieldBinder& binder) override;
    // Swipes and the arrow keys turn the page.
    void Update() override;

    // Lays out one hat button per unit of the world over the placeholder positions, page by
    // page, and shows the first page. FrameworkException "Not enough positions for tasks!"
    // when there are units and no position at all.
    void CreateUnitStructure(WorldEnum world);
    // Shows the buttons of that page (clamped to the pages there are), the arrows that lead
    // to another page and the dot of the page.
    void ShowPage(int page);
    // "Unit-click", "Back-to-main-screen", "Robot-click", "Next-page", "Previous-page" and
    // "Page-dot-click" (the page's index); others go to the base. A tap that ends a swipe
    // only turns the page.
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    // The pages unitCount buttons need with positionCount positions on each: 1 for up to
    // positionCount units (and for none). FrameworkException "Not enough positions for
    // tasks!" for units without positions.
    static int PageCountFor(int unitCount, int positionCount);
    // The places of unitCount buttons: the units are shared out over the pages in order, as
    // evenly as can be (earlier pages take one more), and on each page spread evenly over the
    // positions: with positions to spare, every so many buttons sit between two positions.
    // No units, no places; FrameworkException "Not enough positions for tasks!" for units
    // without positions.
    static std::vector<UnitPlace> PlaceUnits(int unitCount, int positionCount);
    // A hat index drawn from 0 to hatCount - 2, moved on by one (modulo hatCount) when it
    // equals the previous unit's, so neighbours never share a hat. hatCount must be positive;
    // with a single hat every unit gets it.
    static int PickHat(std::optional<int> previous, int hatCount);

    WorldEnum World() const { return _worldEnum; }
    engine::Color WorldColor() const { return _worldColor; }
    int Page() const { return _page; }
    int PageCount() const { return _pageCount; }
    // The page each unit button is on, by button.
    int PageOf(const TasksSetHandler& unit) const;

private:
    struct UnitButton {
        engine::ObjectRef<TasksSetHandler> button;
        int page = 0;
    };

    engine::Routine CreateUnitsWhenStructureIsRead();
    bool IsStructureRead() const;
    void CreatePageDots();
    // -1 or +1 when the press now ending is a swipe to the previous or next page, else 0.
    int SwipeDirection() const;

    WorldEnum _worldEnum = WorldEnum::World4;
    engine::ObjectRef<GameObjectHandler> _unitsHolder;
    engine::ObjectRef<GameObjectHandler> _backgroundHolder;
    engine::ObjectRef<SpriteHandler> _buttonHomeSpriteHandler;
    engine::ObjectRef<SpriteHandler> _pagePrevious;
    engine::ObjectRef<SpriteHandler> _pageNext;
    engine::ObjectRef<GameObjectHandler> _pageDots;
    engine::Color _worldColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<UnitButton> _units;
    std::vector<engine::ObjectRef<GameObjectHandler>> _dots;
    int _page = 0;
    int _pageCount = 1;
    // Where the pointer went down last (world), for telling swipes from taps.
    std::optional<engine::Vector2> _pressAt;
};

}  // namespace zefo
