#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/ConfigDict.h"
#include "framework/GameObjectHandler.h"

namespace zefo {

class TileHandlerW4;

// The editor's template drawings (lines and stamps the child is to copy) as the field controller
// uses them. KeptDrawingTemplates below keeps what a task brought and writes it back; the full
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

// The procedures of the task as the editor saves them.
class EditorProcedures {
public:
    virtual ~EditorProcedures() = default;
    virtual void Initialize() = 0;
    virtual void Initialize(const ConfigList& procedures) = 0;
    virtual ConfigList SaveStatus() = 0;
};

// What a colour event's sender offers: a colour picker implements it and passes itself as
// EditorColorSource*; a plain engine::Color is taken as well.
class EditorColorSource {
public:
    virtual ~EditorColorSource() = default;
    virtual engine::Color CurrentColor() const = 0;
};

// Keeps the drawings a task brought, moves and hides them with the grid and saves their records
// back as they came, with the place each drawing has now; drawing new ones is not offered (it
// is logged).
class KeptDrawingTemplates final : public EditorDrawingTemplates {
public:
    void Initialize(GameObjectHandler* drawingsContainer) override;
    void LoadFromStructure(GameObjectHandler* drawingsContainer,
                           const ConfigList& records) override;
    ConfigList GetDictForSaveToFile() override;
    void MoveAll(engine::Vector3 vector) override;
    void UpdateScale(float playgroundScale) override;
    void SetVisibleLines(bool visible) override;
    void AddNewLine(engine::Vector2 localPosition) override;
    void AddPointToSelectedLine(TileHandlerW4& tile) override;
    void CreateStamp(int stampNumber, TileHandlerW4& tile) override;
    void BringTo(GameObjectHandler* drawing, bool top) override;

private:
    std::vector<GameObjectHandler*> Drawings() const;
    struct Kept {
        engine::ObjectRef<GameObjectHandler> drawing;
        ConfigDict record;
    };
    std::vector<Kept> _drawings;
};

// Keeps the procedure records a task brought and saves them unchanged.
class KeptProcedures final : public EditorProcedures {
public:
    void Initialize() override { _procedures.clear(); }
    void Initialize(const ConfigList& procedures) override { _procedures = procedures; }
    ConfigList SaveStatus() override { return _procedures; }

private:
    ConfigList _procedures;
};

}  // namespace zefo
