/*
 * Ties each World 4 editor component class to a text name in the registry passed in. It keeps no
 * state of its own: one call adds the whole set, and the caller's registry then holds the only
 * link between a name in scene data and a C++ class.
 */
#include "world4/editor/EditorComponents.h"

#include "world4/editor/ColorPickerW4Admin.h"
#include "world4/editor/CoulisseClickHandlerW4Admin.h"
#include "world4/editor/DragPointClickHandlerW4Admin.h"
#include "world4/editor/DrawingManagerW4Admin.h"
#include "world4/editor/FieldEngineHandlerW4Admin.h"
#include "world4/editor/FieldHandlerW4Admin.h"
#include "world4/editor/LineHandlerW4Admin.h"
#include "world4/editor/ProcedureManagerW4Admin.h"
#include "world4/editor/RobotClickHandlerW4Admin.h"
#include "world4/editor/RobotHandlerW4Admin.h"
#include "world4/editor/StampDrawingClickHandlerW4Admin.h"
#include "world4/editor/StampDrawingHandlerW4Admin.h"
#include "world4/editor/ToggleDrawingHandlerW4Admin.h"

namespace zefo {

// The compiler checks the class in the angle brackets but not the string beside it, so renaming a
// class leaves its text name behind, and both must be changed together with the scenes that use
// it. A new component needs its include and a line here.
void RegisterEditorComponents(engine::ComponentRegistry& registry) {
    registry.Register<FieldEngineHandlerW4Admin>("FieldEngineHandlerW4Admin");
    registry.Register<FieldHandlerW4Admin>("FieldHandlerW4Admin");
    registry.Register<DrawingManagerW4Admin>("DrawingManagerW4Admin");
    registry.Register<ToggleDrawingHandlerW4Admin>("ToggleDrawingHandlerW4Admin");
    registry.Register<LineHandlerW4Admin>("LineHandlerW4Admin");
    registry.Register<StampDrawingHandlerW4Admin>("StampDrawingHandlerW4Admin");
    registry.Register<DragPointClickHandlerW4Admin>("DragPointClickHandlerW4Admin");
    registry.Register<StampDrawingClickHandlerW4Admin>("StampDrawingClickHandlerW4Admin");
    registry.Register<ColorPickerW4Admin>("ColorPickerW4Admin");
    registry.Register<RobotHandlerW4Admin>("RobotHandlerW4Admin");
    registry.Register<RobotClickHandlerW4Admin>("RobotClickHandlerW4Admin");
    registry.Register<CoulisseClickHandlerW4Admin>("CoulisseClickHandlerW4Admin");
    registry.Register<ProcedureManagerW4Admin>("ProcedureManagerW4Admin");
}

}  // namespace zefo
