#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SpriteRef.h"
#include "engine/render/SortingGroup.h"
#include "framework/GameObjectHandler.h"
#include "framework/SpriteHandler.h"
#include "world4/logic/SetSelectStruct.h"
#include "world4/play/CommandHandlerW4.h"
#include "world4/play/CommandsContainerHandlerW4.h"
#include "world4/play/PanelSlot.h"
#include "world4/task/ProgramTypes.h"

namespace zefo {

// A program panel: a column of command containers. Equal simple commands in a row stack in
// one container; an unlimited panel keeps an empty spare container at its end and scrolls so
// that the newest containers stay in view. The program is kept as data, one PanelSlot a place;
// live containers exist only for the places in view and are bound again as the panel scrolls,
// so a long program costs no scene objects beyond one screenful. Template fields: "commandsHolder",
// "backgroundHolder", "editIconButton", "bottomGradient", "topGradient", "cleanButton",
// "captionText", "captionTextSprites" (Proc1 to Proc3), "captionTopSprite", "sortingGroup",
// "procedureName" (a ProcedureNameEnum member name, or ""), and optionally "background" with
// "backgroundSprites" (Proc1 to Proc3), so each sub-procedure's panel wears its colour,
// "moreAboveSign" and "undoMark".
class ProcedureHandlerW4 : public GameObjectHandler {
public:
    static constexpr float DIST_TO_NEXT = 0.55f;
    static constexpr float COMMANDS_CONTAINER_SCALE = 0.575f;
    static constexpr std::int32_t MAX_SHOWN_CONTAINERS = 13;
    static constexpr std::int32_t MAX_CONSOLE_SHOWN_CONTAINERS = 14;
    static constexpr std::int32_t UNLIMITED = -1;
    // Removed containers are destroyed this much later.
    static constexpr float DESTROY_DELAY = 1.0f;
    static constexpr float SELECTED_DEPTH = -2.0f;
    static constexpr const char* LAYER_PANELS = "Panels";
    static constexpr const char* LAYER_DRAG = "Drag";

    // A procedure record ("procedure-name", "max-shown-containers", "containers-count",
    // "containers", "is-available", "is-shown", "is-editable"; all optional). A bad record
    // throws GameException before the panel changes.
    void Initialize(const ConfigDict& givenDict) override;
    // The procedure record (the same keys as a task file's).
    ConfigDict SaveStatus() override;

    // Places the command (stacking it where it may); false when no container can take it.
    bool AddCommand(CommandHandlerW4* command);
    // Where the command would go, or null; on an unlimited panel taking the last container
    // makes a new spare.
    CommandsContainerHandlerW4* GetContainerForNextCommandOrNull(const CommandHandlerW4* command);
    // The last container holding a command (always in view), or null.
    CommandsContainerHandlerW4* GetLastOccupiedContainer() const;
    // The icon of the newest command, or null.
    CommandHandlerW4* GetLastCommandOrNull() const;
    // The record of the newest command, or null.
    const CommandRecord* LastCommandRecord() const;
    // The container of the last place when it is in view, else null.
    CommandsContainerHandlerW4* LastContainer() const;
    std::int32_t OccupiedContainersCount() const;
    std::int32_t CommandsCount() const;
    // How many commands of the action the program holds.
    std::int32_t CountOf(ActionEnum action) const;
    std::int32_t MaxContainersCount() const { return _containersCount; }
    std::int32_t MaxShownContainers() const { return _maxShownContainers; }
    bool ContainCommandsContainer(const CommandsContainerHandlerW4* container) const;
    // Whether the top command of a container calls proc's procedure.
    bool ContainsProcedure(const ProcedureHandlerW4& proc) const;

    // The places of the program, top to bottom, as data; only those in view have a container.
    const std::vector<PanelSlot>& Slots() const { return _slots; }
    std::int32_t SlotsCount() const { return static_cast<std::int32_t>(_slots.size()); }
    // The topmost place in view.
    std::int32_t FirstShownIndex() const { return _firstShownIndex; }
    // The live containers, top to bottom: those of the places in view.
    std::vector<CommandsContainerHandlerW4*> ShownContainers() const;
    // The container of the place when it is in view, else null.
    CommandsContainerHandlerW4* ShownContainer(std::int32_t index) const;
    // The place a live container shows, or -1.
    std::int32_t SlotIndexOf(const CommandsContainerHandlerW4* container) const;
    // "none", "select" or "incorrect": how the run highlight shows the place.
    const char* Highlight(std::int32_t index) const;

    void RemoveLastCommand();
    void RemoveAllCommands();
    void DestroyAllCommandsContainers();
    // Replaces every container by count empty ones (-1: unlimited, as many as are shown).
    void SetContainersCount(std::int32_t count);
    // Appends an empty place (the spare of an unlimited panel) and returns its container when it
    // is in view.
    virtual CommandsContainerHandlerW4* CreateNewContainer();

    // The run highlight: called for each executed command of the main program.
    void CheckAndSelectNextCommand(const SetSelectStruct& selectStruct, bool incorrect);
    void ResetCounterForSelectingExecutingCommand();
    void StopSelection();
    void SetFirstCheckAfterUndo(bool firstCheckAfterUndo) {
        _firstCheckAfterUndo = firstCheckAfterUndo;
    }
    std::int32_t ActualSelectedContainerIndex() const { return _actualSelectedContainerIndex; }

