/*
 * Reads `timer` once, in Start, so the template or SetTimer must have set it before then.
 */
#include "scene_common/DestroyHandler.h"

#include "engine/core/Runtime.h"

namespace zefo {

void DestroyHandler::Start() {
    Handler::Start();
    runtime().Destroy(gameObject(), timer);
}

void DestroyHandler::Bind(engine::FieldBinder& binder) {
    Handler::Bind(binder);
    binder.Field("timer", timer);
}

}  // namespace zefo
