#pragma once

#include "framework/ConfigDict.h"

namespace zefo {

// Everything the play scene refuses a task for, checked on the records before anything is
// built: TaskFile::Validate, and a robot standing on a grid point of the play area. Throws
// GameException (or the framework's key and kind errors) with the reason.
void ValidateTaskForPlay(const ConfigDict& taskFile);

}  // namespace zefo
