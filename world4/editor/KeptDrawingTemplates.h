#pragma once

#include <vector>

#include "engine/core/ObjectRef.h"
#include "framework/ConfigDict.h"
#include "framework/GameObjectHandler.h"
#include "world4/editor/EditorDrawingTemplates.h"

namespace zefo {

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

}  // namespace zefo
