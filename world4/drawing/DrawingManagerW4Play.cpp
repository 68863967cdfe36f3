/*
 * Keeps references to the drawn objects in the order they were added. A reference may stop
 * resolving while its entry stays in the list, so readers check each one and skip the empty ones.
 */
#include "world4/drawing/DrawingManagerW4Play.h"

#include "engine/core/Transform.h"

namespace zefo {

void DrawingManagerW4Play::Initialize() {
    _drawings.clear();
}

void DrawingManagerW4Play::AddDrawing(DrawningHandlerW4* drawing) {
    _drawings.emplace_back(drawing);
}

LineDrawingHandlerW4* DrawingManagerW4Play::GetLastLineDrawing() const {
    for (auto drawing = _drawings.rbegin(); drawing != _drawings.rend(); ++drawing) {
        // The cast gives null for a stamp and for an empty reference alike, so line, stamp, stamp
        // still returns the line.
        if (auto* line = dynamic_cast<LineDrawingHandlerW4*>(drawing->Get())) {
            return line;
        }
    }
    return nullptr;
}

void DrawingManagerW4Play::RemoveDrawings() {
    engine::GameObject* parent = gameObject()->parent();
    engine::Transform* target = parent != nullptr ? parent->transform() : nullptr;
    for (const auto& drawing : _drawings) {
        if (DrawningHandlerW4* live = drawing.Get()) {
            // Moved out before Destroy, because destruction waits for the end of the frame and the
            // object would remain a child of its container until then.
            live->gameObject()->transform()->SetParent(target, true);
            engine::Destroy(live->gameObject());
        }
    }
    _drawings.clear();
}

std::vector<DrawningHandlerW4*> DrawingManagerW4Play::Drawings() const {
    std::vector<DrawningHandlerW4*> drawings;
    for (const auto& drawing : _drawings) {
        if (DrawningHandlerW4* live = drawing.Get()) {
            drawings.push_back(live);
        }
    }
    return drawings;
}

}  // namespace zefo
