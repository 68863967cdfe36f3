#pragma once

#include <string>

#include "framework/ConfigDict.h"
#include "world4/task/GameConfigEditorEntries.h"

namespace zefo {

// What the editor's controls and scene hold of a task, read once before saving: the records of
// the grid points (with what stands on them), the cells, the template drawings, the paper, the
// settings and the action buttons. Compose turns it into the task file.
struct EditorTaskRecord {
    ConfigList tiles;
    ConfigList cells;
    ConfigList drawings;
    float playgroundScale = 1.0f;
    ConfigDict backgroundPaper;
    // GameConfigW4::SaveStatus(), to which the entries are added.
    ConfigDict gameConfig;
    GameConfigEditorEntries entries;
    ConfigDict actionButtons;

    // The task file as a record.
    ConfigDict Compose() const;
};

}  // namespace zefo
