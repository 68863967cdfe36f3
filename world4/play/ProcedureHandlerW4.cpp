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

bool Stacks(ActionEnum action) {
    return action == ActionEnum::Forward || action == ActionEnum::Jump ||
           action == ActionEnum::RotateLeft || action == ActionEnum::RotateRight ||
           action == ActionEnum::RobotDrag;
}

bool NeverStacks(ActionEnum action) {
    return action == ActionEnum::Sticker || action == ActionEnum::SetPenWidth ||
           action == ActionEnum::SetPenColor || action == ActionEnum::SetStamp ||
           action == ActionEnum::SetFill;
}

void SetActive(GameObjectHandler* handler, bool active) {
    if (handler != nullptr) {
        handler->gameObject()->SetActive(active);
    }
}

bool IsActive(const GameObjectHandler* handler) {
    return handler != nullptr && handler->gameObject()->activeSelf();
}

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

    if (record.procedureName) {
        _procedureName = record.procedureName;
        const auto index = static_cast<std::size_t>(*record.procedureName);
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
    _maxShownContainers = record.maxShownContainers;
    _containersCount = record.containersCount;
    SetActive(_bottomGradient.Get(), _containersCount == UNLIMITED);

    if (record.containers) {
        const ConfigList& lists = initDict.at("containers").get_ref<const ConfigList&>();
        for (const ConfigDict& list : lists) {
            auto* container =
                GameObjectHandlerHelper::CreateAndGetFromPrefab<CommandsContainerHandlerW4>(
                    PathsW4::Paths::COMMANDS_CONTAINER, std::nullopt);
            _commandsContainers.emplace_back(container);
            PlaceContainer(container, _commandsContainers.size() - 1);
            container->Initialize(list.get_ref<const ConfigList&>());
        }
        // Every place a limited panel has is shown, the empty ones too, and an unlimited one
        // ends in a spare: a record may list fewer containers, and the child's commands must
        // still find a place.
        const bool spareMissing =
            _containersCount == UNLIMITED &&
            (_commandsContainers.empty() || LastContainer()->CommandsCount() != 0);
        while (spareMissing ||
               static_cast<std::int32_t>(_commandsContainers.size()) < _containersCount) {
            auto* container =
                GameObjectHandlerHelper::CreateAndGetFromPrefab<CommandsContainerHandlerW4>(
                    PathsW4::Paths::COMMANDS_CONTAINER, std::nullopt);
            container->Initialize();
            _commandsContainers.emplace_back(container);
            PlaceContainer(container, _commandsContainers.size() - 1);
            if (spareMissing) {
                break;
            }
        }
        ScrollToNewest();
    } else {
        SetContainersCount(UNLIMITED);
    }

    _isAvailable = record.isAvailable;
    _isShown = record.isShown;
    gameObject()->SetActive(_isShown);
    SetIsEditable(record.isEditable);

    SetIsSelected(false);
    SetSortingLayer(LAYER_PANELS);
    for (CommandsContainerHandlerW4* container : CommandsContainers()) {
        container->SetScale(COMMANDS_CONTAINER_SCALE);
    }
}

ConfigDict ProcedureHandlerW4::SaveStatus() {
    ProcedureRecord record;
    record.isAvailable = _isAvailable;
    record.isShown = _isShown;
    record.isEditable = _isEditable;
    record.procedureName = _procedureName;
    record.containersCount = _containersCount;
    record.containers.emplace();
    for (CommandsContainerHandlerW4* container : CommandsContainers()) {
        ProcedureRecord::Container& commands = record.containers->emplace_back();
        for (CommandHandlerW4* command : container->Commands()) {
            commands.push_back(command->Record());
        }
    }
    return record.Write();
}

std::vector<CommandsContainerHandlerW4*> ProcedureHandlerW4::CommandsContainers() const {
    std::vector<CommandsContainerHandlerW4*> containers;
    for (const auto& reference : _commandsContainers) {
        if (CommandsContainerHandlerW4* container = reference.Get()) {
            containers.push_back(container);
        }
    }
    return containers;
}

bool ProcedureHandlerW4::AddCommand(CommandHandlerW4* command) {
    CommandsContainerHandlerW4* container = GetContainerForNextCommandOrNull(command);
    if (container == nullptr) {
        return false;
    }
    container->AddCommand(command);
    container->SetSortingLayer(IsSubProcedure() ? LAYER_DRAG : LAYER_PANELS);
    ScrollToNewest();
    return true;
}

