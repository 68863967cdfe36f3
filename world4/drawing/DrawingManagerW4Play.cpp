/*
 * Keeps references to the drawn lines and stamps in the order they were added, and beside them a
 * reference to the newest line. The references don't keep a drawing alive, so an entry can outlive
 * its object, and the code that walks the list tests each entry before using it. Whatever changes
 * the list must also bring the newest-line reference up to date.
 */
#include "world4/drawing/DrawingManagerW4Play.h"

#include "engine/core/Transform.h"

namespace zefo {

void DrawingManagerW4Play::Initialize() {
    _drawings.clear();
    _lastLine = nullptr;
}

void DrawingManagerW4Play::AddDrawing(DrawningHandlerW4* drawing) {
    _drawings.emplace_back(drawing);
    if (auto* line = dynamic_cast<LineDrawingHandlerW4*>(drawing)) {
        _lastLine = line;
    }
}

LineDrawingHandlerW4* DrawingManagerW4Play::GetLastLineDrawing() const {
    if (LineDrawingHandlerW4* line = _lastLine.Get()) {
        return line;
    }
    // The kept line was destroyed under the registry: an older one may still stand.
    for (auto drawing = _drawings.rbegin(); drawing != _drawings.rend(); ++drawing) {
        // A destroyed drawing gives null here and a stamp fails the cast, so one test passes over
        // both.
        if (auto* line = dynamic_cast<LineDrawingHandlerW4*>(drawing->Get())) {
            return line;
        }
    }
    return nullptr;
}

void DrawingManagerW4Play::FindLastLine() {
    // Cleared first, so that a list left without lines doesn't keep a line that was just removed.
    _lastLine = nullptr;
    for (auto drawing = _drawings.rbegin(); drawing != _drawings.rend(); ++drawing) {
        if (auto* line = dynamic_cast<LineDrawingHandlerW4*>(drawing->Get())) {
            _lastLine = line;
            return;
        }
    }
}

void DrawingManagerW4Play::TakeOut(DrawningHandlerW4& drawing) const {
    engine::GameObject* parent = gameObject()->parent();
    drawing.gameObject()->transform()->SetParent(parent != nullptr ? parent->transform() : nullptr,
                                                 true);
    engine::Destroy(drawing.gameObject());
}

void DrawingManagerW4Play::RemoveDrawings() {
    for (const auto& drawing : _drawings) {
        if (DrawningHandlerW4* live = drawing.Get()) {
            TakeOut(*live);
        }
    }
    _drawings.clear();
    _lastLine = nullptr;
}

void DrawingManagerW4Play::RemoveDrawingsFrom(std::size_t count) {
    // The count is a place in the list with dead entries included, so take it from Count(), not
    // from the size of Drawings(). With five entries and a count of 3, entries 3 and 4 go.
    if (count >= _drawings.size()) {
        return;
    }
    for (std::size_t k = count; k < _drawings.size(); ++k) {
        if (DrawningHandlerW4* live = _drawings[k].Get()) {
            TakeOut(*live);
        }
    }
    _drawings.resize(count);
    FindLastLine();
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
