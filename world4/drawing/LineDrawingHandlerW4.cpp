/*
 * Keeps one line in two forms at once: a sharp renderer that holds the whole path, and a chain of
 * round renderers with one segment between neighbouring points. Showing one form hides the other.
 * The point list is the source for saving and filling, and the methods that add, move or remove
 * the last point change the list and both forms together, so n points go with n - 1 segments. An
 * Initialize must run before points are added, because it creates the sharp renderer that the
 * other methods rely on.
 */
#include "world4/drawing/LineDrawingHandlerW4.h"

#include "engine/core/FieldBinder.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/IDictionaryExtension.h"
#include "world4/drawing/DrawingSizeTables.h"
#include "world4/drawing/DrawingTemplatePaths.h"
#include "world4/task/GameConfigW4.h"
#include "world4/task/TaskFileValues.h"

namespace zefo {

namespace ide = IDictionaryExtension;

namespace {

engine::Vector3 Flat(engine::Vector2 point) {
    return engine::Vector3{point.x, point.y, 0.0f};
}

// Puts a created part under the holder at the holder's origin, unscaled.
void PlaceUnder(engine::GameObject& part, engine::GameObject& holder) {
    part.transform()->SetParent(holder.transform(), false);
    part.transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    part.transform()->SetLocalPosition(engine::Vector3{});
}

}  // namespace

void LineDrawingHandlerW4::Start() {
    DrawningHandlerW4::Start();
    gameObject()->SetName("Line");
}

void LineDrawingHandlerW4::Bind(engine::FieldBinder& binder) {
    DrawningHandlerW4::Bind(binder);
    binder.Field("linesHolder", _linesHolder);
}

engine::GameObject& LineDrawingHandlerW4::LinesHolder() const {
    // A template without a holder keeps everything on the line's own object.
    engine::GameObject* holder = _linesHolder.Get();
    return holder != nullptr ? *holder : *gameObject();
}

// The caller still has to give the renderer its colour, width and points and to store the
// reference. The object itself lives under the holder.
LineRendererHandlerW4* LineDrawingHandlerW4::CreateRenderer(bool isSharp, bool setStickerMaterial) {
    auto* renderer = GameObjectHandlerHelper::CreateAndGetFromPrefab<LineRendererHandlerW4>(
        std::string(DrawingTemplatePaths::LINE_RENDERER), std::nullopt);
    renderer->Initialize(isSharp, setStickerMaterial);
    PlaceUnder(*renderer->gameObject(), LinesHolder());
    return renderer;
}

// Call it once for a new line: it doesn't clear points, and a second call would create another
// sharp renderer. The sharp renderer is made even for a round line, since it receives the points
// in both modes and the mode can change later.
void LineDrawingHandlerW4::Initialize(engine::Vector2 position, bool isSharpLine) {
    DrawningHandlerW4::Initialize(position);
    _isSharpLine = isSharpLine;
    // The base has already stored order 0; going through the setter passes it on to the sorting
    // group.
    SetOrder(0);
    _hasFilling = false;
    _sharpLineRenderer = CreateRenderer(true, false);
}

void LineDrawingHandlerW4::Initialize(const ConfigDict& configurationDict) {
    engine::Vector2 position{};
    if (configurationDict.contains("local-position")) {
        position = TaskFileValues::ReadPoint(configurationDict, "local-position");
    }
    // Runs before the base loader, because the colour and width setters called there act on the
    // sharp renderer, which has to exist by then.
    Initialize(position, true);
    DrawningHandlerW4::Initialize(configurationDict);
    // Points follow the base values, so each new segment takes the loaded colour and width. A
    // record without the list gives a line with no points.
    if (const auto points =
            ide::GetOrNull<std::optional<ConfigList>>(configurationDict, "points")) {
        for (const ConfigDict& point : *points) {
            AddPoint(engine::Vector2{ide::GetOrThrow<float>(point, "x"),
                                     ide::GetOrThrow<float>(point, "y")},
                     false);
        }
    }
    SetSharpEndings(ide::GetOrThrow<bool>(configurationDict, "sharp-line"));
    // Stored for a round line too, so that saving writes back the same value; the renderer is told
    // of it here only in sharp mode.
    _isSharpLineLoop = ide::GetOrThrow<bool>(configurationDict, "sharp-line-loop");
    if (_isSharpLine) {
        SetLoopForSharpLine(_isSharpLineLoop);
    }
    if (ide::GetOrThrow<bool>(configurationDict, "is-line-visible")) {
        ShowLine();
    } else {
        HideLine();
    }
    // Must come after the points, since the filling takes its shape from the outline held at the
    // time of the call.
    if (ide::GetOrDefault<bool>(configurationDict, "has-filling", false)) {
        SetFilling(TaskFileValues::ReadColor(configurationDict, "filling-color"));
    }
    // The base loader set the width with scale 1; this applies the same step again at the
    // playground's scale.
    UpdateScale(GameConfigW4::INSTANCE().PlaygroundScale());
}

ConfigDict LineDrawingHandlerW4::SaveStatus() {
    ConfigDict record = DrawningHandlerW4::SaveStatus();
    record["sharp-line"] = _isSharpLine;
    record["is-line-visible"] = _isLineVisible;
    record["sharp-line-loop"] = _isSharpLineLoop;
    // Both keys are left out for an unfilled line, and the loader takes a missing "has-filling" as
    // false.
    if (_hasFilling) {
        record["has-filling"] = true;
        record["filling-color"] = TaskFileValues::WriteColor(_fillingColor);
    }
    ConfigDict points = ConfigDict::array();
    for (const engine::Vector2& point : _points) {
        points.push_back(TaskFileValues::WritePoint(point));
    }
    record["points"] = std::move(points);
    return record;
}

// Destroyed segments are left out, so a position in this result need not match a position in the
// point list.
std::vector<LineRendererHandlerW4*> LineDrawingHandlerW4::RoundLineRenderers() const {
    std::vector<LineRendererHandlerW4*> renderers;
    for (const auto& renderer : _roundLineRenderers) {
        if (LineRendererHandlerW4* live = renderer.Get()) {
            renderers.push_back(live);
        }
    }
    return renderers;
}

void LineDrawingHandlerW4::UpdateScale(float scale) {
    SetWidth(_width, scale);
}

void LineDrawingHandlerW4::SetWidth(std::int32_t width, float scale) {
    // Looked up first, so a bad step changes no renderer.
    DrawingSizeTables::GetRealLineWidth(width);
    DrawningHandlerW4::SetWidth(width, scale);
    for (LineRendererHandlerW4* renderer : RoundLineRenderers()) {
        renderer->SetWidth(width, scale);
    }
    if (LineRendererHandlerW4* sharp = _sharpLineRenderer.Get()) {
        sharp->SetWidth(width, scale);
    }
}

// The base stores the colour as given while the renderers get the shown one: on a template, red
// (1, 0, 0) is drawn as (1, 0.4, 0.4) and Color() still returns (1, 0, 0).
void LineDrawingHandlerW4::SetColor(engine::Color color) {
    DrawningHandlerW4::SetColor(color);
    const engine::Color shown = ShownColor(color);
    for (LineRendererHandlerW4* renderer : RoundLineRenderers()) {
        renderer->SetColor(shown);
    }
    if (LineRendererHandlerW4* sharp = _sharpLineRenderer.Get()) {
        sharp->SetColor(shown);
    }
}

void LineDrawingHandlerW4::ShowAsTemplate() {
    DrawningHandlerW4::ShowAsTemplate();
    // The base call repaints the line through SetColor(), but the filling has a colour of its own,
    // so it is set again to take the template shade.
    SetFillingColor(_fillingColor);
}

void LineDrawingHandlerW4::SetUnderTiles(bool underTiles) {
    DrawningHandlerW4::SetUnderTiles(underTiles);
    // The layer goes to the first sorting group found; without one the choice is just stored.
    if (auto* group = gameObject()->GetComponentInChildren<engine::SortingGroup>()) {
        group->SetSortingLayerName(SortingLayerName());
    }
}

void LineDrawingHandlerW4::SetOrder(std::int32_t order) {
    DrawningHandlerW4::SetOrder(order);
    if (auto* group = LinesHolder().GetComponentInChildren<engine::SortingGroup>()) {
        group->SetSortingOrder(order);
    }
}

// The first point makes no segment, and a later one makes a segment from its neighbour: A, B, C
// give A-B and B-C. The sticker flag applies to the new segment, so it has no effect on a first
// point.
void LineDrawingHandlerW4::AddPoint(engine::Vector2 position, bool setStickerMaterial) {
    _points.push_back(position);
    _sharpLineRenderer->AddPosition(Flat(position));
    if (_points.size() >= 2) {
        LineRendererHandlerW4* segment = CreateRenderer(false, setStickerMaterial);
        // Earlier SetColor() and SetWidth() calls couldn't reach this segment, so it takes the
        // line's current values here.
        segment->SetColor(ShownColor(_color));
        segment->SetWidth(_width, GameConfigW4::INSTANCE().PlaygroundScale());
        segment->AddPosition(Flat(_points[_points.size() - 2]));
        segment->AddPosition(Flat(_points.back()));
        _roundLineRenderers.emplace_back(segment);
        ApplyModeToSegment(*segment);
    }
    // Only the sharp renderer and the new segment: a long line would otherwise visit every
    // segment at each point.
    if (_isLineVisible) {
        if (_isSharpLine) {
            _sharpLineRenderer->ShowRenderer();
        } else {
            _sharpLineRenderer->HideRenderer();
        }
    }
}

void LineDrawingHandlerW4::ApplyModeToSegment(LineRendererHandlerW4& segment) {
    if (!_isLineVisible) {
        return;
    }
    if (_isSharpLine) {
        segment.HideRenderer();
    } else {
        segment.ShowRenderer();
    }
}

// Leaves a segment of no length whose free end UpdateLastPointPosition() can then pull out while
// the old end stays fixed. From (0,0), (1,0) this gives (0,0), (1,0), (1,0), and an update to
// (2,0) makes the last point (2,0).
void LineDrawingHandlerW4::ReplicateLastPoint(bool setStickerMaterial) {
    if (_points.empty()) {
        return;
    }
    AddPoint(_points.back(), setStickerMaterial);
}

void LineDrawingHandlerW4::UpdateLastPointPosition(engine::Vector2 position) {
    if (_points.empty()) {
        return;
    }
    // A lone point is the line's start and must stay put, so a second point is added to be moved
    // instead: (0,0) updated to (3,0) becomes (0,0), (3,0).
    if (_points.size() == 1) {
        AddPoint(position, false);
    }
    _points.back() = position;
    _sharpLineRenderer->UpdateLastPosition(Flat(position));
    // Just the end of the last segment moves; its start is the point before, which hasn't changed.
    if (!_roundLineRenderers.empty()) {
        if (LineRendererHandlerW4* last = _roundLineRenderers.back().Get()) {
            last->UpdateLastPosition(Flat(position));
        }
    }
}

void LineDrawingHandlerW4::RemoveLastPoint() {
    if (_points.empty()) {
        return;
    }
    _points.pop_back();
    _sharpLineRenderer->RemoveLastPosition();
    // Removing the only point finds no segment here, as the first point never had one.
    if (!_roundLineRenderers.empty()) {
        if (LineRendererHandlerW4* last = _roundLineRenderers.back().Get()) {
            // Hidden at once: destruction waits for the end of the frame.
            last->HideRenderer();
            engine::Destroy(last->gameObject());
        }
        // Dropped even if its object was already gone, to keep the segment count one below the
        // point count.
        _roundLineRenderers.pop_back();
    }
}

// A count at or above the current size changes nothing. Five points cut to 3 lose two points and
// two segments.
void LineDrawingHandlerW4::TruncatePoints(std::size_t count) {
    while (_points.size() > count) {
        RemoveLastPoint();
    }
}

void LineDrawingHandlerW4::SetSharpEndings(bool sharpEndings) {
    _isSharpLine = sharpEndings;
    // A hidden line just remembers the mode; ShowLine() applies it later.
    if (!_isLineVisible) {
        return;
    }
    if (sharpEndings) {
        _sharpLineRenderer->ShowRenderer();
    } else {
        _sharpLineRenderer->HideRenderer();
    }
    for (LineRendererHandlerW4* renderer : RoundLineRenderers()) {
        if (sharpEndings) {
            renderer->HideRenderer();
        } else {
            renderer->ShowRenderer();
        }
    }
}

// The point list stays open: closing the path is left to the sharp renderer, so code that needs a
// closed outline has to repeat the first point itself.
void LineDrawingHandlerW4::SetLoopForSharpLine(bool setLoop) {
    _isSharpLineLoop = setLoop;
    _sharpLineRenderer->SetLoop(setLoop);
}

void LineDrawingHandlerW4::ShowLine() {
    // Set before the call below, which would return early while the line still counts as hidden.
    _isLineVisible = true;
    SetSharpEndings(_isSharpLine);
}

// Hides both forms whichever is in use and keeps the mode for the next ShowLine(). The filling is
// not touched.
void LineDrawingHandlerW4::HideLine() {
    _isLineVisible = false;
    _sharpLineRenderer->HideRenderer();
    for (LineRendererHandlerW4* renderer : RoundLineRenderers()) {
        renderer->HideRenderer();
    }
}

// Makes the filling object on first use and reshapes the same one afterwards. The shape is a
// snapshot: moving, adding or removing points later doesn't change it, so call this again after
// such an edit.
void LineDrawingHandlerW4::SetFilling(std::optional<engine::Color> fillingColor) {
    LineFillingHandlerW4* filling = _shapeMesh.Get();
    if (filling == nullptr) {
        filling = GameObjectHandlerHelper::CreateAndGetFromPrefab<LineFillingHandlerW4>(
            std::string(DrawingTemplatePaths::SHAPE_MESH), std::nullopt);
        engine::Transform* transform = filling->gameObject()->transform();
        transform->SetParent(LinesHolder().transform(), false);
        transform->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
        // Placed at the line's own world position, not the holder's, because the outline points
        // are measured from the line.
        transform->SetPosition(gameObject()->transform()->position());
        transform->SetAsFirstSibling();
        _shapeMesh = filling;
    }
    // Works on a copy, so the stored points keep their closing point. An outline A, B, C, A is
    // passed on as A, B, C, because the shape needs each corner once.
    std::vector<engine::Vector2> outline = _points;
    if (outline.size() > 1 && outline.front() == outline.back()) {
        outline.pop_back();
    }
    filling->CreateShapeMesh(outline);
    // Without a colour the last one stays in use, including one set while there was no filling.
    _fillingColor = fillingColor.value_or(_fillingColor);
    filling->SetColor(ShownColor(_fillingColor));
    _hasFilling = true;
}

void LineDrawingHandlerW4::SetFillingColor(engine::Color color) {
    _fillingColor = color;
    if (LineFillingHandlerW4* filling = _shapeMesh.Get()) {
        filling->SetColor(ShownColor(color));
    }
}

void LineDrawingHandlerW4::RemoveFilling() {
    if (LineFillingHandlerW4* filling = _shapeMesh.Get()) {
        // Forgotten at once: its destruction waits for the end of the frame, and a filling
        // set again before then must not land on the dying object.
        filling->gameObject()->SetActive(false);
        engine::Destroy(filling->gameObject());
    }
    // The colour is kept, so SetFilling() without a colour brings the filling back as it was
    // painted.
    _shapeMesh = nullptr;
    _hasFilling = false;
}

// Resets the last round segment and also the sharp renderer, which is a single object and so
// changes along its whole length.
void LineDrawingHandlerW4::SetDefaultMaterialForLastLine() {
    if (!_roundLineRenderers.empty()) {
        if (LineRendererHandlerW4* last = _roundLineRenderers.back().Get()) {
            last->SetDefaultMaterial();
        }
    }
    _sharpLineRenderer->SetDefaultMaterial();
}

// A line with no segments, or whose last segment was destroyed, answers false.
bool LineDrawingHandlerW4::IsLastSegmentSticker() const {
    if (_roundLineRenderers.empty()) {
        return false;
    }
    const LineRendererHandlerW4* last = _roundLineRenderers.back().Get();
    return last != nullptr && last->HasStickerMaterial();
}

// Unlike SetDefaultMaterialForLastLine(), this leaves the sharp renderer alone. It accepts what
// IsLastSegmentSticker() returned, so a state read earlier can be put back.
void LineDrawingHandlerW4::SetLastSegmentSticker(bool sticker) {
    if (_roundLineRenderers.empty()) {
        return;
    }
    if (LineRendererHandlerW4* last = _roundLineRenderers.back().Get()) {
        if (sticker) {
            last->SetStickerMaterial();
        } else {
            last->SetDefaultMaterial();
        }
    }
}

}  // namespace zefo
