/*
 * Builds the unit menu of a world and turns its pages. Start settles the world, its background and
 * colour, then a routine waits for the task structure and calls CreateUnitStructure, which lays
 * out the buttons by PlaceUnits, fills in their progress and makes the page dots. ShowPage decides
 * what is visible; the arrows, dots, keys and swipes all end there. Update and OnCommand both ask
 * SwipeDirection about the last press, so that a swipe over a unit button turns the page without
 * also opening the unit.
 */
#include "scene_common/FieldHandlerTasksMenu.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/EventButtonHandler.h"
#include "framework/FrameworkException.h"
#include "framework/GameEngine.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GameSounds.h"
#include "framework/GlobalData.h"
#include "framework/InputController.h"
#include "framework/NotProcessedEnumTypeException.h"
#include "framework/ObjectCommand.h"
#include "framework/SpriteManager.h"
#include "scene_common/DataFileNames.h"
#include "scene_common/FileManager.h"
#include "scene_common/MenuRandom.h"
#include "scene_common/ProgressStore.h"
#include "scene_common/TasksSetHandler.h"

namespace zefo {

namespace {

constexpr const char* UNIT_CLICK = "Unit-click";
constexpr const char* BACK_TO_MAIN_SCREEN = "Back-to-main-screen";
constexpr const char* ROBOT_CLICK = "Robot-click";
constexpr const char* HIDE_TRIGGER = "hide";
constexpr const char* NOT_ENOUGH_POSITIONS = "Not enough positions for tasks!";
constexpr const char* FIRST_TASK = "01";
constexpr const char* NEXT_PAGE = "Next-page";
constexpr const char* PREVIOUS_PAGE = "Previous-page";
constexpr const char* PAGE_DOT_CLICK = "Page-dot-click";
constexpr engine::Color OTHER_PAGE_DOT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

using UnitPlace = FieldHandlerTasksMenu::UnitPlace;

// unitCount buttons (at most positionCount) spread evenly over one page's positions.
std::vector<UnitPlace> PlaceOnOnePage(int unitCount, int positionCount, int page) {
    std::vector<UnitPlace> places;
    if (unitCount <= 0) {
        return places;
    }
    // Each button takes step positions, and the rest left over are used up by buttons that sit
    // between two. For 3 buttons on 5 positions, step is 1, rest 2 and every 1, so the places are
    // between 0 and 1, between 2 and 3, then 4.
    const int step = positionCount / unitCount;
    const int rest = positionCount % unitCount;
    const int every = rest > 0 ? unitCount / rest : 0;
    int c = 0;
    int inBetween = 0;
    for (int i = 0; i < unitCount; ++i) {
        UnitPlace place{c, false, page};
        // The cap on inBetween matters because every is rounded down: 5 buttons on 7 positions
        // give rest 2 and every 2, and i = 0, 2 and 4 would make three. The last test keeps
        // position c + 1 in range, which CreateUnitStructure reads for the midpoint.
        if (rest > 0 && i % every == 0 && inBetween < rest && c + 1 < positionCount) {
            place.between = true;
            ++inBetween;
            // The last step buttons do not use up an extra position: 2 buttons on 5 positions go
            // between 0 and 1 and then at 2, not at 3.
            if (i < unitCount - step) {
                ++c;
            }
        }
        places.push_back(place);
        c += step;
    }
    return places;
}

// A null handler is skipped, so the result of a reference's Get() can be passed straight in, and a
// state that already holds is not set again.
void SetActive(GameObjectHandler* handler, bool active) {
    if (handler != nullptr && handler->gameObject()->activeSelf() != active) {
        handler->gameObject()->SetActive(active);
    }
}

// The progress keys of a unit's tasks as the task structure lists them; plain names only.
std::vector<std::string> UnitTaskKeys(WorldEnum world, const std::string& unit) {
    // A world or unit that is absent from the structure, or has the wrong shape there, gives an
    // empty list, and its button then gets a total of 0 tasks.
    std::vector<std::string> keys;
    const auto worldName = FileManager::WORLD_DICT_NAMES.find(world);
    if (worldName == FileManager::WORLD_DICT_NAMES.end()) {
        return keys;
    }
    const ConfigDict& structure = FileManager::INSTANCE().TasksStructure();
    const auto worldEntry = structure.find(worldName->second);
    if (worldEntry == structure.end() || !worldEntry->is_object()) {
        return keys;
    }
    const auto unitEntry = worldEntry->find(unit);
    if (unitEntry == worldEntry->end() || !unitEntry->is_array()) {
        return keys;
    }
    for (const ConfigDict& name : *unitEntry) {
        // Names skipped here are missing from the total as well, since the caller takes the size
        // of this list as the unit's task count.
        if (name.is_string() && DataFileNames::IsPlainName(name.get_ref<const std::string&>())) {
            keys.push_back(
                ProgressStore::KeyOf(worldName->second + "/" + unit, name.get<std::string>()));
        }
    }
    return keys;
}

}  // namespace

void FieldHandlerTasksMenu::Start() {
    FieldHandlerWF::Start();
    EventManager& events = GameEngine::INSTANCE().EventManager();
    for (const char* name :
         {UNIT_CLICK, BACK_TO_MAIN_SCREEN, ROBOT_CLICK, NEXT_PAGE, PREVIOUS_PAGE, PAGE_DOT_CLICK}) {
        events.RegisterEventCommandListener(name, *this);
    }
    const auto world =
        GlobalData::INSTANCE().GetItemOrDefault<WorldEnum>("world-name", WorldEnum::NoneDefinied);
    // Without a stored choice the member's default, World4, stands, so the scene can also be
    // started on its own.
    if (world != WorldEnum::NoneDefinied) {
        _worldEnum = world;
    }
    switch (_worldEnum) {
        case WorldEnum::World4: {
            GameObjectHandler* background =
                GameObjectHandlerHelper::CreateAndGetFromPrefab(LocalPaths::BACKGROUND_W4, {});
            background->SetParent(_backgroundHolder.Get(), true);
            _worldColor = WORLD4_COLOR;
            if (SpriteHandler* home = _buttonHomeSpriteHandler.Get()) {
                home->AddColor(_worldColor);
            }
            // The arrows start hidden, so their sprite handlers are not set up yet.
            for (SpriteHandler* arrow : {_pagePrevious.Get(), _pageNext.Get()}) {
                auto* renderer = arrow != nullptr
                                     ? arrow->gameObject()->GetComponent<engine::SpriteRenderer>()
                                     : nullptr;
                if (renderer != nullptr) {
                    renderer->SetColor(_worldColor);
                }
            }
            break;
        }
        default:
            // Thrown before the routine starts, so no units are laid out for a world that has no
            // case here.
            throw NotProcessedEnumTypeException(EnumText<WorldEnum>::TYPE_NAME,
                                                ToString(_worldEnum));
    }
    StartRoutine(CreateUnitsWhenStructureIsRead());
}

void FieldHandlerTasksMenu::Bind(engine::FieldBinder& binder) {
    FieldHandlerWF::Bind(binder);
    binder.Field("unitsHolder", _unitsHolder);
    binder.Field("backgroundHolder", _backgroundHolder);
    binder.Field("buttonHomeSpriteHandler", _buttonHomeSpriteHandler);
    binder.Field("pagePrevious", _pagePrevious);
    binder.Field("pageNext", _pageNext);
    binder.Field("pageDots", _pageDots);
}

void FieldHandlerTasksMenu::Update() {
    FieldHandlerWF::Update();
    const engine::Input* input = engine::Input::Current();
    const InputController* controller = FindInputController();
    if (input == nullptr || (controller != nullptr && controller->IsFrozen())) {
        return;
    }
    if (input->GetMouseButtonDown(engine::MouseButton::Left)) {
        // When there is no pointer position the value becomes empty, and SwipeDirection then
        // reports no swipe.
        _pressAt = engine::PointerWorldPosition();
    }
    if (input->GetMouseButtonUp(engine::MouseButton::Left)) {
        if (const int direction = SwipeDirection(); direction != 0) {
            // ShowPage clamps, so stepping past the first or last page changes nothing.
            ShowPage(_page + direction);
        }
    }
    if (input->GetKeyDown(engine::Key::Left)) {
        ShowPage(_page - 1);
    } else if (input->GetKeyDown(engine::Key::Right)) {
        ShowPage(_page + 1);
    }
}

int FieldHandlerTasksMenu::SwipeDirection() const {
    const engine::Input* input = engine::Input::Current();
    // A press that began in this very frame has not moved yet, whatever is left from the last.
    if (_pageCount < 2 || !_pressAt || input == nullptr ||
        input->GetMouseButtonDown(engine::MouseButton::Left)) {
        return 0;
    }
    const std::optional<engine::Vector2> now = engine::PointerWorldPosition();
    if (!now) {
        return 0;
    }
    const float dx = now->x - _pressAt->x;
    const float dy = now->y - _pressAt->y;
    // A press that moved by dx -1.5 and dy 0.5 passes both tests and returns 1; with dy 0.8 it
    // fails the second, 1.5 being less than 1.6, and counts as a tap.
    if (std::abs(dx) < SWIPE_DISTANCE || std::abs(dx) < 2.0f * std::abs(dy)) {
        return 0;
    }
    // The content follows the finger: a swipe to the left brings the next page.
    return dx < 0.0f ? 1 : -1;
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
        for (std::size_t i = 0; i < holderTransform->childCount(); ++i) {
            // Children without a GameObjectHandler are left out, so place.position counts only
            // those that have one.
            if (auto* position =
                    holderTransform->GetChild(i)->gameObject()->GetComponent<GameObjectHandler>()) {
                positions.push_back(position);
            }
        }
    }
    // Worked out before anything is destroyed: when PlaceUnits throws for want of positions, the
    // previous layout is still there.
    const std::vector<UnitPlace> places =
        PlaceUnits(static_cast<int>(units.size()), static_cast<int>(positions.size()));

