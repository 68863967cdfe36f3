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
#include "world4/task/CommandRecord.h"

namespace zefo {

// One place of a program panel: a small stack of commands, the newest on top, with a number
// badge above one command. The commands are kept as records; only the top one is an icon, as
// the ones below it are hidden under it. Template fields: "sortingGroup", "backgroundSprite",
// "counterHandler".
class CommandsContainerHandlerW4 : public GameObjectHandler {
public:
    // Removed commands play their destroy animation for this long before they go.
    static constexpr float DESTROY_DELAY = 1.0f;
    // The top icon lies this much nearer along z than the container, and a removed one as much
    // again, so it plays its end in front of the icon it uncovers.
    static constexpr float COMMAND_DEPTH_STEP = 0.01f;

    // Names the object "CommandContainer".
    void Start() override;

    // Empty.
    void Initialize();
    // One command per record, in order; then the "Panels" layer. Every record is read before
    // anything changes.
    void Initialize(const ConfigList& initList);
    using GameObjectHandler::Initialize;
    // The records of the commands, in order.
    ConfigDict SaveStatus() override;

    // Shows these commands instead of the ones held, with no animation: a panel binding the
    // container to another place of its program.
    void ShowRecords(const std::vector<CommandRecord>& records);
    // Takes the command on top of the stack; the badge follows.
    void AddCommand(CommandHandlerW4* command);
    // The top command plays its destroy animation and goes a second later; none: nothing.
    void RemoveLastCommand();
    void RemoveAllCommands();
    // The icon of the top command, or null when empty.
    CommandHandlerW4* GetLastCommandOrNull() const;
    std::size_t CommandsCount() const { return _records.size(); }
    // Oldest first.
    const std::vector<CommandRecord>& Records() const { return _records; }

    // Applies the selection to the top command (the only one drawn).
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
    // Puts the icon on top of the stack, in front of the container.
    void PlaceTop(CommandHandlerW4* command);
    // An icon of the top record, from the template its action needs.
    void MakeTop();
    // The top icon goes at once (it is hidden under the next one or replaced).
    void DropTop();
    // The top icon plays its destroy animation in front of what it uncovers, then goes.
    void DismissTop();

    std::vector<CommandRecord> _records;
    engine::ObjectRef<CommandHandlerW4> _top;
    engine::ObjectRef<engine::SortingGroup> _sortingGroup;
    engine::ObjectRef<SpriteHandler> _backgroundSprite;
    engine::ObjectRef<CommandsContainerCounterHandlerW4> _counterHandler;
    std::string _sortingLayer = "Panels";
    bool _interactable = true;
};

}  // namespace zefo
