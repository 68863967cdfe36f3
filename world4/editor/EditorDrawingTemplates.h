#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/ConfigDict.h"
#include "framework/GameObjectHandler.h"

namespace zefo {

class TileHandlerW4;

// The editor's template drawings (lines and stamps the child is to copy) as the field controller
// uses them. KeptDrawingTemplates keeps what a task brought and writes it back; the full
// line and stamp tools replace it through FieldHandlerW4Admin::SetDrawingTemplates.
class EditorDrawingTemplates {
public:
    virtual ~EditorDrawingTemplates() = default;

    // A new level: no drawings, kept under this container.
    virtual void Initialize(GameObjectHandler* drawingsContainer) = 0;
    // A loaded task: its drawings are the container's child nodes, built from these records
    // (the container record's "children", in order).
    virtual void LoadFromStructure(GameObjectHandler* drawingsContainer,
                                   const ConfigList& records) = 0;
    // The records of the drawings in their order.
    virtual ConfigList GetDictForSaveToFile() = 0;
    // Moves every drawing by this world vector (the grid grew or shrank on one side).
    virtual void MoveAll(engine::Vector3 vector) = 0;
    virtual void UpdateScale(float playgroundScale) = 0;
    virtual void SetVisibleLines(bool visible) = 0;
    // A new line with its first point at this local position of the container.
    virtual void AddNewLine(engine::Vector2 localPosition) = 0;
    // V + click: a point of the selected line at the grid point.
    virtual void AddPointToSelectedLine(TileHandlerW4& tile) = 0;
    // Digit + click: a stamp with that number at the grid point.
    virtual void CreateStamp(int stampNumber, TileHandlerW4& tile) = 0;
    virtual void BringTo(GameObjectHandler* drawing, bool top) = 0;
};

}  // namespace zefo