    // Laid out again: the buttons and dots of before go.
    for (const UnitButton& unit : _units) {
        if (TasksSetHandler* button = unit.button.Get()) {
            engine::Destroy(button->gameObject());
        }
    }
    _units.clear();
    ProgressStore progress(ProgressStore::DefaultFile());
    std::string progressError;
    // A failed load is logged and the menu is still built, as progress is used here only for the
    // counts on the buttons.
    if (!progress.Load(progressError)) {
        engine::Log::Error(progressError);
    }
    std::optional<int> previousHat;
    for (std::size_t i = 0; i < units.size(); ++i) {
        auto* button = GameObjectHandlerHelper::CreateAndGetFromPrefab<TasksSetHandler>(
            LocalPaths::TASKS_SET, {});
        const int hat = PickHat(previousHat, static_cast<int>(hats.size()));
        previousHat = hat;
        // PlaceUnits returns exactly one place per unit, in page order, so i is valid in both
        // lists.
        const UnitPlace place = places[i];
        GameObjectHandler* anchor = positions[static_cast<std::size_t>(place.position)];
        button->Initialize(anchor, hats[static_cast<std::size_t>(hat)], units[i], _worldColor, hat);
        const std::vector<std::string> tasks = UnitTaskKeys(world, units[i]);
        button->SetDoneCount(progress.DoneCount(tasks), static_cast<int>(tasks.size()));
        if (place.between) {
            const engine::Vector3 next =
                positions[static_cast<std::size_t>(place.position) + 1]->Position();
            const engine::Vector3 here = anchor->Position();
            button->SetPosition({(here.x + next.x) / 2.0f, (here.y + next.y) / 2.0f, 0.0f});
        } else {
            button->SetPosition(anchor->Position());
        }
        _units.push_back(UnitButton{button, place.page});
    }
    _pageCount = PageCountFor(static_cast<int>(units.size()), static_cast<int>(positions.size()));
    CreatePageDots();
    // No page has index -1, so ShowPage(0) cannot return early and sets up the new buttons, arrows
    // and dots; the dots must exist by then.
    _page = -1;
    ShowPage(0);
}

