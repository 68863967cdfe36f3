#pragma once

#include <string>

namespace zefo {

// Why a task file can't be opened, in terms a teacher can act on: the file, where in it, what.
struct TaskRefusal {
    // The file relative to the data folder ("world4/unitA/01.json").
    std::string file;
    // Where the fault is, keys and list positions joined with " › "
    // ("game-config › procedures[1] › containers[0]"); empty for the file as a whole.
    std::string keyPath;
    // What was expected and what was found.
    std::string reason;

    // "Task file ({file}) can't be opened: {keyPath}: {reason}" (without the key path when it is
    // empty).
    std::string Message() const;
};

}  // namespace zefo