CommandsContainerHandlerW4* ProcedureHandlerW4::GetContainerForNextCommandOrNull(
    const CommandHandlerW4* command) {
    if (command == nullptr) {
        return nullptr;
    }
    if (const CommandHandlerW4* last = GetLastCommandOrNull()) {
        const ActionEnum action = command->ActionType();
        if (Stacks(action) && last->ActionType() == action) {
            return GetLastOccupiedContainer();
        }
        if (action == ActionEnum::Procedure && last->ActionType() == ActionEnum::Procedure &&
            last->ProcedureName() == command->ProcedureName()) {
            return GetLastOccupiedContainer();
        }
    }
    CommandsContainerHandlerW4* found = nullptr;
    for (CommandsContainerHandlerW4* container : CommandsContainers()) {
        if (container->CommandsCount() == 0) {
            found = container;
            break;
        }
    }
    if (_containersCount == UNLIMITED && found != nullptr && found == LastContainer()) {
        CreateNewContainer();
    }
    return found;
}

CommandsContainerHandlerW4* ProcedureHandlerW4::GetLastOccupiedContainer() const {
    const std::vector<CommandsContainerHandlerW4*> containers = CommandsContainers();
    for (auto it = containers.rbegin(); it != containers.rend(); ++it) {
        if ((*it)->CommandsCount() > 0) {
            return *it;
        }
    }
    return nullptr;
}

CommandHandlerW4* ProcedureHandlerW4::GetLastCommandOrNull() const {
    const CommandsContainerHandlerW4* container = GetLastOccupiedContainer();
    return container != nullptr ? container->GetLastCommandOrNull() : nullptr;
}

CommandsContainerHandlerW4* ProcedureHandlerW4::LastContainer() const {
    const std::vector<CommandsContainerHandlerW4*> containers = CommandsContainers();
    return containers.empty() ? nullptr : containers.back();
}

std::int32_t ProcedureHandlerW4::OccupiedContainersCount() const {
    std::int32_t count = 0;
    for (const CommandsContainerHandlerW4* container : CommandsContainers()) {
        count += container->CommandsCount() > 0 ? 1 : 0;
    }
    return count;
}

std::int32_t ProcedureHandlerW4::CommandsCount() const {
    std::int32_t count = 0;
    for (const CommandsContainerHandlerW4* container : CommandsContainers()) {
        count += static_cast<std::int32_t>(container->CommandsCount());
    }
    return count;
}

bool ProcedureHandlerW4::ContainCommandsContainer(
    const CommandsContainerHandlerW4* container) const {
    for (const CommandsContainerHandlerW4* own : CommandsContainers()) {
        if (own == container) {
            return true;
        }
    }
    return false;
}

bool ProcedureHandlerW4::ContainsProcedure(const ProcedureHandlerW4& proc) const {
    if (!proc.ProcedureName()) {
        return false;
    }
    for (const CommandsContainerHandlerW4* container : CommandsContainers()) {
        const CommandHandlerW4* top = container->GetLastCommandOrNull();
        if (top != nullptr && top->ActionType() == ActionEnum::Procedure &&
            top->ProcedureName() == proc.ProcedureName()) {
            return true;
        }
    }
    return false;
}

void ProcedureHandlerW4::RemoveLastCommand() {
    CommandsContainerHandlerW4* container = GetLastOccupiedContainer();
    if (container == nullptr) {
        return;
    }
    container->RemoveLastCommand();
    const std::size_t count = _commandsContainers.size();
    if (_containersCount == UNLIMITED && static_cast<std::int32_t>(count) > _maxShownContainers) {
        const CommandsContainerHandlerW4* secondToLast = _commandsContainers[count - 2].Get();
        if (secondToLast == nullptr || secondToLast->CommandsCount() == 0) {
            DropLastContainer(DESTROY_DELAY);
        }
    }
    ScrollToNewest();
}

void ProcedureHandlerW4::RemoveAllCommands() {
    for (CommandsContainerHandlerW4* container : CommandsContainers()) {
        container->RemoveAllCommands();
    }
    if (_containersCount == UNLIMITED) {
        while (static_cast<std::int32_t>(_commandsContainers.size()) > _maxShownContainers) {
            DropLastContainer(DESTROY_DELAY);
        }
    }
    ScrollToNewest();
}

void ProcedureHandlerW4::DestroyAllCommandsContainers() {
    ScrollTo(0);
    while (!_commandsContainers.empty()) {
        DropLastContainer(0.0f);
    }
}

