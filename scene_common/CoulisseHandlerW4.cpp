/*
 * Adds an optional animator and a saved scale to the depth-sorted coulisse. Without an animator,
 * ConsumeMe still destroys the object after the delay and ShowMe does nothing.
 */
#include "scene_common/CoulisseHandlerW4.h"

#include "engine/core/Object.h"
#include "framework/ConfigWrite.h"

namespace zefo {

namespace {
// Long enough for the shrink-and-fade clip.
constexpr float CONSUMED_DESTROY_DELAY = 1.0f;
}  // namespace

void CoulisseHandlerW4::CheckAndAddComponents() {
    CoulissePseudo3dHandler::CheckAndAddComponents();
    _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

ConfigDict CoulisseHandlerW4::SaveStatus() {
    ConfigDict status = CoulissePseudo3dHandler::SaveStatus();
    // The inherited status has had its scale erased, so it is added back here: (2, 2, 1) is saved,
    // (1, 1, 1) is left out.
    if (const engine::Vector3 scale = LocalScale(); scale != engine::Vector3::One()) {
        status["local-scale"] = ConfigWrite::Vector(scale);
    }
    return status;
}

void CoulisseHandlerW4::ConsumeMe() {
    if (engine::Animator* animator = _animator.Get()) {
        // Rebinding comes before the trigger, so the clip starts from a reset animator and the
        // reset cannot undo the trigger.
        animator->Rebind();
        animator->SetTrigger("goConsumed");
    }
    engine::Destroy(gameObject(), CONSUMED_DESTROY_DELAY);
}

void CoulisseHandlerW4::ShowMe() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->Rebind();
    }
}

}  // namespace zefo
