/*
 * Builds the menu of one world. Start settles the world, its background and its colour, then a
 * routine waits until FileManager has the task structure and creates the unit buttons.
 * CreateUnitStructure collects the holder's children as positions, lets PlaceUnits spread the
 * buttons over them and PickHat choose their sprites. A click on a unit returns through OnCommand,
 * which points FileManager at that unit's first task and then loads the world's scene.
 */
#include "scene_common/FieldHandlerTasksMenu.h"

#include <cstddef>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/FrameworkException.h"
#include "framework/GameEngine.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GlobalData.h"
#include "framework/NotProcessedEnumTypeException.h"
#include "framework/ObjectCommand.h"
#include "framework/SpriteManager.h"
#include "scene_common/FileManager.h"
#include "scene_common/MenuRandom.h"
#include "scene_common/TasksSetHandler.h"

namespace zefo {

namespace {

constexpr const char* UNIT_CLICK = "Unit-click";
constexpr const char* BACK_TO_MAIN_SCREEN = "Back-to-main-screen";
constexpr const char* ROBOT_CLICK = "Robot-click";
constexpr const char* HIDE_TRIGGER = "hide";
constexpr const char* NOT_ENOUGH_POSITIONS = "Not enough positions for tasks!";
constexpr const char* FIRST_TASK = "01";

}  // namespace

void FieldHandlerTasksMenu::Start() {
    FieldHandlerWF::Start();
    EventManager& events = GameEngine::INSTANCE().EventManager();
    for (const char* name : {UNIT_CLICK, BACK_TO_MAIN_SCREEN, ROBOT_CLICK}) {
        events.RegisterEventCommandListener(name, *this);
    }
    const auto world =
        GlobalData::INSTANCE().GetItemOrDefault<WorldEnum>("world-name", WorldEnum::NoneDefinied);
    // NoneDefinied stands for no stored choice; the field then keeps its default, World4, so the
    // menu also works when no screen came before it.
    if (world != WorldEnum::NoneDefinied) {
        _worldEnum = world;
    }
    // A new world needs its own case here, with background and colour, or the menu stops with the
    // exception below. It also needs an entry in FileManager::WORLD_DICT_NAMES, which OnCommand
    // reads with at().
    switch (_worldEnum) {
        case WorldEnum::World4: {
            GameObjectHandler* background =
                GameObjectHandlerHelper::CreateAndGetFromPrefab(LocalPaths::BACKGROUND_W4, {});
            background->SetParent(_backgroundHolder.Get(), true);
            _worldColor = WORLD4_COLOR;
            if (SpriteHandler* home = _buttonHomeSpriteHandler.Get()) {
                home->AddColor(_worldColor);
            }
            break;
        }
        default:
            throw NotProcessedEnumTypeException(EnumText<WorldEnum>::TYPE_NAME,
                                                ToString(_worldEnum));
    }
    // Started last, since the buttons are made from the world and colour settled above.
    StartRoutine(CreateUnitsWhenStructureIsRead());
}

void FieldHandlerTasksMenu::Bind(engine::FieldBinder& binder) {
    FieldHandlerWF::Bind(binder);
    binder.Field("unitsHolder", _unitsHolder);
    binder.Field("backgroundHolder", _backgroundHolder);
    binder.Field("buttonHomeSpriteHandler", _buttonHomeSpriteHandler);
}

engine::Routine FieldHandlerTasksMenu::CreateUnitsWhenStructureIsRead() {
    // Started as the first scene of a run, the menu comes up before the bootstrap has read
    // the task structure.
    co_await engine::WaitUntil{[this] { return IsStructureRead(); }};
    CreateUnitStructure(_worldEnum);
}

bool FieldHandlerTasksMenu::IsStructureRead() const {
    return FileManager::INSTANCE().IsInitialize();
}

void FieldHandlerTasksMenu::CreateUnitStructure(WorldEnum world) {
    const std::vector<engine::SpritePtr>& hats =
        SpriteManager::INSTANCE().GetOrLoadSprites(LocalPaths::TASKS_SET_SPRITE);
    const std::vector<std::string> units = FileManager::INSTANCE().GetUnitsNames(world);
    std::vector<GameObjectHandler*> positions;
    if (GameObjectHandler* holder = _unitsHolder.Get()) {
        engine::Transform* holderTransform = holder->transform();
        // Children without a GameObjectHandler are skipped, so an index into `positions` can
        // differ from the child index.
        for (std::size_t i = 0; i < holderTransform->childCount(); ++i) {
            if (auto* position =
                    holderTransform->GetChild(i)->gameObject()->GetComponent<GameObjectHandler>()) {
                positions.push_back(position);
            }
        }
    }
    // Throws for too few positions before the first button is created. Otherwise it returns one
    // place per unit, which keeps places[i] below in range.
    const std::vector<UnitPlace> places =
        PlaceUnits(static_cast<int>(units.size()), static_cast<int>(positions.size()));

    // Empty for the first unit, which has no neighbour to differ from.
    std::optional<int> previousHat;
    for (std::size_t i = 0; i < units.size(); ++i) {
        auto* button = GameObjectHandlerHelper::CreateAndGetFromPrefab<TasksSetHandler>(
            LocalPaths::TASKS_SET, {});
        const int hat = PickHat(previousHat, static_cast<int>(hats.size()));
        previousHat = hat;
        const UnitPlace place = places[i];
        GameObjectHandler* anchor = positions[static_cast<std::size_t>(place.position)];
        button->Initialize(anchor, hats[static_cast<std::size_t>(hat)], units[i], _worldColor, hat);
        if (place.between) {
            // The next position exists: PlaceUnits sets `between` only where position + 1 is still
            // below the position count.
            const engine::Vector3 next =
                positions[static_cast<std::size_t>(place.position) + 1]->Position();
            const engine::Vector3 here = anchor->Position();
            // The midpoint in x and y, with depth set to 0: (2, 1) and (4, 1) give (3, 1, 0).
            // Either position is set after Initialize, so it is the one that stands.
            button->SetPosition({(here.x + next.x) / 2.0f, (here.y + next.y) / 2.0f, 0.0f});
        } else {
            button->SetPosition(anchor->Position());
        }
    }
}

std::vector<FieldHandlerTasksMenu::UnitPlace> FieldHandlerTasksMenu::PlaceUnits(int unitCount,
                                                                                int positionCount) {
    if (positionCount < unitCount) {
        throw FrameworkException(NOT_ENOUGH_POSITIONS);
    }
    std::vector<UnitPlace> places;
    if (unitCount <= 0) {
        return places;
    }
    // Each button moves on by `step`, and `rest` positions are left over. For 4 units on 6
    // positions, step is 1, rest 2 and every 2: the buttons go between 0 and 1, on 2, between 3
    // and 4, and on 5.
    const int step = positionCount / unitCount;
    const int rest = positionCount % unitCount;
    // `rest` is smaller than unitCount, so this is at least 1 whenever rest is positive. The 0 is
    // not used as a divisor, because the loop tests rest first.
    const int every = rest > 0 ? unitCount / rest : 0;
    int c = 0;
    int inBetween = 0;
    for (int i = 0; i < unitCount; ++i) {
        UnitPlace place{c, false};
        // The cap on inBetween matters when the division is uneven: 5 units on 7 positions give
        // every = 2, which matches i = 0, 2 and 4, though only 2 positions are spare.
        if (rest > 0 && i % every == 0 && inBetween < rest && c + 1 < positionCount) {
            place.between = true;
            ++inBetween;
            // The extra step jumps over the second position of the pair. The last `step` buttons
            // go without it: 2 units on 5 positions stand between 0 and 1, and on 2. In total c
            // grows by at most `rest` beyond the regular steps, so it stays a valid index for each
            // button.
            if (i < unitCount - step) {
                ++c;
            }
        }
        places.push_back(place);
        c += step;
    }
    return places;
}

int FieldHandlerTasksMenu::PickHat(std::optional<int> previous, int hatCount) {
    if (hatCount <= 1) {
        return 0;
    }
    // The last hat is left out of the draw and comes up only by moving on from the one before it.
    // With 4 hats, a draw of 2 after a 2 becomes 3; with 2 hats the draw is 0, so the units
    // alternate 0, 1, 0, 1.
    const int hat = MenuRandom::Range(0, hatCount - 2);
    return previous && hat == *previous ? (*previous + 1) % hatCount : hat;
}

void FieldHandlerTasksMenu::OnCommand(const std::string& eventName, const std::string& eventCommand,
                                      const std::any& objectCommand) {
    if (eventName == UNIT_CLICK) {
        // The task is chosen before the scene is loaded, as the world scene takes its header from
        // FileManager. eventCommand is the unit's name and becomes the last part of the path.
        FileManager::INSTANCE().SetTaskAndRefreshTasksNames(
            FileManager::WORLD_DICT_NAMES.at(_worldEnum) + "/" + eventCommand, FIRST_TASK);
        // The enum's text doubles as the scene name, so the two have to match.
        LoadSceneOrLog(ToString(_worldEnum));
    } else if (eventName == BACK_TO_MAIN_SCREEN) {
        LoadSceneOrLog(MAIN_SCREEN_SCENE);
    } else if (eventName == ROBOT_CLICK) {
        // A command without a robot, or a robot without an animator, is ignored.
        if (GameObjectHandler* robot = ObjectPointerAs<GameObjectHandler>(objectCommand)) {
            if (auto* animator = robot->gameObject()->GetComponent<engine::Animator>()) {
                animator->SetTrigger(HIDE_TRIGGER);
            }
        }
    } else {
        FieldHandlerWF::OnCommand(eventName, eventCommand, objectCommand);
    }
}

}  // namespace zefo