void ProcedureHandlerW4::SetContainersCount(std::int32_t count) {
    _containersCount = count;
    ScrollTo(0);
    for (CommandsContainerHandlerW4* container : CommandsContainers()) {
        engine::Destroy(container->gameObject());
    }
    _commandsContainers.clear();
    const std::int32_t made = count == UNLIMITED ? _maxShownContainers : count;
    for (std::int32_t i = 0; i < made; ++i) {
        auto* container =
            GameObjectHandlerHelper::CreateAndGetFromPrefab<CommandsContainerHandlerW4>(
                PathsW4::Paths::COMMANDS_CONTAINER, std::nullopt);
        container->Initialize();
        _commandsContainers.emplace_back(container);
        PlaceContainer(container, _commandsContainers.size() - 1);
    }
    ScrollToNewest();
}

CommandsContainerHandlerW4* ProcedureHandlerW4::CreateNewContainer() {
    auto* container = GameObjectHandlerHelper::CreateAndGetFromPrefab<CommandsContainerHandlerW4>(
        PathsW4::Paths::COMMANDS_CONTAINER, std::nullopt);
    container->Initialize();
    _commandsContainers.emplace_back(container);
    UpdateTopGradient();
    if (IsSubProcedure()) {
        // The gradient may not have woken yet (it starts hidden): its renderer is set directly.
        if (SpriteHandler* gradient = _topGradient.Get()) {
            if (auto* renderer = gradient->gameObject()->GetComponent<engine::SpriteRenderer>()) {
                renderer->SetSortingLayerName(LAYER_DRAG);
            }
        }
    }
    PlaceContainer(container, _commandsContainers.size() - 1);
    return container;
}

void ProcedureHandlerW4::PlaceContainer(CommandsContainerHandlerW4* container, std::size_t index) {
    if (GameObjectHandler* holder = _commandsHolder.Get()) {
        container->SetParent(holder, true);
    }
    container->SetScale(COMMANDS_CONTAINER_SCALE);
    container->transform()->SetLocalPosition(
        {0.0f, -DIST_TO_NEXT * static_cast<float>(index), 0.0f});
}

void ProcedureHandlerW4::UpdateVisibilityForTextInCounters() {
    const auto count = static_cast<std::int32_t>(_commandsContainers.size());
    for (std::int32_t k = 0; k < count; ++k) {
        CommandsContainerHandlerW4* container =
            _commandsContainers[static_cast<std::size_t>(k)].Get();
        if (container == nullptr) {
            continue;
        }
        // Only the window of the panel shows: nothing above its top or below its bottom edge.
        const bool shown = k >= _firstShownIndex && k < _firstShownIndex + _maxShownContainers;
        container->gameObject()->SetActive(shown);
        container->SetVisibleCounter(shown);
    }
}

void ProcedureHandlerW4::ScrollToNewest() {
    const auto count = static_cast<std::int32_t>(_commandsContainers.size());
    // The newest command and the place after it (an unlimited panel's spare) are in view.
    std::int32_t focus = 0;
    for (std::int32_t k = 0; k < count; ++k) {
        const CommandsContainerHandlerW4* container =
            _commandsContainers[static_cast<std::size_t>(k)].Get();
        if (container != nullptr && container->CommandsCount() > 0) {
            focus = std::min(k + 1, count - 1);
        }
    }
    const std::int32_t last = std::max(0, count - _maxShownContainers);
    ScrollTo(std::clamp(focus + 1 - _maxShownContainers, 0, last));
}

void ProcedureHandlerW4::ScrollTo(std::int32_t firstShownIndex) {
    if (GameObjectHandler* holder = _commandsHolder.Get()) {
        holder->MoveIn(
            {0.0f, DIST_TO_NEXT * static_cast<float>(firstShownIndex - _firstShownIndex), 0.0f});
    }
    _firstShownIndex = firstShownIndex;
    UpdateVisibilityForTextInCounters();
    UpdateTopGradient();
}

void ProcedureHandlerW4::UpdateTopGradient() {
    SetActive(_topGradient.Get(), _firstShownIndex > 0);
}

void ProcedureHandlerW4::DropLastContainer(float delay) {
    engine::ObjectRef<CommandsContainerHandlerW4> last = _commandsContainers.back();
    _commandsContainers.pop_back();
    if (CommandsContainerHandlerW4* container = last.Get()) {
        // Out of the column at once: a scroll must not show it below the panel meanwhile.
        container->gameObject()->SetActive(false);
        engine::Destroy(container->gameObject(), delay);
    }
}

