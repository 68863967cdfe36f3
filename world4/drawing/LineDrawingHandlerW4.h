#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "world4/drawing/DrawningHandlerW4.h"
#include "world4/drawing/LineFillingHandlerW4.h"
#include "world4/drawing/LineRendererHandlerW4.h"

namespace zefo {

// A drawn line: points relative to its origin, shown round (one short renderer per segment,
// so corners are round and each segment has its own material: the robot's strokes) or sharp
// (one renderer through all points: the editor's templates). Both are kept up to date; the
// mode only decides which one shows. A closed line can carry a filling.
//
// Template field "linesHolder": the child holding every renderer and the filling; it carries
// the sorting group. Record keys (besides the drawing's): "points", "sharp-line",
// "sharp-line-loop", "is-line-visible", "has-filling", "filling-color".
class LineDrawingHandlerW4 : public DrawningHandlerW4 {
public:
    void Start() override;
    void Bind(engine::FieldBinder& binder) override;

    using DrawningHandlerW4::Initialize;
    // Origin and mode; creates the (empty) sharp renderer. No point is added.
    virtual void Initialize(engine::Vector2 position, bool isSharpLine);
    void Initialize(const ConfigDict& configurationDict) override;
    ConfigDict SaveStatus() override;

    void UpdateScale(float scale) override;
    void SetWidth(std::int32_t width, float scale) override;
    void SetColor(engine::Color color) override;
    void SetUnderTiles(bool underTiles) override;
    void SetOrder(std::int32_t order) override;
    // The line and its filling in the template shade.
    void ShowAsTemplate() override;

    // Appends a point; from the second one on each point also gets its own segment renderer.
    void AddPoint(engine::Vector2 position, bool setStickerMaterial);
    // A zero-length segment at the last point, for UpdateLastPointPosition to stretch.
    void ReplicateLastPoint(bool setStickerMaterial);
    // Moves the last point (a one-point line first gets a second point); no point, nothing.
    void UpdateLastPointPosition(engine::Vector2 position);
    void RemoveLastPoint();
    // Points (and their segments) after the first count go.
    void TruncatePoints(std::size_t count);
    void SetSharpEndings(bool sharpEndings);
    void SetLoopForSharpLine(bool setLoop);
    void ShowLine();
    void HideLine();
    // Fills the outline; no colour keeps the last filling colour.
    void SetFilling(std::optional<engine::Color> fillingColor);
    void SetFillingColor(engine::Color color);
    void RemoveFilling();
    // Ends an oblique line: its segment (and the sharp renderer) get the default material.
    void SetDefaultMaterialForLastLine();
    // Whether the last segment still shows as an open oblique line.
    bool IsLastSegmentSticker() const;
    // The last segment open again (an undo of the pin that closed it) or closed.
    void SetLastSegmentSticker(bool sticker);

    engine::Vector3 GetFirstRoundLineLocalPosition() const { return LocalPosition(); }
    bool HasSharpEnds() const { return _isSharpLine; }
    bool HasFilling() const { return _hasFilling; }
    bool HasLoopForSharpLine() const { return _isSharpLineLoop; }
    bool IsShowLine() const { return _isLineVisible; }
    engine::Color FillingColor() const { return _fillingColor; }
    const std::vector<engine::Vector2>& Points() const { return _points; }

    std::vector<LineRendererHandlerW4*> RoundLineRenderers() const;
    LineRendererHandlerW4* SharpLineRenderer() const { return _sharpLineRenderer.Get(); }
    LineFillingHandlerW4* ShapeMesh() const { return _shapeMesh.Get(); }

private:
    LineRendererHandlerW4* CreateRenderer(bool isSharp, bool setStickerMaterial);
    // A new segment shows as the line's mode says; the others already do.
    void ApplyModeToSegment(LineRendererHandlerW4& segment);
    engine::GameObject& LinesHolder() const;

    std::vector<engine::Vector2> _points;
    std::vector<engine::ObjectRef<LineRendererHandlerW4>> _roundLineRenderers;
    engine::ObjectRef<LineRendererHandlerW4> _sharpLineRenderer;
    bool _isSharpLine = false;
    bool _isSharpLineLoop = false;
    bool _isLineVisible = true;
    bool _hasFilling = false;
    engine::Color _fillingColor = engine::Color::White();
    engine::ObjectRef<LineFillingHandlerW4> _shapeMesh;
    engine::ObjectRef<engine::GameObject> _linesHolder;
};

}  // namespace zefo
