#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/ObjectRef.h"
#include "scene_common/CoulissePseudo3dHandler.h"

namespace zefo {

// The coulisse of World 4. The editor may scale single coulisses, so the record keeps a
// "local-scale" other than (1, 1, 1). ConsumeMe and ShowMe are for animation events.
class CoulisseHandlerW4 : public CoulissePseudo3dHandler {
public:
    // Finds the animator (on the object or its picture), if any.
    void CheckAndAddComponents() override;
    ConfigDict SaveStatus() override;

    // Plays "goConsumed" from the start and removes the coulisse once it has played.
    void ConsumeMe();
    void ShowMe();

private:
    engine::ObjectRef<engine::Animator> _animator;
};

}  // namespace zefo
