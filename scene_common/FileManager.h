#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/resources/FileRoot.h"
#include "framework/ConfigDict.h"
#include "framework/SingletonComponent.h"
#include "framework/WorldEnum.h"

namespace zefo {

// The task structure and the current task, kept across scene loads.
//
// Tasks are "<world>/<unit>/<name>.json" in the data folder ("world4/unitA/03.json"); a
// language variant of a task is "<name>_<code>" ("03_sk-sk"). "FilesStructure/Structure.json"
// lists them: world -> unit -> file names without ".json", in listing order. The current task
// is a unit path ("world4/unitA") and a file name; next and previous step its number by one.
//
// World, unit and file names become paths, so each must be a plain name (one folder entry):
// others are refused with GameException, and left out where they come from the structure.
class FileManager final : public SingletonComponent<FileManager> {
public:
    // The worlds that are scanned, and their folders.
    static inline const std::map<WorldEnum, std::string> WORLD_DICT_NAMES{
        {WorldEnum::World4, "world4"}};

    // Starts reading the structure file (a routine that resumes on a later frame). While a
    // read is under way a second call does nothing: both end with the same structure.
    void Initialize();
    // The structure file has been read.
    bool IsInitialize() const { return _initialize; }

    // Makes a task current and takes the unit's file list. dirPath is "<world>/<unit>". A world
    // missing from the structure fails with the dictionary error, a unit that is no list with
    // a type error, and a file name not listed with GameException
    // "File name (<dirPath>/<fileName>) isn't exist in file structre." (the task is then set
    // all the same, as it was asked for).
    void SetTaskAndRefreshTasksNames(const std::string& dirPath, const std::string& fileName);
    // Sets the current task without looking it up or taking a new file list.
    void SetFilePath(const std::string& dirPath, const std::string& fileName);
    const std::string& GetDirPath() const { return _localDirPath; }
    // The file name; with trim, without leading "0"s and from the first "_" on ("03_de" -> "3").
    std::string GetTrimFileName(bool trim) const;
    // The current task file as data folder + "/" + unit path + "/" + name + ".json". When the
    // unit lists the current language's variant of the task, that variant becomes current.
    std::string GetActualOrDefaultFilePath();
    // The same path relative to the data folder, for file requests and writes.
    std::string GetActualOrDefaultRelativePath();
    // "(task-code)<world>_<unit label>_<first two characters of the name>", from the path
    // relative to the data folder: "(task-code)world4_A_03". GameException when the unit path
    // is not "world<c>/unit<c>...".
    std::string GetCodeForActualTask();
    // The current task's text in the current language, or "". With `fallback`, a text missing
    // in the current language is the first language's (the play scene shows that).
    std::string GetFileTaskText(bool fallback = false);
    // The unit names of the world in structure order (plain names only); none when absent.
    std::vector<std::string> GetUnitsNames(WorldEnum world) const;

    // The neighbouring task of the current unit (its language variant preferred), or no value.
    // A name that is not a number has no neighbours.
    std::optional<std::string> GetNameForNextFile() const;
    std::optional<std::string> GetNameForPrevFile() const;
    // As above, and the result becomes current; FrameworkException "Can't go for next file."
    // or "Can't go for previous file." when there is none.
    std::string GetAndSetNextFile();
    std::string GetAndSetPrevFile();
    bool IsLastFile() const { return !GetNameForNextFile().has_value(); }
    bool IsFirstFile() const { return !GetNameForPrevFile().has_value(); }

    // Rescans the world folders and rewrites the structure file atomically; the structure in
    // memory follows only when the file was written. With a user's folder (DataFolders) the
    // shipped structure file is not written: both folders are scanned and the structure in
    // memory lists the tasks of both, as at the start. GameException when the structure was not
    // read yet ("FileManager is not initialized.") or when the scan or the write fails (the
    // file is then left as it was). The current task and its file list are not touched.
    void RefreshStructureAndStructureFile();
    // The structure the folders will give once this task file is written: the scan, with the
    // file listed in its unit. For a save that writes the structure file with the task.
    ConfigDict StructureAfterSaving(const std::string& dirPath, const std::string& fileName) const;
    // Takes a structure written to the structure file by the caller.
    void TakeStructure(ConfigDict structure) { _tasksStructure = std::move(structure); }
    // world name -> ReadAndCreateWorldStructure, for each world of WORLD_DICT_NAMES whose
    // folder exists under rootPath (the data folder's text, or a path below it).
    ConfigDict ReadAndCreateTasksStructure(const std::string& rootPath) const;
    // unit folder -> names of the task files directly in it, without ".json", in name order;
    // files beside the units, deeper folders, folders that are no unit name and files that are
    // no task name are left out (with a log line).
    ConfigDict ReadAndCreateWorldStructure(const std::string& worldPath) const;

    const ConfigDict& TasksStructure() const { return _tasksStructure; }
    // The file names listed for the unit last set by SetTaskAndRefreshTasksNames.
    const std::vector<std::string>& FilesNames() const { return _filesNames; }
    // The data folder as the runtime names it; STRUCTURE_PATH and TASKS_PATH start with its
    // text.
    engine::FileRoot DataFolder() const;

private:
    engine::Routine ReadStructure();
    // The worlds of WORLD_DICT_NAMES found in the folder, as ReadAndCreateTasksStructure; none
    // when the folder does not exist.
    ConfigDict ScanFolder(const engine::FileRoot& root) const;
    // The units of one world folder, given relative to root.
    ConfigDict ScanWorld(const engine::FileRoot& root, const std::string& world) const;
    std::optional<std::string> NeighbourName(int step) const;
    bool IsListed(const std::string& name) const;
    void SetPaths();

    std::string STRUCTURE_PATH;
    std::string TASKS_PATH;
    ConfigDict _tasksStructure = ConfigDict::object();
    std::string _localDirPath;
    std::string _fileName;
    std::vector<std::string> _filesNames;
    bool _initialize = false;
    engine::RoutineHandle _reading;
};

}  // namespace zefo
