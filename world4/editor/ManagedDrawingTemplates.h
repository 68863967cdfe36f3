#pragma once

#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/ToggleGroup.h"
#include "world4/editor/DrawingManagerW4Admin.h"
#include "world4/editor/EditorDrawingTemplates.h"

namespace zefo {

// The field's template drawings kept by the drawing manager of the scene: its list (a toggle
// group) selects one, new lines and stamps come from its templates, and saving lists what it
// holds; a drawing the task brought keeps its record's name, key order and the keys its own
// record leaves out. Without a living manager, list or container the drawing calls are logged
// no-ops.
class ManagedDrawingTemplates final : public EditorDrawingTemplates {
public:
    ManagedDrawingTemplates(DrawingManagerW4Admin& manager, engine::ToggleGroup& list);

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
    // True with the manager, the list and the container alive.
    bool Ready() const;
    // The grid point's place in the drawings' container.
    engine::Vector2 LocalPositionOf(const TileHandlerW4& tile) const;

    engine::ObjectRef<DrawingManagerW4Admin> _manager;
    engine::ObjectRef<engine::ToggleGroup> _list;
    engine::ObjectRef<GameObjectHandler> _container;
    // The records of the drawings the task brought, for what their own records leave out.
    struct Read {
        engine::ObjectRef<DrawningHandlerW4> drawing;
        ConfigDict record;
    };
    const ConfigDict* ReadRecordOf(const DrawningHandlerW4* drawing) const;
    std::vector<Read> _read;
};

}  // namespace zefo
