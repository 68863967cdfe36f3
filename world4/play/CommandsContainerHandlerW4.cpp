/*
 * Keeps a stack of command records and a live icon for the last of them only. A change to the
 * stack alters the records, drops the old icon at once or dismisses it with its animation, puts
 * the new top in place and refreshes the badge from the record count. Between calls _top therefore
 * stands for _records.back(), and is null when there are no records. The sorting layer and the
 * interactable flag are remembered, because icons come and go and PlaceTop must give them to each
 * new one.
 */
#include "world4/play/CommandsContainerHandlerW4.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/GameObjectHandlerHelper.h"
#include "scene_common/PathsW4.h"
#include "world4/play/CommandWithParamHandlerW4.h"
#include "world4/task/TaskFileEnums.h"

namespace zefo {

void CommandsContainerHandlerW4::Start() {
    GameObjectHandler::Start();
    gameObject()->SetName("CommandContainer");
}

void CommandsContainerHandlerW4::Initialize() {
    ShowRecords({});
}

void CommandsContainerHandlerW4::Initialize(const ConfigList& initList) {
    std::vector<CommandRecord> records;
    records.reserve(initList.size());
    for (const ConfigDict& record : initList) {
        records.push_back(CommandRecord::Read(record));
    }
    ShowRecords(records);
    _sortingLayer = "Panels";
}

ConfigDict CommandsContainerHandlerW4::SaveStatus() {
    // Starts as an array, so an empty container is saved as an empty list and not as null.
    ConfigDict list = ConfigDict::array();
    for (const CommandRecord& record : _records) {
        list.push_back(record.Write());
    }
    return list;
}

void CommandsContainerHandlerW4::ShowRecords(const std::vector<CommandRecord>& records) {
    DropTop();
    _records = records;
    MakeTop();
    UpdateCounter();
}

// Takes over the icon: it becomes a child of the container, which destroys it once it is covered
// or removed. Adding a third command keeps three records, drops the icon of the second and counts
// 3 on the badge.
void CommandsContainerHandlerW4::AddCommand(CommandHandlerW4* command) {
    if (command == nullptr) {
        return;
    }
    _records.push_back(command->Record());
    DropTop();
    PlaceTop(command);
    UpdateCounter();
}

void CommandsContainerHandlerW4::RemoveLastCommand() {
    if (_records.empty()) {
        return;
    }
    _records.pop_back();
    // Must come before MakeTop, which sets _top anew. With records A and B the pop leaves A: the
    // icon of B plays its ending while an icon of A is made behind it. With A alone, MakeTop makes
    // nothing and _top stays null.
    DismissTop();
    MakeTop();
    UpdateCounter();
}

void CommandsContainerHandlerW4::RemoveAllCommands() {
    _records.clear();
    DismissTop();
    UpdateCounter();
}

CommandHandlerW4* CommandsContainerHandlerW4::GetLastCommandOrNull() const {
    return _top.Get();
}

void CommandsContainerHandlerW4::PlaceTop(CommandHandlerW4* command) {
    _top = command;
    engine::Transform* transform = command->transform();
    // Read before SetParent and set again after it, so the icon keeps its own local scale whatever
    // the new parent does to it.
    const engine::Vector3 scale = transform->localScale();
    command->SetParent(this, true);
    transform->SetLocalScale(scale);
    transform->SetPosition(transform->position() +
                           engine::Vector3{0.0f, 0.0f, -COMMAND_DEPTH_STEP});
    command->SetSortingLayer(_sortingLayer);
    // Only the off state is applied; while the container is interactable a new icon keeps its
    // colliders as they came.
    if (!_interactable) {
        command->SetInteractable(false);
    }
}

void CommandsContainerHandlerW4::MakeTop() {
    if (_records.empty()) {
        return;
    }
    const CommandRecord& record = _records.back();
    CommandHandlerW4* command = nullptr;
    // The record decides the type: only CommandWithParamHandlerW4 applies the parameter picture,
    // so a plain icon would show the command without it.
    if (record.HasParameter()) {
        command = GameObjectHandlerHelper::CreateAndGetFromPrefab<CommandWithParamHandlerW4>(
            PathsW4::Paths::COMMAND_WITH_PARAM, std::nullopt);
    } else {
        command = GameObjectHandlerHelper::CreateAndGetFromPrefab<CommandHandlerW4>(
            PathsW4::Paths::COMMAND, std::nullopt);
    }
    command->ApplyRecord(record);
    PlaceTop(command);
}

void CommandsContainerHandlerW4::DropTop() {
    if (CommandHandlerW4* command = _top.Get()) {
        // Hidden first, so the icon is out of sight even if its removal happens later in the
        // frame.
        command->gameObject()->SetActive(false);
        engine::Destroy(command->gameObject());
    }
    _top = nullptr;
}

void CommandsContainerHandlerW4::DismissTop() {
    if (CommandHandlerW4* command = _top.Get()) {
        command->MoveIn({0.0f, 0.0f, -COMMAND_DEPTH_STEP});
        command->SetAnimation(CommandHandlerW4::CommandAnimation::Destroy, true);
        engine::Destroy(command->gameObject(), DESTROY_DELAY);
    }
    // Forgotten at once although the object lives for DESTROY_DELAY more, so later calls such as
    // SetSelect reach the new top and not the icon that is leaving.
    _top = nullptr;
}

void CommandsContainerHandlerW4::SetSelect(bool select, bool incorrect) {
    if (CommandHandlerW4* top = _top.Get()) {
        top->SetSelect(select, incorrect);
    }
}

void CommandsContainerHandlerW4::SetAnimationForCommand(
    CommandHandlerW4::CommandAnimation commandAnimation) {
    if (CommandHandlerW4* top = _top.Get()) {
        top->SetAnimation(commandAnimation, true);
    }
}

void CommandsContainerHandlerW4::SetVisibleCounter(bool visible) {
    if (CommandsContainerCounterHandlerW4* counter = _counterHandler.Get()) {
        counter->SetVisibleCounter(visible);
        // With one command or none the badge stays hidden, so its layer matters only from two
        // commands up.
        if (visible && _records.size() > 1) {
            counter->SetSortingLayer(_sortingLayer);
        }
    }
}

void CommandsContainerHandlerW4::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (CommandHandlerW4* top = _top.Get()) {
        top->SetInteractable(interactable);
    }
}

