/*
 * Feeds one engine line renderer its vertices, colour, width, endings and material. Appended
 * points go to the renderer and to a private list, whose size is what PositionsCounts reports. The
 * renderer must have come from the template or from CheckAndAddComponents before Initialize or a
 * drawing method runs, because Renderer() dereferences it without a test.
 */
#include "world4/drawing/LineRendererHandlerW4.h"

#include "engine/core/FieldBinder.h"
#include "world4/drawing/DrawingSizeTables.h"

namespace zefo {

void LineRendererHandlerW4::CheckAndAddComponents() {
    GameObjectHandler::CheckAndAddComponents();
    // A renderer already bound from the template is kept; the lookup is the fallback.
    if (!_lineRenderer) {
        _lineRenderer = CheckAndAddComponent<engine::LineRenderer>();
    }
}

void LineRendererHandlerW4::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("lineRenderer", _lineRenderer);
    // One table serves both fields, so a template may give either material to either role.
    const auto names = {
        std::pair<std::string_view, engine::LineMaterial>{"default", engine::LineMaterial::Default},
        std::pair<std::string_view, engine::LineMaterial>{"sticker",
                                                          engine::LineMaterial::Sticker}};
    binder.Enum("defaultMaterial", defaultMaterial, names);
    binder.Enum("stickerMaterial", stickerMaterial, names);
}

void LineRendererHandlerW4::Initialize(bool isSharp, bool setStickerMaterial) {
    gameObject()->SetName(isSharp ? "SharpLineRenderer" : "LineRenderer");
    SetSharpEndings(isSharp);
    // Without the flag the material stays as it is; SetDefaultMaterial is not called here.
    if (setStickerMaterial) {
        SetStickerMaterial();
    }
}

void LineRendererHandlerW4::AddPosition(engine::Vector3 position) {
    // With the object at (2, 0, 0), position (5, 1, 0) is stored as (3, 1, 0). Stored points are
    // not recomputed when the object moves later.
    const engine::Vector3 local = position - gameObject()->transform()->localPosition();
    _positions.push_back(local);
    engine::LineRenderer& renderer = Renderer();
    renderer.SetPositionCount(renderer.positionCount() + 1);
    renderer.SetPosition(renderer.positionCount() - 1, local);
}

void LineRendererHandlerW4::UpdateLastPosition(engine::Vector3 position) {
    engine::LineRenderer& renderer = Renderer();
    renderer.SetPosition(renderer.positionCount() - 1, position);
}

void LineRendererHandlerW4::RemoveLastPosition() {
    if (!_positions.empty()) {
        _positions.pop_back();
    }
    // Guarded apart from the list, since the renderer's vertex count can differ from the list's
    // size.
    engine::LineRenderer& renderer = Renderer();
    if (renderer.positionCount() > 0) {
        renderer.SetPositionCount(renderer.positionCount() - 1);
    }
}

void LineRendererHandlerW4::SetColor(engine::Color color) {
    Renderer().SetStartColor(color);
    Renderer().SetEndColor(color);
}

void LineRendererHandlerW4::SetWidth(std::int32_t width, float scale) {
    // Looked up before either end is set, so a throw leaves both widths alone.
    const float realWidth = DrawingSizeTables::GetRealLineWidth(width) * scale;
    Renderer().SetStartWidth(realWidth);
    Renderer().SetEndWidth(realWidth);
}

void LineRendererHandlerW4::SetSharpEndings(bool sharpEndings) {
    const int vertices = sharpEndings ? 0 : ROUND_VERTICES;
    Renderer().SetNumCornerVertices(vertices);
    Renderer().SetNumCapVertices(vertices);
}

void LineRendererHandlerW4::SetLoop(bool setLoop) {
    Renderer().SetLoop(setLoop);
}

void LineRendererHandlerW4::SetDefaultMaterial() {
    Renderer().SetMaterial(defaultMaterial);
    // Records which of the two material methods ran last; setting a material directly through
    // Renderer() would leave it stale.
    _hasStickerMaterial = false;
    Renderer().SetTextureMode(engine::LineTextureMode::Stretch);
}

void LineRendererHandlerW4::SetStickerMaterial() {
    Renderer().SetMaterial(stickerMaterial);
    _hasStickerMaterial = true;
    Renderer().SetTextureMode(engine::LineTextureMode::Tile);
}

void LineRendererHandlerW4::ShowRenderer() {
    Renderer().SetEnabled(true);
}

void LineRendererHandlerW4::HideRenderer() {
    Renderer().SetEnabled(false);
}

}  // namespace zefo
