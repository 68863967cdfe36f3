#pragma once

#include <string>

#include "world4/task/ProcedureRecord.h"

namespace zefo {

// One place of a program panel kept as data: what its container shows once it scrolls into
// view. A panel holds every place of its program this way and live containers only for the
// places in view.
struct PanelSlot {
    // Oldest first; the last is on top of the stack.
    ProcedureRecord::Container commands;
    std::string sortingLayer = "Panels";
};

}  // namespace zefo
