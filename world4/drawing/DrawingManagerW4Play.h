#pragma once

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

    std::vector<DrawningHandlerW4*> Drawings() const;

private:
    std::vector<engine::ObjectRef<DrawningHandlerW4>> _drawings;
};

}  // namespace zefo
