#include "world4/play/CommandsContainerHandlerW4.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/GameObjectHandlerHelper.h"
#include "scene_common/PathsW4.h"
#include "world4/task/CommandRecord.h"
#include "world4/play/CommandWithParamHandlerW4.h"
#include "world4/task/TaskFileEnums.h"

namespace zefo {

void CommandsContainerHandlerW4::Start() {
    GameObjectHandler::Start();
    gameObject()->SetName("CommandContainer");
}

void CommandsContainerHandlerW4::Initialize() {
    _commands.clear();
    UpdateCounter();
}

void CommandsContainerHandlerW4::Initialize(const ConfigList& initList) {
    Initialize();
    for (const ConfigDict& record : initList) {
        const ActionEnum action = TaskFileValues::ReadEnum<ActionEnum>(record, "action-type");
        CommandHandlerW4* command = nullptr;
        if (CommandRecord::HasParameter(action)) {
            command = GameObjectHandlerHelper::CreateAndGetFromPrefab<CommandWithParamHandlerW4>(
                PathsW4::Paths::COMMAND_WITH_PARAM, std::nullopt);
        } else {
            command = GameObjectHandlerHelper::CreateAndGetFromPrefab<CommandHandlerW4>(
                PathsW4::Paths::COMMAND, std::nullopt);
        }
        try {
            command->Initialize(record);
        } catch (...) {
            // A bad record must not leave a half-made icon lying on the scene.
            engine::DestroyImmediate(command->gameObject());
            throw;
        }
        AddCommand(command);
    }
    _sortingLayer = "Panels";
}

ConfigDict CommandsContainerHandlerW4::SaveStatus() {
    ConfigDict list = ConfigDict::array();
    for (CommandHandlerW4* command : Commands()) {
        list.push_back(command->SaveStatus());
    }
    return list;
}

void CommandsContainerHandlerW4::AddCommand(CommandHandlerW4* command) {
    if (command == nullptr) {
        return;
    }
    _commands.emplace_back(command);
    engine::Transform* transform = command->transform();
    const engine::Vector3 scale = transform->localScale();
    command->SetParent(this, true);
    transform->SetLocalScale(scale);
    transform->SetPosition(
        transform->position() +
        engine::Vector3{0.0f, 0.0f, -COMMAND_DEPTH_STEP * static_cast<float>(_commands.size())});
    UpdateCounter();
}

void CommandsContainerHandlerW4::RemoveLastCommand() {
    if (_commands.empty()) {
        return;
    }
    engine::ObjectRef<CommandHandlerW4> last = _commands.back();
    _commands.pop_back();
    if (CommandHandlerW4* command = last.Get()) {
        command->SetAnimation(CommandHandlerW4::CommandAnimation::Destroy, true);
        engine::Destroy(command->gameObject(), DESTROY_DELAY);
    }
    UpdateCounter();
}

void CommandsContainerHandlerW4::RemoveAllCommands() {
    for (const engine::ObjectRef<CommandHandlerW4>& reference : _commands) {
        if (CommandHandlerW4* command = reference.Get()) {
            command->SetAnimation(CommandHandlerW4::CommandAnimation::Destroy, true);
            engine::Destroy(command->gameObject(), DESTROY_DELAY);
        }
    }
    _commands.clear();
    UpdateCounter();
}

CommandHandlerW4* CommandsContainerHandlerW4::GetLastCommandOrNull() const {
    return _commands.empty() ? nullptr : _commands.back().Get();
}

std::vector<CommandHandlerW4*> CommandsContainerHandlerW4::Commands() const {
    std::vector<CommandHandlerW4*> commands;
    for (const engine::ObjectRef<CommandHandlerW4>& reference : _commands) {
        if (CommandHandlerW4* command = reference.Get()) {
            commands.push_back(command);
        }
    }
    return commands;
}

void CommandsContainerHandlerW4::SetSelect(bool select, bool incorrect) {
    CommandHandlerW4* last = GetLastCommandOrNull();
    // The top one is left to its own check, so selecting it twice does not restart its look.
    for (CommandHandlerW4* command : Commands()) {
        if (command != last) {
            command->SetSelect(false, false);
        }
    }
    if (last != nullptr) {
        last->SetSelect(select, incorrect);
    }
}

void CommandsContainerHandlerW4::SetAnimationForCommand(
    CommandHandlerW4::CommandAnimation commandAnimation) {
    if (CommandHandlerW4* last = GetLastCommandOrNull()) {
        last->SetAnimation(commandAnimation, true);
    }
}

void CommandsContainerHandlerW4::SetVisibleCounter(bool visible) {
    _counterVisible = visible;
    if (CommandsContainerCounterHandlerW4* counter = _counterHandler.Get()) {
        counter->SetVisibleCounter(visible);
        if (visible && _commands.size() > 1) {
            counter->SetSortingLayer(_sortingLayer);
        }
    }
}

void CommandsContainerHandlerW4::SetInteractable(bool interactable) {
    for (CommandHandlerW4* command : Commands()) {
        command->SetInteractable(interactable);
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
    for (CommandHandlerW4* command : Commands()) {
        command->SetSortingLayer(sortingLayer);
    }
    if (CommandsContainerCounterHandlerW4* counter = _counterHandler.Get()) {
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
        counter->UpdateCounter(static_cast<std::int32_t>(_commands.size()));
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
