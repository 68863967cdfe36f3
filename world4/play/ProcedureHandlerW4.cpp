/*
 * Keeps a panel's program as records in _slots and lets a window of live containers mirror only
 * the places in view. AddCommand asks SlotForNextCommand for a place, writes the record, updates
 * the live container if there is one, and scrolls. Scrolling moves the holder, then
 * BindShownContainers hands containers from places that left the view to places that entered it. A
 * container that stays in view is not redrawn, so code that changes _slots must change its
 * container too. The run highlight is also kept as data, as a place index that outlives the
 * container showing it.
 */
#include "world4/play/ProcedureHandlerW4.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderResources.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/GameObjectHandlerHelper.h"
#include "scene_common/PathsW4.h"
#include "world4/task/ProcedureRecord.h"
#include "world4/task/TaskFileValues.h"

namespace zefo {

namespace {

// Actions that share a container when repeated. Procedure is missing because equal actions are not
// enough there: SlotForNextCommand also compares the called procedure.
bool Stacks(ActionEnum action) {
    return action == ActionEnum::Forward || action == ActionEnum::Jump ||
           action == ActionEnum::RotateLeft || action == ActionEnum::RotateRight ||
           action == ActionEnum::RobotDrag;
}

// Not the exact opposite of Stacks: Procedure is in neither list. The run highlight uses this to
// move on even when the same action comes twice, since each of these commands has a container of
// its own.
bool NeverStacks(ActionEnum action) {
    return action == ActionEnum::Sticker || action == ActionEnum::SetPenWidth ||
           action == ActionEnum::SetPenColor || action == ActionEnum::SetStamp ||
           action == ActionEnum::SetFill;
}

// Null is accepted because some template fields, such as "moreAboveSign" and "undoMark", are
// optional.
void SetActive(GameObjectHandler* handler, bool active) {
    if (handler != nullptr) {
        handler->gameObject()->SetActive(active);
    }
}

bool IsActive(const GameObjectHandler* handler) {
    return handler != nullptr && handler->gameObject()->activeSelf();
}

// A hidden part keeps its old layer, so a part shown later must be given its layer then.
void SetSpritesLayer(const GameObjectHandler* handler, const std::string& sortingLayer) {
    if (!IsActive(handler)) {
        return;
    }
    for (engine::SpriteRenderer* sprite :
         handler->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->SetSortingLayerName(sortingLayer);
    }
}

}  // namespace

void ProcedureHandlerW4::Initialize(const ConfigDict& givenDict) {
    // The panel shows the program's order: no empty container between two commands.
    const ConfigDict initDict = ProcedureRecord::WithoutGaps(givenDict);
    // Read whole first: a bad record leaves the panel as it was.
    const ProcedureRecord record = ProcedureRecord::Read(initDict);
    // What a previous record built goes first, its scroll undone with the sizes it had.
    DestroyAllCommandsContainers();

    // A record without a name leaves the name bound from the template in place.
    if (record.procedureName) {
        _procedureName = record.procedureName;
        const auto index = static_cast<std::size_t>(*record.procedureName);
        // The sprite lists start at Proc1, so procedure value 2 takes entry 1 and needs a list of
        // at least two. A shorter list leaves the template's sprite.
        if (*record.procedureName != ProcedureNameEnum::Main &&
            index <= _captionTextSprites.size()) {
            if (SpriteHandler* caption = _captionText.Get()) {
                caption->SetSprite(
                    engine::RenderResources::Get().Resolve(_captionTextSprites[index - 1]), false);
            }
        }
        if (*record.procedureName != ProcedureNameEnum::Main &&
            index <= _backgroundSprites.size()) {
            if (SpriteHandler* background = _background.Get()) {
                background->SetSprite(
                    engine::RenderResources::Get().Resolve(_backgroundSprites[index - 1]), false);
            }
        }
    }
    // Set before any place is made or scrolled to, since the window and the scroll limit are
    // computed from it.
    _maxShownContainers = record.maxShownContainers;
    _containersCount = record.containersCount;
    SetActive(_bottomGradient.Get(), _containersCount == UNLIMITED);

    if (record.containers) {
        for (const ProcedureRecord::Container& commands : *record.containers) {
            _slots.push_back(PanelSlot{commands, LAYER_PANELS});
        }
        // Every place a limited panel has is shown, the empty ones too, and an unlimited one
        // ends in a spare: a record may list fewer containers, and the child's commands must
        // still find a place.
        const bool spareMissing =
            _containersCount == UNLIMITED && (_slots.empty() || !_slots.back().commands.empty());
        if (spareMissing) {
            AppendSlot();
        }
        // With UNLIMITED (-1) this loop does not run. A limit of 5 with 2 recorded containers gets
        // 3 empty places.
        while (SlotsCount() < _containersCount) {
            AppendSlot();
        }
        ScrollToNewest();
    } else {
        SetContainersCount(UNLIMITED);
    }

    _isAvailable = record.isAvailable;
    _isShown = record.isShown;
    gameObject()->SetActive(_isShown);
    SetIsEditable(record.isEditable);

    // Comes after SetIsEditable so that the edit icon is settled from both flags. The layer is set
    // last because hidden parts are skipped, and by now the parts have been shown or hidden.
    SetIsSelected(false);
    SetSortingLayer(LAYER_PANELS);
}

// Built from _slots, so places out of view are saved as well. Empty places are passed on too;
// Initialize closes any gaps when the record is read back. The number of shown containers is not
// copied.
ConfigDict ProcedureHandlerW4::SaveStatus() {
    ProcedureRecord record;
    record.isAvailable = _isAvailable;
    record.isShown = _isShown;
    record.isEditable = _isEditable;
    record.procedureName = _procedureName;
    record.containersCount = _containersCount;
    record.containers.emplace();
    for (const PanelSlot& slot : _slots) {
        record.containers->push_back(slot.commands);
    }
    return record.Write();
}

// References whose object is gone are left out, so a position in this list does not give the
// place; use SlotIndexOf for that.
std::vector<CommandsContainerHandlerW4*> ProcedureHandlerW4::ShownContainers() const {
    std::vector<CommandsContainerHandlerW4*> containers;
    for (const auto& reference : _shownContainers) {
        if (CommandsContainerHandlerW4* container = reference.Get()) {
            containers.push_back(container);
        }
    }
    return containers;
}

CommandsContainerHandlerW4* ProcedureHandlerW4::ShownContainer(std::int32_t index) const {
    // With _shownFrom 3, place 5 is entry 2. An index of -1 gives a negative offset and so null,
    // which lets callers pass LastOccupiedIndex or _selectedSlot unchecked.
    const std::int32_t offset = index - _shownFrom;
    if (offset < 0 || offset >= static_cast<std::int32_t>(_shownContainers.size())) {
        return nullptr;
    }
    return _shownContainers[static_cast<std::size_t>(offset)].Get();
}

std::int32_t ProcedureHandlerW4::SlotIndexOf(const CommandsContainerHandlerW4* container) const {
    // Without this check null would match a reference whose object is gone and return a real
    // place.
    if (container == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < _shownContainers.size(); ++i) {
        if (_shownContainers[i].Get() == container) {
            return _shownFrom + static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

const char* ProcedureHandlerW4::Highlight(std::int32_t index) const {
    // _selectedSlot is -1 when nothing is lit, so an index of -1 would pass the first test; the
    // range checks keep it from reaching _slots.
    if (index != _selectedSlot || index < 0 || index >= SlotsCount() ||
        _slots[static_cast<std::size_t>(index)].commands.empty()) {
        return "none";
    }
    return _selectedIncorrect ? "incorrect" : "select";
}

std::int32_t ProcedureHandlerW4::LastOccupiedIndex() const {
    for (std::int32_t k = SlotsCount() - 1; k >= 0; --k) {
        if (!_slots[static_cast<std::size_t>(k)].commands.empty()) {
            return k;
        }
    }
    return -1;
}

void ProcedureHandlerW4::AppendSlot() {
    _slots.push_back(PanelSlot{{}, LAYER_PANELS});
}

// Tries the last occupied place first, for stacking, then the empty one after it. This is more
// than a query: on an unlimited panel it may append the spare. Asking again before the command is
// placed returns the same place and adds no second spare, because that place is no longer the
// last.
std::int32_t ProcedureHandlerW4::SlotForNextCommand(ActionEnum action,
                                                    std::optional<ProcedureNameEnum> called) {
    // A procedure is kept across a reload as a task record, so it stays within what a record
    // may hold; the main program is never written down.
    const bool bounded = IsSubProcedure();
    const std::int32_t last = LastOccupiedIndex();
    if (last >= 0) {
        const PanelSlot& slot = _slots[static_cast<std::size_t>(last)];
        const CommandRecord& top = slot.commands.back();
        // A sub-procedure's full container takes no more, so the next equal command opens a new
        // container instead of stacking.
        const bool roomOnTop =
            !bounded || slot.commands.size() < ProcedureRecord::MAX_COMMANDS_IN_CONTAINER;
        if (roomOnTop && Stacks(action) && top.actionType == action) {
            return last;
        }
        // Two calls share a container only when they call the same procedure: Proc1 after Proc1
        // stacks, Proc2 after Proc1 does not.
        if (roomOnTop && action == ActionEnum::Procedure &&
            top.actionType == ActionEnum::Procedure && top.procedureName == called) {
            return last;
        }
    }
    std::int32_t found = -1;
    for (std::int32_t k = last + 1; k < SlotsCount(); ++k) {
        if (_slots[static_cast<std::size_t>(k)].commands.empty()) {
            found = k;
            break;
        }
    }
    const bool roomForSpare = !bounded || SlotsCount() < ProcedureRecord::MAX_CONTAINERS;
    // With 13 places and 12 occupied, place 12 is found and is the last, so a 14th is appended. A
    // sub-procedure at MAX_CONTAINERS still fills its last place but gets no spare; after that
    // only stacking can succeed.
    if (_containersCount == UNLIMITED && found >= 0 && found == SlotsCount() - 1 && roomForSpare) {
        CreateNewContainer();
    }
    return found;
}

// On true the panel has taken over the icon, either into a container or by destroying it. On false
// nothing was recorded and the caller still has it.
bool ProcedureHandlerW4::AddCommand(CommandHandlerW4* command) {
    if (command == nullptr) {
        return false;
    }
    const std::int32_t index = SlotForNextCommand(command->ActionType(), command->ProcedureName());
    if (index < 0) {
        return false;
    }
    // Taken only after SlotForNextCommand, which may append to _slots and move its elements.
    // Nothing below appends while the reference is in use.
    PanelSlot& slot = _slots[static_cast<std::size_t>(index)];
    slot.commands.push_back(command->Record());
    // Stored with the place, not just set on the container, so a container bound to it later
    // appears in the same layer.
    slot.sortingLayer = IsSubProcedure() ? LAYER_DRAG : LAYER_PANELS;
    if (index == _selectedSlot) {
        // The icon that was lit lies under the new one now.
        _selectedSlot = -1;
    }
    // Looked up before the scroll. A container bound during the scroll is filled from the records,
    // which already hold this command, so adding the icon to it as well would show the command
    // twice.
    CommandsContainerHandlerW4* container = ShownContainer(index);
    if (container != nullptr) {
        container->AddCommand(command);
        container->SetSortingLayer(slot.sortingLayer);
    }
    ScrollToNewest();
    if (container == nullptr) {
        // The place came into view with the scroll, and its container made its own icon.
        command->gameObject()->SetActive(false);
        engine::Destroy(command->gameObject());
    }
    return true;
}

// Records nothing, but may append the spare. An AddCommand of the same command right after it
// picks the same place.
CommandsContainerHandlerW4* ProcedureHandlerW4::GetContainerForNextCommandOrNull(
    const CommandHandlerW4* command) {
    if (command == nullptr) {
        return nullptr;
    }
    const std::int32_t index = SlotForNextCommand(command->ActionType(), command->ProcedureName());
    if (index < 0) {
        return nullptr;
    }
    BindShownContainers();
    return ShownContainer(index);
}

CommandsContainerHandlerW4* ProcedureHandlerW4::GetLastOccupiedContainer() const {
    return ShownContainer(LastOccupiedIndex());
}

CommandHandlerW4* ProcedureHandlerW4::GetLastCommandOrNull() const {
    const CommandsContainerHandlerW4* container = GetLastOccupiedContainer();
    return container != nullptr ? container->GetLastCommandOrNull() : nullptr;
}

// The pointer leads into _slots and must not be kept across a change to the program. Unlike the
// icon, the record is found whether or not its place is in view.
const CommandRecord* ProcedureHandlerW4::LastCommandRecord() const {
    const std::int32_t last = LastOccupiedIndex();
    return last >= 0 ? &_slots[static_cast<std::size_t>(last)].commands.back() : nullptr;
}

CommandsContainerHandlerW4* ProcedureHandlerW4::LastContainer() const {
    return ShownContainer(SlotsCount() - 1);
}

// Commands are added after the last occupied place and removed from it, so no gaps arise and this
// count minus one is the last occupied index. The run highlight relies on that.
std::int32_t ProcedureHandlerW4::OccupiedContainersCount() const {
    std::int32_t count = 0;
    for (const PanelSlot& slot : _slots) {
        count += slot.commands.empty() ? 0 : 1;
    }
    return count;
}

// Counts inside the stacks: three Forwards in one container and a Jump in the next are 4 commands
// in 2 occupied containers.
std::int32_t ProcedureHandlerW4::CommandsCount() const {
    std::int32_t count = 0;
    for (const PanelSlot& slot : _slots) {
        count += static_cast<std::int32_t>(slot.commands.size());
    }
    return count;
}

std::int32_t ProcedureHandlerW4::CountOf(ActionEnum action) const {
    std::int32_t count = 0;
    for (const PanelSlot& slot : _slots) {
        for (const CommandRecord& command : slot.commands) {
            count += command.actionType == action ? 1 : 0;
        }
    }
    return count;
}

bool ProcedureHandlerW4::ContainCommandsContainer(
    const CommandsContainerHandlerW4* container) const {
    return SlotIndexOf(container) >= 0;
}

bool ProcedureHandlerW4::ContainsProcedure(const ProcedureHandlerW4& proc) const {
    // Without a name there is nothing to look for; comparing anyway would match a call record that
    // has no procedure set.
    if (!proc.ProcedureName()) {
        return false;
    }
    for (const PanelSlot& slot : _slots) {
        // The top command is enough, because SlotForNextCommand stacks a call only on a call of
        // the same procedure.
        if (!slot.commands.empty() && slot.commands.back().actionType == ActionEnum::Procedure &&
            slot.commands.back().procedureName == proc.ProcedureName()) {
            return true;
        }
    }
    return false;
}

void ProcedureHandlerW4::RemoveLastCommand() {
    const std::int32_t index = LastOccupiedIndex();
    if (index < 0) {
        return;
    }
    _slots[static_cast<std::size_t>(index)].commands.pop_back();
    // The highlight goes even if equal commands remain in the place, since the command it marked
    // is no longer on top.
    if (index == _selectedSlot) {
        _selectedSlot = -1;
    }
    if (CommandsContainerHandlerW4* container = ShownContainer(index)) {
        container->RemoveLastCommand();
    }
    const std::int32_t count = SlotsCount();
    // Keeps a single spare beyond one screenful. With 13 shown and 14 places, emptying place 12
    // leaves places 12 and 13 both empty, so 13 is dropped and 12 becomes the spare. If place 12
    // still holds part of a stack, nothing is dropped.
    if (_containersCount == UNLIMITED && count > _maxShownContainers &&
        _slots[static_cast<std::size_t>(count - 2)].commands.empty()) {
        DropLastContainer(DESTROY_DELAY);
    }
    ScrollToNewest();
}

void ProcedureHandlerW4::RemoveAllCommands() {
    for (PanelSlot& slot : _slots) {
        slot.commands.clear();
    }
    _selectedSlot = -1;
    for (CommandsContainerHandlerW4* container : ShownContainers()) {
        container->RemoveAllCommands();
    }
    // An unlimited panel shrinks back to one screenful; a limited one keeps all its places, now
    // empty.
    if (_containersCount == UNLIMITED) {
        while (SlotsCount() > _maxShownContainers) {
            DropLastContainer(DESTROY_DELAY);
        }
    }
    ScrollToNewest();
}

void ProcedureHandlerW4::DestroyAllCommandsContainers() {
    for (CommandsContainerHandlerW4* container : ShownContainers()) {
        container->gameObject()->SetActive(false);
        engine::Destroy(container->gameObject());
    }
    _shownContainers.clear();
    _shownFrom = 0;
    _slots.clear();
    _selectedSlot = -1;
    // Runs after the clearing, so the binding inside it finds no places and makes no containers.
    // It puts the holder back at rest and hides the signs of more above. The panel has no places
    // until the caller adds some.
    ScrollTo(0);
}

// The commands are lost along with the containers. UNLIMITED makes _maxShownContainers empty
// places to start with.
void ProcedureHandlerW4::SetContainersCount(std::int32_t count) {
    _containersCount = count;
    DestroyAllCommandsContainers();
    const std::int32_t made = count == UNLIMITED ? _maxShownContainers : count;
    for (std::int32_t i = 0; i < made; ++i) {
        AppendSlot();
    }
    ScrollToNewest();
}

// Does not scroll. With places 0 to 12 in view, a new place 13 lies below them, so the result is
// null until a scroll reaches it.
CommandsContainerHandlerW4* ProcedureHandlerW4::CreateNewContainer() {
    AppendSlot();
    UpdateTopGradient();
    if (IsSubProcedure()) {
        // The gradient may not have woken yet (it starts hidden): its renderer is set directly.
        if (SpriteHandler* gradient = _topGradient.Get()) {
            if (auto* renderer = gradient->gameObject()->GetComponent<engine::SpriteRenderer>()) {
                renderer->SetSortingLayerName(LAYER_DRAG);
            }
        }
    }
    BindShownContainers();
    return ShownContainer(SlotsCount() - 1);
}

void ProcedureHandlerW4::PlaceContainer(CommandsContainerHandlerW4* container, std::size_t index) {
    // Parented first, because the position that follows is relative to the holder.
    if (GameObjectHandler* holder = _commandsHolder.Get()) {
        container->SetParent(holder, true);
    }
    container->SetScale(COMMANDS_CONTAINER_SCALE);
    // Counted from the program's first place, not from the top of the view: place 3 lies at -1.65,
    // and a scroll by one raises the holder by 0.55. Containers therefore stay put under the
    // holder when the panel scrolls.
    container->transform()->SetLocalPosition(
        {0.0f, -DIST_TO_NEXT * static_cast<float>(index), 0.0f});
}

// Sets layer, commands and background afresh, because a reused container still carries those of
// its former place. The highlight is only ever turned on here; BindShownContainers turns it off
// before reuse.
void ProcedureHandlerW4::ShowSlot(CommandsContainerHandlerW4* container, std::int32_t index) {
    const PanelSlot& slot = _slots[static_cast<std::size_t>(index)];
    PlaceContainer(container, static_cast<std::size_t>(index));
    container->gameObject()->SetActive(true);
    container->SetSortingLayer(slot.sortingLayer);
    container->ShowRecords(slot.commands);
    container->SetVisibleCounter(true);
    if (_whiteBackgrounds) {
        container->SetBackgroundToWhite();
    }
    if (index == _selectedSlot) {
        container->SetSelect(true, _selectedIncorrect);
    }
}

// Keeps containers whose place is still in view, collects the rest in free, and fills the holes
// from free before creating new ones. Scrolling from 0 to 1 with 13 shown and 14 places keeps
// places 1 to 12 and moves the container of place 0 to place 13. Calling it again with nothing
// changed does nothing.
void ProcedureHandlerW4::BindShownContainers() {
    const std::int32_t from = _firstShownIndex;
    const std::int32_t to = std::min(SlotsCount(), _firstShownIndex + _maxShownContainers);
    // The view may start past the end after places were dropped; a negative size would turn into a
    // huge one.
    std::vector<engine::ObjectRef<CommandsContainerHandlerW4>> bound(
        static_cast<std::size_t>(std::max(0, to - from)));
    std::vector<CommandsContainerHandlerW4*> free;
    for (std::size_t i = 0; i < _shownContainers.size(); ++i) {
        CommandsContainerHandlerW4* container = _shownContainers[i].Get();
        if (container == nullptr) {
            continue;
        }
        const std::int32_t index = _shownFrom + static_cast<std::int32_t>(i);
        if (index >= from && index < to) {
            bound[static_cast<std::size_t>(index - from)] = container;
        } else {
            free.push_back(container);
        }
    }
    for (std::int32_t index = from; index < to; ++index) {
        auto& reference = bound[static_cast<std::size_t>(index - from)];
        if (reference.Get() != nullptr) {
            continue;
        }
        CommandsContainerHandlerW4* container = nullptr;
        if (!free.empty()) {
            container = free.back();
            free.pop_back();
            container->SetSelect(false, false);
        } else {
            container = GameObjectHandlerHelper::CreateAndGetFromPrefab<CommandsContainerHandlerW4>(
                PathsW4::Paths::COMMANDS_CONTAINER, std::nullopt);
        }
        ShowSlot(container, index);
        reference = container;
    }
    for (CommandsContainerHandlerW4* container : free) {
        container->gameObject()->SetActive(false);
        engine::Destroy(container->gameObject());
    }
    // These two must change together, since an entry's place is its position plus _shownFrom.
    _shownContainers = std::move(bound);
    _shownFrom = from;
}

// With 13 shown, 14 places and 13 occupied, focus is 13 and the view starts at 1, showing places 1
// to 13. With 20 places and 3 commands, focus is 3 and the negative start is raised to 0. An empty
// panel also goes to the top.
void ProcedureHandlerW4::ScrollToNewest() {
    const std::int32_t count = SlotsCount();
    // The newest command and the place after it (an unlimited panel's spare) are in view.
    const std::int32_t last = LastOccupiedIndex();
    const std::int32_t focus = last < 0 ? 0 : std::min(last + 1, count - 1);
    const std::int32_t bottom = std::max(0, count - _maxShownContainers);
    ScrollTo(std::clamp(focus + 1 - _maxShownContainers, 0, bottom));
}

// Takes the index as given, so the caller must keep it in range, as ScrollToNewest does with its
// clamp.
void ProcedureHandlerW4::ScrollTo(std::int32_t firstShownIndex) {
    if (GameObjectHandler* holder = _commandsHolder.Get()) {
        // Placed from its rest, not moved by steps: a long session of scrolls must not drift.
        engine::Vector3 at = holder->transform()->localPosition();
        at.y = holder->InitLocalPosition().y + DIST_TO_NEXT * static_cast<float>(firstShownIndex);
        holder->transform()->SetLocalPosition(at);
    }
    // Set before the two calls below, which both read it.
    _firstShownIndex = firstShownIndex;
    BindShownContainers();
    UpdateTopGradient();
}

void ProcedureHandlerW4::UpdateTopGradient() {
    const bool above = _firstShownIndex > 0;
    SetActive(_topGradient.Get(), above);
    SetActive(_moreAboveSign.Get(), above);
}

// Needs at least one place. It neither scrolls nor rebinds, so callers finish with ScrollToNewest.
void ProcedureHandlerW4::DropLastContainer(float delay) {
    const std::int32_t index = SlotsCount() - 1;
    const std::int32_t offset = index - _shownFrom;
    if (offset >= 0 && offset < static_cast<std::int32_t>(_shownContainers.size())) {
        if (CommandsContainerHandlerW4* container =
                _shownContainers[static_cast<std::size_t>(offset)].Get()) {
            // Out of the column at once: a scroll must not show it below the panel meanwhile.
            container->gameObject()->SetActive(false);
            engine::Destroy(container->gameObject(), delay);
        }
        // Takes the entry out of the window at once, so BindShownContainers cannot reuse a
        // container that is waiting to be destroyed.
        _shownContainers.resize(static_cast<std::size_t>(offset));
    }
    if (index == _selectedSlot) {
        _selectedSlot = -1;
    }
    _slots.pop_back();
}

// The index follows containers, not commands. Starting from -1 with no previous action, Forward,
// Forward, Jump in the main program lights places 0, 0 and 1, while two Stickers in a row take two
// places. Commands run inside a called procedure leave the light where it is unless
// parentFirstProcedure changes.
void ProcedureHandlerW4::CheckAndSelectNextCommand(const SetSelectStruct& selectStruct,
                                                   bool incorrect) {
    const bool parentChanged = selectStruct.parentFirstProcedure != _prevParentFirstProcedureName;
    const bool mainMovesOn =
        selectStruct.actualProcedure == ProcedureNameEnum::Main &&
        (!_prevAction || *_prevAction != selectStruct.actualAction || NeverStacks(*_prevAction));
    // Joined by "or" so that one command moves the light by one place even when both conditions
    // hold.
    if (parentChanged || mainMovesOn) {
        ++_actualSelectedContainerIndex;
    }
    if (_actualSelectedContainerIndex < 0) {
        _actualSelectedContainerIndex = 0;
    }
    // Overrides the counting above once, as the undo may have removed places. It stands after the
    // raise to 0 on purpose: an emptied program gives -1, and then nothing is lit.
    if (_firstCheckAfterUndo) {
        _actualSelectedContainerIndex = OccupiedContainersCount() - 1;
        _firstCheckAfterUndo = false;
    }
    if (CommandsContainerHandlerW4* held = ShownContainer(_selectedSlot)) {
        held->SetSelect(false, false);
    }
    _selectedSlot = -1;
    if (_actualSelectedContainerIndex >= 0 && _actualSelectedContainerIndex < SlotsCount()) {
        // Remembered even when the place is out of view; ShowSlot lights it when it scrolls in.
        _selectedSlot = _actualSelectedContainerIndex;
        _selectedIncorrect = incorrect;
        if (CommandsContainerHandlerW4* selected = ShownContainer(_selectedSlot)) {
            selected->SetSelect(true, incorrect);
        }
    }
    // Stored last, because the comparisons above need the values of the previous command.
    _prevParentFirstProcedureName = selectStruct.parentFirstProcedure;
    _prevAction = selectStruct.actualAction;
}

// Points at the last occupied place: with 3 occupied the index is 2, and the next command that
// moves on lights place 3.
void ProcedureHandlerW4::ResetCounterForSelectingExecutingCommand() {
    _actualSelectedContainerIndex = OccupiedContainersCount() - 1;
}

// Only the light goes out. The counting index and the previous action stay, so a later command
// continues from them.
void ProcedureHandlerW4::StopSelection() {
    for (CommandsContainerHandlerW4* container : ShownContainers()) {
        container->SetSelect(false, false);
    }
    _selectedSlot = -1;
}

void ProcedureHandlerW4::SetIsSelected(bool isSelected) {
    _isSelected = isSelected;
    // At -2 the panel lies in front of the catcher at -1, so taps on the panel do not end the
    // editing.
    SetPositionZ(isSelected ? SELECTED_DEPTH : 0.0f);
    SetCleanButtonActive(isSelected);
    // The edit icon and the clean button are not shown together. SetIsEditable applies the same
    // two flags, so the icon comes out right whichever of the two is called last.
    SetActive(_editIconButton.Get(), !isSelected && _isEditable);
}

void ProcedureHandlerW4::SetIsEditable(bool isEditable) {
    _isEditable = isEditable;
    SetActive(_editIconButton.Get(), isEditable && !_isSelected);
}

// Also overwrites the Drag layer that AddCommand gave to single places.
void ProcedureHandlerW4::SetSortingLayer(const std::string& sortingLayer) {
    if (engine::SortingGroup* group = _sortingGroup.Get()) {
        group->SetSortingLayerName(sortingLayer);
    }
    if (IsActive(_commandsHolder.Get())) {
        // Written to every place, so those out of view show the new layer once they scroll in.
        for (PanelSlot& slot : _slots) {
            slot.sortingLayer = sortingLayer;
        }
        for (CommandsContainerHandlerW4* container : ShownContainers()) {
            container->SetSortingLayer(sortingLayer);
        }
    }
    SetSpritesLayer(_backgroundHolder.Get(), sortingLayer);
    SetSpritesLayer(_editIconButton.Get(), sortingLayer);
    SetSpritesLayer(_bottomGradient.Get(), sortingLayer);
    SetSpritesLayer(_topGradient.Get(), sortingLayer);
    SetSpritesLayer(_moreAboveSign.Get(), sortingLayer);
    SetSpritesLayer(_undoMark.Get(), sortingLayer);
    SetSpritesLayer(_cleanButton.Get(), sortingLayer);
    if (SpriteHandler* caption = _captionText.Get()) {
        caption->SetSortingLayer(sortingLayer);
    }
    if (SpriteHandler* captionTop = _captionTopSprite.Get()) {
        captionTop->SetSortingLayer(sortingLayer);
    }
}

// Sets the world position, so the depth does not depend on the parent's.
void ProcedureHandlerW4::SetPositionZ(float positionZ) {
    engine::Vector3 position = transform()->position();
    position.z = positionZ;
    transform()->SetPosition(position);
}

void ProcedureHandlerW4::SetBackgroundCommandsContainersToWhite() {
    // Remembered for containers created later by scrolling; nothing here turns it back.
    _whiteBackgrounds = true;
    for (CommandsContainerHandlerW4* container : ShownContainers()) {
        container->SetBackgroundToWhite();
    }
}

void ProcedureHandlerW4::SetCleanButtonActive(bool isActive) {
    SetActive(_cleanButton.Get(), isActive);
}

void ProcedureHandlerW4::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("commandsHolder", _commandsHolder);
    binder.Field("backgroundHolder", _backgroundHolder);
    binder.Field("editIconButton", _editIconButton);
    binder.Field("bottomGradient", _bottomGradient);
    binder.Field("topGradient", _topGradient);
    binder.Field("moreAboveSign", _moreAboveSign);
    binder.Field("undoMark", _undoMark);
    binder.Field("cleanButton", _cleanButton);
    binder.Field("captionText", _captionText);
    binder.Field("captionTextSprites", _captionTextSprites);
    binder.Field("captionTopSprite", _captionTopSprite);
    binder.Field("sortingGroup", _sortingGroup);
    binder.Field("background", _background);
    binder.Field("backgroundSprites", _backgroundSprites);
    // Bound as text, filled with the current name first so that a writing binder has it. When
    // reading, empty text means a panel with no procedure, and an unknown name is reported while
    // the old value stays.
    std::string name = _procedureName ? std::string(EnumName(*_procedureName)) : std::string();
    binder.Field("procedureName", name);
    if (binder.IsReading()) {
        if (name.empty()) {
            _procedureName.reset();
        } else if (const auto parsed = TryParseEnum<ProcedureNameEnum>(name)) {
            _procedureName = parsed;
        } else {
            binder.Fail("procedureName", "unknown procedure \"" + name + "\"");
        }
    }
}

}  // namespace zefo
