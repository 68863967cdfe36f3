/*
 * Sets the catcher's depth once at start, after the base class's start, leaving x and y alone.
 */
#include "world4/play/ProcedureBackgroundConsumerHandlerW4.h"

#include "engine/core/Transform.h"

namespace zefo {

void ProcedureBackgroundConsumerHandlerW4::Start() {
    GameObjectHandler::Start();
    engine::Vector3 position = transform()->position();
    position.z = DEPTH;
    transform()->SetPosition(position);
}

}  // namespace zefo