void FieldHandlerTasksMenu::CreatePageDots() {
    for (const auto& dot : _dots) {
        if (GameObjectHandler* handler = dot.Get()) {
            engine::Destroy(handler->gameObject());
        }
    }
    _dots.clear();
    GameObjectHandler* holder = _pageDots.Get();
    if (holder == nullptr || _pageCount < 2) {
        return;
    }
    // Centres the row on the holder: 3 pages put the dots at -0.9, 0 and 0.9, and 2 pages at -0.45
    // and 0.45.
    const float first = -PAGE_DOT_SPACING * static_cast<float>(_pageCount - 1) / 2.0f;
    for (int page = 0; page < _pageCount; ++page) {
        GameObjectHandler* dot =
            GameObjectHandlerHelper::CreateAndGetFromPrefab(LocalPaths::PAGE_DOT, {});
        dot->SetParent(holder, false);
        dot->SetLocalPosition({first + PAGE_DOT_SPACING * static_cast<float>(page), 0.0f, 0.0f});
        dot->gameObject()->SetName("Dot" + std::to_string(page));
        if (auto* button = dot->gameObject()->GetComponentInChildren<EventButtonHandler>()) {
            // The index travels as text and comes back to OnCommand with "Page-dot-click", where
            // it is parsed again.
            button->SetEventCommand(std::to_string(page));
        }
        _dots.emplace_back(dot);
    }
}

void FieldHandlerTasksMenu::ShowPage(int page) {
    // With 3 pages a request for page 5 becomes 2 and one for -1 becomes 0. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp requires.
    page = std::clamp(page, 0, std::max(_pageCount - 1, 0));
    if (page == _page) {
        return;
    }
    _page = page;
    for (const UnitButton& unit : _units) {
        SetActive(unit.button.Get(), unit.page == _page);
    }
    SetActive(_pagePrevious.Get(), _page > 0);
    SetActive(_pageNext.Get(), _page + 1 < _pageCount);
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        GameObjectHandler* dot = _dots[i].Get();
        if (dot == nullptr) {
            continue;
        }
        const bool current = static_cast<int>(i) == _page;
        if (auto* renderer = dot->gameObject()->GetComponentInChildren<engine::SpriteRenderer>()) {
            renderer->SetColor(current ? _worldColor : OTHER_PAGE_DOT_COLOR);
        }
        // The dot's own scale; its icon child takes the pressed look.
        const float scale = current ? CURRENT_PAGE_DOT_SCALE : 1.0f;
        dot->transform()->SetLocalScale({scale, scale, 1.0f});
    }
}

