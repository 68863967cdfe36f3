/*
 * Records where an object has been as a deque of ageing world positions and draws them as one
 * line. LateUpdate feeds the frame time to Advance, which ages and trims the points and may add
 * one; Draw then tessellates them behind the live position. The points are already in world space,
 * so Draw passes a default transform instead of the object's.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/FieldBinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

TrailRenderer::TrailRenderer() {
    _style.startWidth = 0.3f;
    _style.endWidth = 0.0f;
    _style.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    _style.cornerVertices = 4;
    _style.endCapVertices = 4;
}

void TrailRenderer::Advance(float seconds) {
    // Kept so that losing the second-to-last point still marks a frame, which removes the ribbon
    // last drawn.
    const std::size_t before = _points.size();
    AgeAndEmit(seconds);
    // A trail of two points or more fades as it ages; one point alone draws nothing.
    if (_points.size() >= 2 || _points.size() != before) {
        FrameChanges::Mark();
    }
}

void TrailRenderer::AgeAndEmit(float seconds) {
    if (seconds > 0.0f) {
        for (Point& p : _points) {
            p.age += seconds;
        }
    }
    // Ages grow towards the back, so checking the tail is enough. A point whose age equals `_time`
    // stays.
    while (!_points.empty() && _points.back().age > _time) {
        _points.pop_back();
    }
    if (!_emitting) {
        return;
    }
    const Vector2 here = transform()->position().XY();
    // Distance is taken from the last recorded point, not the last frame, so slow movement adds
    // up: at 0.04 a frame and a minimum of 0.1, the third frame adds a point.
    if (_points.empty() ||
        Vector2::Distance(_points.front().position, here) >= _minVertexDistance) {
        _points.push_front({here, 0.0f});
    }
}

void TrailRenderer::LateUpdate() {
    Advance(Time::deltaTime());
}

void TrailRenderer::Draw(Painter& painter) {
    if (_points.size() < 2 && !_emitting) {
        return;
    }
    _scratch.clear();
    // The head follows the object even between added points.
    if (_emitting) {
        _scratch.push_back(transform()->position().XY());
    }
    for (const Point& p : _points) {
        _scratch.push_back(p.position);
    }
    TessellateLine(_scratch, _style, _geometry);
    painter.DrawGeometry(_geometry, Affine2{}, Color::White());
}

void TrailRenderer::Bind(FieldBinder& binder) {
    Renderer::Bind(binder);
    binder.Field("emitting", _emitting);
    binder.Field("time", _time);
    binder.Field("minVertexDistance", _minVertexDistance);
    binder.Field("startWidth", _style.startWidth);
    binder.Field("endWidth", _style.endWidth);
    binder.Field("startColor", _style.startColor);
    binder.Field("endColor", _style.endColor);
    binder.Field("numCornerVertices", _style.cornerVertices);
    binder.Field("numCapVertices", _style.endCapVertices);
    if (binder.IsReading()) {
        // The setters are bypassed when reading, so their lower limits are applied again here.
        _time = std::max(_time, 0.0f);
        _minVertexDistance = std::max(_minVertexDistance, 0.0f);
        _style.startWidth = std::max(_style.startWidth, 0.0f);
        _style.endWidth = std::max(_style.endWidth, 0.0f);
        _style.cornerVertices = std::clamp(_style.cornerVertices, 0, 90);
        _style.endCapVertices = std::clamp(_style.endCapVertices, 0, 90);
    }
}

}  // namespace engine
