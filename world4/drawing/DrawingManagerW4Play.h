#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "framework/SingletonComponentDestroy.h"
#include "world4/drawing/DrawningHandlerW4.h"
#include "world4/drawing/LineDrawingHandlerW4.h"

namespace zefo {

// The play scene's record of everything drawn, lines and stamps in creation order.
class DrawingManagerW4Play final : public SingletonComponentDestroy<DrawingManagerW4Play> {
public:
    void Initialize();
    void AddDrawing(DrawningHandlerW4* drawing);
    // The line drawn last, or null; stamps pressed after it do not hide it.
    LineDrawingHandlerW4* GetLastLineDrawing() const;
    // Takes every drawing out of its container (under this registry's parent, keeping its
    // world place) and destroys it, so drawings made right after count from an empty container.
    void RemoveDrawings();
    // The same for the drawings after the first count (an undo takes back only what the last
    // commands drew).
    void RemoveDrawingsFrom(std::size_t count);

    // Registered drawings, destroyed ones included.
    std::size_t Count() const { return _drawings.size(); }
    std::vector<DrawningHandlerW4*> Drawings() const;

private:
    void TakeOut(DrawningHandlerW4& drawing) const;
    void FindLastLine();

    std::vector<engine::ObjectRef<DrawningHandlerW4>> _drawings;
    // Asked for at every step of a move: kept rather than searched for behind the stamps.
    engine::ObjectRef<LineDrawingHandlerW4> _lastLine;
};

}  // namespace zefo
