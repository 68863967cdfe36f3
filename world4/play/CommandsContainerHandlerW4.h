#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/SortingGroup.h"
#include "framework/ConfigDict.h"
#include "framework/GameObjectHandler.h"
#include "framework/SpriteHandler.h"
#include "world4/play/CommandHandlerW4.h"
#include "world4/play/CommandsContainerCounterHandlerW4.h"

namespace zefo {

// One place of a program panel: a small stack of command icons, the newest on top, with a
// number badge above one command. Template fields: "sortingGroup", "backgroundSprite",
// "counterHandler".
class CommandsContainerHandlerW4 : public GameObjectHandler {
public:
    // Removed commands play their destroy animation for this long before they go.
    static constexpr float DESTROY_DELAY = 1.0f;
    // Each newer command lies this much nearer along z than the one below it.
    static constexpr float COMMAND_DEPTH_STEP = 0.01f;

    // Names the object "CommandContainer".
    void Start() override;

    // Empty.
    void Initialize();
    // One command per record, in order, from the command templates; then the "Panels" layer.
    void Initialize(const ConfigList& initList);
    using GameObjectHandler::Initialize;
    // The records of the commands, in order.
    ConfigDict SaveStatus() override;

    // Takes the command on top of the stack; the badge follows.
    void AddCommand(CommandHandlerW4* command);
    // The top command plays its destroy animation and goes a second later; none: nothing.
    void RemoveLastCommand();
    void RemoveAllCommands();
    CommandHandlerW4* GetLastCommandOrNull() const;
    std::size_t CommandsCount() const { return _commands.size(); }
    // Oldest first; commands destroyed by others are left out.
    std::vector<CommandHandlerW4*> Commands() const;

    // Deselects every command, then applies the selection to the top one.
    void SetSelect(bool select, bool incorrect);
    void SetAnimationForCommand(CommandHandlerW4::CommandAnimation commandAnimation);
    void SetVisibleCounter(bool visible);
    void SetInteractable(bool interactable);
    void SetSortingLayer(const std::string& sortingLayer);
    const std::string& SortingLayer() const { return _sortingLayer; }
    void SetBackgroundToWhite();

    SpriteHandler* BackgroundSprite() const { return _backgroundSprite.Get(); }
    CommandsContainerCounterHandlerW4* Counter() const { return _counterHandler.Get(); }
    engine::SortingGroup* SortingGroup() const { return _sortingGroup.Get(); }

    void Bind(engine::FieldBinder& binder) override;

private:
    void UpdateCounter();

    std::vector<engine::ObjectRef<CommandHandlerW4>> _commands;
    engine::ObjectRef<engine::SortingGroup> _sortingGroup;
    engine::ObjectRef<SpriteHandler> _backgroundSprite;
    engine::ObjectRef<CommandsContainerCounterHandlerW4> _counterHandler;
    std::string _sortingLayer = "Panels";
    bool _counterVisible = true;
};

}  // namespace zefo
