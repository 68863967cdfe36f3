#pragma once

#include <string>

#include "framework/ConfigDict.h"

namespace zefo {

class FieldHandlerW4Admin;

// The editor scene by meaning, for the state dump: the message line, whether work is unsaved,
// and the task as a save would write it (grid, robot, scenery, procedures, offered buttons),
// with the template drawings read from the scene. A task the editor cannot assemble yet (no
// grid) gives nulls and empty lists for those.
class EditorStateDump final {
public:
    static ConfigDict Read(FieldHandlerW4Admin& field, const std::string& sceneName);
};

}  // namespace zefo
