/*
 * Enters eight drawing component types in the registry, each under a string equal to its class
 * name. Scenes and templates store that string, so it has to stay the same when a class is
 * renamed.
 */
#include "world4/drawing/DrawingComponents.h"

#include "world4/drawing/DrawingManagerW4Play.h"
#include "world4/drawing/LineFillingHandlerW4.h"
#include "world4/drawing/LineHandlerW4Play.h"
#include "world4/drawing/LineRendererHandlerW4.h"
#include "world4/drawing/MeshHandlerW4.h"
#include "world4/drawing/StampDrawingHandlerW4.h"
#include "world4/drawing/TriangulatorHandlerW4.h"

namespace zefo {

void RegisterWorld4DrawingComponents(engine::ComponentRegistry& registry) {
    registry.Register<LineRendererHandlerW4>("LineRendererHandlerW4");
    // This type is declared through DrawingManagerW4Play.h, which includes its header.
    registry.Register<LineDrawingHandlerW4>("LineDrawingHandlerW4");
    registry.Register<LineHandlerW4Play>("LineHandlerW4Play");
    registry.Register<LineFillingHandlerW4>("LineFillingHandlerW4");
    registry.Register<MeshHandlerW4>("MeshHandlerW4");
    registry.Register<TriangulatorHandlerW4>("TriangulatorHandlerW4");
    registry.Register<StampDrawingHandlerW4>("StampDrawingHandlerW4");
    registry.Register<DrawingManagerW4Play>("DrawingManagerW4Play");
}

}  // namespace zefo
