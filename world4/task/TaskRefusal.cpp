/*
 * Joins the parts of a refusal into one line, leaving out an empty keyPath together with its
 * colon.
 */
#include "world4/task/TaskRefusal.h"

namespace zefo {

std::string TaskRefusal::Message() const {
    std::string message = "Task file (" + file + ") can't be opened: ";
    if (!keyPath.empty()) {
        message += keyPath + ": ";
    }
    return message + reason;
}

}  // namespace zefo