    bool IsSelected() const { return _isSelected; }
    virtual void SetIsSelected(bool isSelected);
    bool IsEditable() const { return _isEditable; }
    void SetIsEditable(bool isEditable);
    bool IsAvailable() const { return _isAvailable; }
    // The editor's options: only the flag the record keeps; the panel is not shown or hidden.
    void SetIsAvailable(bool isAvailable) { _isAvailable = isAvailable; }
    bool IsShown() const { return _isShown; }
    void SetIsShown(bool isShown) { _isShown = isShown; }
    std::optional<ProcedureNameEnum> ProcedureName() const { return _procedureName; }

    void SetSortingLayer(const std::string& sortingLayer);
    void SetPositionZ(float positionZ);
    void SetBackgroundCommandsContainersToWhite();
    void SetCleanButtonActive(bool isActive);

    GameObjectHandler* CommandsHolder() const { return _commandsHolder.Get(); }
    GameObjectHandler* EditIconButton() const { return _editIconButton.Get(); }
    GameObjectHandler* CleanButton() const { return _cleanButton.Get(); }
    SpriteHandler* TopGradient() const { return _topGradient.Get(); }
    // The sign that more of the program lies above the top of the panel.
    SpriteHandler* MoreAboveSign() const { return _moreAboveSign.Get(); }
    // The mark that tells a tap on the panel takes the last command away (the console's).
    SpriteHandler* UndoMark() const { return _undoMark.Get(); }
    SpriteHandler* BottomGradient() const { return _bottomGradient.Get(); }

    void Bind(engine::FieldBinder& binder) override;

protected:
    // The console is the main program's panel; the others are sub-procedures.
    virtual bool IsSubProcedure() const { return true; }
    // Puts a container under the holder at the place's position in the column.
    void PlaceContainer(CommandsContainerHandlerW4* container, std::size_t index);
    // Scrolls so that the newest command and the place after it are in view, from the top when
    // they fit.
    void ScrollToNewest();
    void ScrollTo(std::int32_t firstShownIndex);
    // Gives every place in view a container showing its data, reusing the containers of places
    // that left the view, and lets the others go.
    void BindShownContainers();
    // Makes a container show the place: its commands, layer and highlight.
    void ShowSlot(CommandsContainerHandlerW4* container, std::int32_t index);
    // Shown while containers are scrolled out above the top.
    void UpdateTopGradient();
    // Removes the last place; its container, if in view, is destroyed after delay.
    void DropLastContainer(float delay);
    // Index of the last place holding a command, or -1.
    std::int32_t LastOccupiedIndex() const;
    // Where a command of the action (and called procedure) goes, or -1; on an unlimited panel
    // taking the last place appends a spare.
    std::int32_t SlotForNextCommand(ActionEnum action, std::optional<ProcedureNameEnum> called);
    // Appends an empty place without binding it.
    void AppendSlot();

    // Every place of the program, top to bottom.
    std::vector<PanelSlot> _slots;
    // The live containers: _shownContainers[i] shows place _shownFrom + i.
    std::vector<engine::ObjectRef<CommandsContainerHandlerW4>> _shownContainers;
    std::int32_t _shownFrom = 0;
    std::int32_t _containersCount = UNLIMITED;
    std::int32_t _maxShownContainers = MAX_SHOWN_CONTAINERS;
    // The topmost place in view; the holder is moved up by that many places.
    std::int32_t _firstShownIndex = 0;
    bool _whiteBackgrounds = false;

    engine::ObjectRef<GameObjectHandler> _commandsHolder;
    engine::ObjectRef<GameObjectHandler> _backgroundHolder;
    engine::ObjectRef<GameObjectHandler> _editIconButton;
    engine::ObjectRef<SpriteHandler> _bottomGradient;
    engine::ObjectRef<SpriteHandler> _topGradient;
    engine::ObjectRef<SpriteHandler> _moreAboveSign;
    engine::ObjectRef<SpriteHandler> _undoMark;
    engine::ObjectRef<GameObjectHandler> _cleanButton;
    engine::ObjectRef<SpriteHandler> _captionText;
    std::vector<engine::SpriteRef> _captionTextSprites;
    engine::ObjectRef<SpriteHandler> _captionTopSprite;
    engine::ObjectRef<SpriteHandler> _background;
    std::vector<engine::SpriteRef> _backgroundSprites;
    engine::ObjectRef<engine::SortingGroup> _sortingGroup;
    std::optional<ProcedureNameEnum> _procedureName;

    bool _isSelected = false;
    bool _isAvailable = true;
    bool _isShown = true;
    bool _isEditable = true;

    std::int32_t _actualSelectedContainerIndex = -1;
    // The one place shown selected (-1: none), and whether as incorrect; a container that scrolls
    // into view takes it up.
    std::int32_t _selectedSlot = -1;
    bool _selectedIncorrect = false;
    std::optional<ActionEnum> _prevAction;
    std::optional<ProcedureNameEnum> _prevParentFirstProcedureName;
    bool _firstCheckAfterUndo = false;
};

}  // namespace zefo