void ProcedureHandlerW4::CheckAndSelectNextCommand(const SetSelectStruct& selectStruct,
                                                   bool incorrect) {
    const bool parentChanged = selectStruct.parentFirstProcedure != _prevParentFirstProcedureName;
    const bool mainMovesOn =
        selectStruct.actualProcedure == ProcedureNameEnum::Main &&
        (!_prevAction || *_prevAction != selectStruct.actualAction || NeverStacks(*_prevAction));
    if (parentChanged || mainMovesOn) {
        ++_actualSelectedContainerIndex;
    }
    if (_actualSelectedContainerIndex < 0) {
        _actualSelectedContainerIndex = 0;
    }
    if (_firstCheckAfterUndo) {
        _actualSelectedContainerIndex = OccupiedContainersCount() - 1;
        _firstCheckAfterUndo = false;
    }
    const std::vector<CommandsContainerHandlerW4*> containers = CommandsContainers();
    if (CommandsContainerHandlerW4* held = _selectedContainer.Get()) {
        held->SetSelect(false, false);
    }
    _selectedContainer = nullptr;
    if (_actualSelectedContainerIndex >= 0 &&
        static_cast<std::size_t>(_actualSelectedContainerIndex) < containers.size()) {
        CommandsContainerHandlerW4* selected =
            containers[static_cast<std::size_t>(_actualSelectedContainerIndex)];
        selected->SetSelect(true, incorrect);
        _selectedContainer = selected;
    }
    _prevParentFirstProcedureName = selectStruct.parentFirstProcedure;
    _prevAction = selectStruct.actualAction;
}

void ProcedureHandlerW4::ResetCounterForSelectingExecutingCommand() {
    _actualSelectedContainerIndex = OccupiedContainersCount() - 1;
}

void ProcedureHandlerW4::StopSelection() {
    for (CommandsContainerHandlerW4* container : CommandsContainers()) {
        container->SetSelect(false, false);
    }
    _selectedContainer = nullptr;
}

void ProcedureHandlerW4::SetIsSelected(bool isSelected) {
    _isSelected = isSelected;
    SetPositionZ(isSelected ? SELECTED_DEPTH : 0.0f);
    SetCleanButtonActive(isSelected);
    SetActive(_editIconButton.Get(), !isSelected && _isEditable);
}

void ProcedureHandlerW4::SetIsEditable(bool isEditable) {
    _isEditable = isEditable;
    SetActive(_editIconButton.Get(), isEditable && !_isSelected);
}

void ProcedureHandlerW4::SetSortingLayer(const std::string& sortingLayer) {
    if (engine::SortingGroup* group = _sortingGroup.Get()) {
        group->SetSortingLayerName(sortingLayer);
    }
    if (IsActive(_commandsHolder.Get())) {
        for (CommandsContainerHandlerW4* container : CommandsContainers()) {
            container->SetSortingLayer(sortingLayer);
        }
    }
    SetSpritesLayer(_backgroundHolder.Get(), sortingLayer);
    SetSpritesLayer(_editIconButton.Get(), sortingLayer);
    SetSpritesLayer(_bottomGradient.Get(), sortingLayer);
    SetSpritesLayer(_topGradient.Get(), sortingLayer);
    SetSpritesLayer(_cleanButton.Get(), sortingLayer);
    if (SpriteHandler* caption = _captionText.Get()) {
        caption->SetSortingLayer(sortingLayer);
    }
    if (SpriteHandler* captionTop = _captionTopSprite.Get()) {
        captionTop->SetSortingLayer(sortingLayer);
    }
}

void ProcedureHandlerW4::SetPositionZ(float positionZ) {
    engine::Vector3 position = transform()->position();
    position.z = positionZ;
    transform()->SetPosition(position);
}

void ProcedureHandlerW4::SetBackgroundCommandsContainersToWhite() {
    for (CommandsContainerHandlerW4* container : CommandsContainers()) {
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
    binder.Field("cleanButton", _cleanButton);
    binder.Field("captionText", _captionText);
    binder.Field("captionTextSprites", _captionTextSprites);
    binder.Field("captionTopSprite", _captionTopSprite);
    binder.Field("sortingGroup", _sortingGroup);
    binder.Field("background", _background);
    binder.Field("backgroundSprites", _backgroundSprites);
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
