#pragma once

#include "framework/ConfigDict.h"

namespace zefo {

// Everything the play scene refuses a task for (the play scene's own validator, with the
// templates and sprites of the running scene), for the editor's save. Throws GameException with
// where in the task the fault is and why.
void ValidateTaskForPlay(const ConfigDict& taskFile);

}  // namespace zefo