int FieldHandlerTasksMenu::PageOf(const TasksSetHandler& unit) const {
    for (const UnitButton& entry : _units) {
        if (entry.button.Get() == &unit) {
            return entry.page;
        }
    }
    // No page: the button is not part of the current layout, for example because a new one has
    // replaced it.
    return -1;
}

int FieldHandlerTasksMenu::PageCountFor(int unitCount, int positionCount) {
    if (unitCount <= 0) {
        return 1;
    }
    if (positionCount <= 0) {
        throw FrameworkException(NOT_ENOUGH_POSITIONS);
    }
    // Rounds up: 11 units on 5 positions give (11 + 4) / 5 = 3 pages, while 10 units give 14 / 5 =
    // 2.
    return (unitCount + positionCount - 1) / positionCount;
}

std::vector<FieldHandlerTasksMenu::UnitPlace> FieldHandlerTasksMenu::PlaceUnits(int unitCount,
                                                                                int positionCount) {
    std::vector<UnitPlace> places;
    if (unitCount <= 0) {
        return places;
    }
    const int pages = PageCountFor(unitCount, positionCount);
    const int perPage = unitCount / pages;
    const int extra = unitCount % pages;
    for (int page = 0; page < pages; ++page) {
        // 11 units on 3 pages make perPage 3 and extra 2, so the pages hold 4, 4 and 3. As the
        // page count was rounded up, no page gets more than positionCount buttons, which
        // PlaceOnOnePage relies on.
        for (const UnitPlace& place :
             PlaceOnOnePage(perPage + (page < extra ? 1 : 0), positionCount, page)) {
            places.push_back(place);
        }
    }
    return places;
}

int FieldHandlerTasksMenu::PickHat(std::optional<int> previous, int hatCount) {
    if (hatCount <= 1) {
        return 0;
    }
    const int hat = MenuRandom::Range(0, hatCount - 2);
    // With 4 hats the draw is from 0 to 2: after hat 2 another 2 becomes 3, and after hat 3 no
    // draw can match. The last hat is reached only through this step.
    return previous && hat == *previous ? (*previous + 1) % hatCount : hat;
}

void FieldHandlerTasksMenu::OnCommand(const std::string& eventName, const std::string& eventCommand,
                                      const std::any& objectCommand) {
    const bool pageEvent =
        eventName == NEXT_PAGE || eventName == PREVIOUS_PAGE || eventName == PAGE_DOT_CLICK;
    // Without this test a swipe released on an arrow button could turn the page twice, once here
    // and once in Update. SwipeDirection neither changes _pressAt nor looks at _page, so a page
    // already turned by Update does not alter its answer.
    if ((eventName == UNIT_CLICK || pageEvent) && SwipeDirection() != 0) {
        // The press was a swipe that began and ended on the same button: Update turns the page.
        return;
    }
    if (pageEvent || eventName == UNIT_CLICK || eventName == BACK_TO_MAIN_SCREEN) {
        GameSounds::Play(SoundCue::MenuTap);
    }
    if (eventName == NEXT_PAGE) {
        ShowPage(_page + 1);
    } else if (eventName == PREVIOUS_PAGE) {
        ShowPage(_page - 1);
    } else if (eventName == PAGE_DOT_CLICK) {
        int page = 0;
        const auto [end, error] =
            std::from_chars(eventCommand.data(), eventCommand.data() + eventCommand.size(), page);
        // Both tests are needed: from_chars stops at the first character that is no digit without
        // reporting an error, so "2x" would otherwise count as page 2.
        if (error == std::errc() && end == eventCommand.data() + eventCommand.size()) {
            ShowPage(page);
        }
    } else if (eventName == UNIT_CLICK) {
        // The unit and its first task are set before the load, and the scene to load is named by
        // the world's text.
        FileManager::INSTANCE().SetTaskAndRefreshTasksNames(
            FileManager::WORLD_DICT_NAMES.at(_worldEnum) + "/" + eventCommand, FIRST_TASK);
        LoadSceneOrLog(ToString(_worldEnum));
    } else if (eventName == BACK_TO_MAIN_SCREEN) {
        LoadSceneOrLog(MAIN_SCREEN_SCENE);
    } else if (eventName == ROBOT_CLICK) {
        // A command object that is not a GameObjectHandler, or one without an animator, is
        // ignored.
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
