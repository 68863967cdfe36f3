/*
 * Lists a renderer in RendererRegistry while it is enabled and gives it a fresh sort stamp when
 * its sorting settings change.
 */
#include "engine/render/Renderer.h"

#include "engine/core/FieldBinder.h"
#include "engine/core/Transform.h"
#include "engine/render/RendererRegistry.h"

namespace engine {

Affine2 WorldAffine(const Transform& transform) {
    // An object at (5, 2) with scale 2 and no rotation gives the points (5, 2), (7, 2) and (5, 4).
    const Vector3 origin = transform.TransformPoint({0.0f, 0.0f, 0.0f});
    const Vector3 x = transform.TransformPoint({1.0f, 0.0f, 0.0f});
    const Vector3 y = transform.TransformPoint({0.0f, 1.0f, 0.0f});
    return Affine2::FromPoints(origin.XY(), x.XY(), y.XY());
}

Renderer::~Renderer() {
    // The registry holds plain pointers, so a renderer destroyed while listed must leave it here.
    RendererRegistry::Remove(*this);
}

void Renderer::OnEnable() {
    RendererRegistry::Add(*this);
}

void Renderer::OnDisable() {
    RendererRegistry::Remove(*this);
}

void Renderer::SortSettingsChanged() {
    _sortStamp = RendererRegistry::SortSettingsChanged();
    FrameChanges::Mark();
}

void Renderer::Bind(FieldBinder& binder) {
    bool on = enabled();
    binder.Field("enabled", on);
    if (binder.IsReading()) {
        SetEnabled(on);
    }
    binder.Field("sortingLayerName", _sortingLayerName);
    binder.Field("sortingOrder", _sortingOrder);
    // The binder writes the fields directly, past the setters that would renew the stamp.
    if (binder.IsReading()) {
        SortSettingsChanged();
    }
}

}  // namespace engine