void CommandsContainerHandlerW4::SetSortingLayer(const std::string& sortingLayer) {
    _sortingLayer = sortingLayer;
    if (engine::SortingGroup* group = _sortingGroup.Get()) {
        group->SetSortingLayerName(sortingLayer);
    }
    if (SpriteHandler* background = _backgroundSprite.Get()) {
        background->SetSortingLayer(sortingLayer);
    }
    if (CommandHandlerW4* top = _top.Get()) {
        top->SetSortingLayer(sortingLayer);
    }
    if (CommandsContainerCounterHandlerW4* counter = _counterHandler.Get()) {
        // A hidden badge is skipped here; it gets the stored layer when UpdateCounter or
        // SetVisibleCounter shows it again.
        if (counter->IsShown()) {
            counter->SetSortingLayer(sortingLayer);
        }
    }
}

void CommandsContainerHandlerW4::SetBackgroundToWhite() {
    if (SpriteHandler* background = _backgroundSprite.Get()) {
        background->AddColor(engine::Color::White());
    }
}

void CommandsContainerHandlerW4::UpdateCounter() {
    if (CommandsContainerCounterHandlerW4* counter = _counterHandler.Get()) {
        counter->UpdateCounter(static_cast<std::int32_t>(_records.size()));
        if (counter->IsShown()) {
            counter->SetSortingLayer(_sortingLayer);
        }
    }
}

void CommandsContainerHandlerW4::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("sortingGroup", _sortingGroup);
    binder.Field("backgroundSprite", _backgroundSprite);
    binder.Field("counterHandler", _counterHandler);
}

}  // namespace zefo
