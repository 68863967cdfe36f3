// Kept apart from ScriptRunner.cpp: the play scene's headers and the widget headers the runner
// uses must not meet in one file.
#include "app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "scene_common/FieldHandlerWF.h"
#include "world4/logic/EnumNames.h"
#include "world4/play/FieldHandlerW4Play.h"

namespace zefo {

bool ScriptRunner::IsPlaySceneIdle(engine::Runtime& runtime, std::string& why) {
    for (engine::GameObject* root : runtime.activeScene().GetRootGameObjects()) {
        const auto* field = root->GetComponent<FieldHandlerW4Play>();
        if (field == nullptr) {
            continue;
        }
        if (field->IsIdle()) {
            why.clear();
            return true;
        }
        why = field->IsLevelLoadEnded() && field->Robot() != nullptr
                  ? "the robot is " + std::string(EnumName(field->GetGameState()))
                  : LOADING;
        return false;
    }
    // Another world scene (the editor) is idle once its task is loaded: its file is read on a
    // worker thread, so a fixed number of frames may not be enough on a busy machine.
    for (engine::GameObject* root : runtime.activeScene().GetRootGameObjects()) {
        if (const auto* field = root->GetComponent<FieldHandlerWF>()) {
            if (field->IsLevelLoadEnded()) {
                why.clear();
                return true;
            }
            why = LOADING;
            return false;
        }
    }
    why = "no play scene is loaded";
    return false;
}

}  // namespace zefo
