#pragma once

#include <deque>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Geometry.h"
#include "engine/render/LineTessellator.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon behind a moving object. While emitting, the object's world position is added
// (after Update, when it has moved at least `minVertexDistance`); points older than `time`
// seconds of scaled time drop off the tail. Width and colour run from `startWidth` and
// `startColor` at the object to `endWidth` and `endColor` at the tail: an end colour with
// alpha 0 makes the trail fade out.
//
// Template fields: "emitting", "time", "minVertexDistance", "startWidth", "endWidth",
// "startColor", "endColor", "numCornerVertices", "numCapVertices" and the renderer's.
class TrailRenderer final : public Renderer {
public:
    TrailRenderer();

    bool emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    float time() const { return _time; }
    void SetTime(float seconds) { _time = seconds > 0.0f ? seconds : 0.0f; }
    void SetMinVertexDistance(float distance) {
        _minVertexDistance = distance > 0.0f ? distance : 0.0f;
    }
    // Asking for the style to change it changes the picture.
    LineStyle& style() {
        FrameChanges::Mark();
        return _style;
    }
    int pointCount() const { return static_cast<int>(_points.size()); }
    // Forgets every point.
    void Clear() {
        _points.clear();
        FrameChanges::Mark();
    }
    // Ages the points by this many seconds and adds the current position (LateUpdate does it
    // with the frame time).
    void Advance(float seconds);

    void LateUpdate() override;
    void OnDisable() override {
        Renderer::OnDisable();
        Clear();
    }
    void Draw(Painter& painter) override;
    void Bind(FieldBinder& binder) override;

private:
    void AgeAndEmit(float seconds);
    struct Point {
        Vector2 position;
        float age = 0.0f;
    };

    bool _emitting = true;
    float _time = 1.0f;
    float _minVertexDistance = 0.1f;
    LineStyle _style;
    std::deque<Point> _points;  // newest first
    std::vector<Vector2> _scratch;
    Geometry _geometry;
};

}  // namespace engine
