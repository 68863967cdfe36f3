#include "world4/task/ValidateTaskForPlay.h"

#include "framework/GameException.h"
#include "world4/task/TaskValidator.h"

namespace zefo {

void ValidateTaskForPlay(const ConfigDict& taskFile) {
    // The file's name is the caller's to add; the key path and the reason are what help here.
    if (const std::optional<TaskRefusal> refusal = ValidateTask(taskFile, "")) {
        throw GameException(refusal->keyPath.empty() ? refusal->reason
                                                     : refusal->keyPath + ": " + refusal->reason);
    }
}

}  // namespace zefo
