/*
 * Carries the editor's share of a task's settings from a loaded config into a "game-config"
 * record. FromConfig copies the values out through the config's getters, and AddTo sets them by
 * key on a record the caller owns, replacing values already under those keys.
 */
#include "world4/task/GameConfigEditorEntries.h"

#include "world4/task/GameConfigW4.h"
#include "world4/task/ProcedureRecord.h"
#include "world4/task/TaskFileEnums.h"

namespace zefo {

GameConfigEditorEntries GameConfigEditorEntries::FromConfig(const GameConfigW4& config) {
    GameConfigEditorEntries entries;
    entries.penWidth = config.PenWidth();
    entries.zefosHeading = config.RobotHeading();
    entries.workbookConnection = config.WorkbookConnection();
    entries.email = config.EmailButton();
    entries.taskType = config.TaskType();
    entries.stampNumberRef = config.StampNumberRef();
    entries.tileTexture = config.TileTexture();
    for (const ConfigDict& procedure : config.Procedures()) {
        // Reading and writing again gives the form ProcedureRecord::Write produces, which is what
        // the panels save, instead of the raw record from the config.
        entries.procedures.push_back(ProcedureRecord::Read(procedure).Write());
    }
    return entries;
}

void GameConfigEditorEntries::AddTo(ConfigDict& gameConfigRecord) const {
    gameConfigRecord["pen-width"] = penWidth;
    gameConfigRecord["zefos-heading"] = TaskFileValues::WriteEnum(zefosHeading);
    gameConfigRecord["workbook-connection"] = workbookConnection;
    gameConfigRecord["email"] = email;
    gameConfigRecord["task-type"] = taskType;
    gameConfigRecord["stamp-number-ref"] = stampNumberRef;
    gameConfigRecord["tile-texture"] = tileTexture;
    gameConfigRecord["procedures"] = ConfigDict(procedures);
}

}  // namespace zefo
