#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "framework/GameObjectHandler.h"

namespace zefo {

// A thin wrapper around one polyline renderer of a drawn line: a segment of a round line, or
// the whole of a sharp one.
//
// Template fields: "lineRenderer" (the renderer on the object; fetched or added when absent),
// "defaultMaterial" and "stickerMaterial" ("default"/"sticker").
class LineRendererHandlerW4 : public GameObjectHandler {
public:
    static constexpr int ROUND_VERTICES = 12;

    void CheckAndAddComponents() override;
    void Bind(engine::FieldBinder& binder) override;

    using GameObjectHandler::Initialize;
    // Names the object "SharpLineRenderer" or "LineRenderer" and sets the endings to match;
    // then the sticker material when asked.
    void Initialize(bool isSharp, bool setStickerMaterial);

    // Kept relative to the renderer object's own local position.
    void AddPosition(engine::Vector3 position);
    // Moves the renderer's last vertex only; the kept list is not changed.
    void UpdateLastPosition(engine::Vector3 position);
    void RemoveLastPosition();
    void SetColor(engine::Color color);
    // Real width of the step times scale; a step outside the table changes nothing and throws.
    void SetWidth(std::int32_t width, float scale);
    // Sharp: no corner or end-cap vertices (square); round: 12 of each.
    void SetSharpEndings(bool sharpEndings);
    void SetLoop(bool setLoop);
    // The default material stretched along the line; the sticker one repeated along it.
    void SetDefaultMaterial();
    void SetStickerMaterial();
    bool HasStickerMaterial() const { return _hasStickerMaterial; }
    void ShowRenderer();
    void HideRenderer();

    int PositionsCounts() const { return static_cast<int>(_positions.size()); }
    engine::LineRenderer& Renderer() const { return *_lineRenderer.Get(); }

private:
    engine::ObjectRef<engine::LineRenderer> _lineRenderer;
    std::vector<engine::Vector3> _positions;
    engine::LineMaterial defaultMaterial = engine::LineMaterial::Default;
    engine::LineMaterial stickerMaterial = engine::LineMaterial::Sticker;
    bool _hasStickerMaterial = false;
};

}  // namespace zefo
