#include "world4/editor/EditorComponents.h"

#include "world4/editor/ProcedureManagerW4Admin.h"

namespace zefo {

void RegisterEditorComponents(engine::ComponentRegistry& registry) {
    registry.Register<ProcedureManagerW4Admin>("ProcedureManagerW4Admin");
}

}  // namespace zefo
