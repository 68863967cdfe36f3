/*
 * Keeps a tree of worlds, units and task file names in memory and steers one current task through
 * it. Initialize must come first: it sets the paths, completes interrupted saves and starts the
 * routine that reads the structure file and merges in the user's folder.
 * SetTaskAndRefreshTasksNames then takes one unit's name list from that tree, and the language
 * variant and the next and previous lookups search that list, not the disk. The scanning methods
 * rebuild the tree from the folders, for a refresh or for a caller that is about to save a task.
 */
#include "scene_common/FileManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/FileError.h"
#include "engine/resources/FileFormatError.h"
#include "engine/resources/FileRequest.h"
#include "engine/resources/FileSystem.h"
#include "engine/resources/JsonFile.h"
#include "framework/FrameworkException.h"
#include "framework/GameException.h"
#include "framework/IDictionaryExtension.h"
#include "framework/PathHelper.h"
#include "framework/StringFormat.h"
#include "framework/TypeMismatchException.h"
#include "scene_common/DataFileNames.h"
#include "scene_common/DataFileReader.h"
#include "scene_common/DataFolders.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/SaveJournal.h"

namespace zefo {

namespace {

constexpr std::string_view JSON_EXTENSION = ".json";

// Keeps empty parts, so "a//b" gives three parts and "a/" gives "a" and "". The result has at
// least one part, even for an empty path. CheckTaskPath depends on this to refuse doubled or
// trailing slashes.
std::vector<std::string> SplitAtSlash(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('/', start);
        parts.emplace_back(path.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// "<world>/<unit>" and a file name, each part one plain name; else GameException.
void CheckTaskPath(const std::string& dirPath, const std::string& fileName) {
    const std::vector<std::string> parts = SplitAtSlash(dirPath);
    // The size test comes first because the && chain then indexes parts[0] and parts[1].
    // "world4/unitA" passes it with two parts, while "world4" and "world4/unitA/x" stop there.
    const bool plain = parts.size() == 2 && DataFileNames::IsPlainName(parts[0]) &&
                       DataFileNames::IsPlainName(parts[1]) && DataFileNames::IsPlainName(fileName);
    if (!plain) {
        throw GameException(FormatMessage(
            "Task path ({0}/{1}) is refused: a unit path is a world and a unit folder joined "
            "by \"/\", and a task a file name, each one plain name.",
            {DataFileNames::Printable(dirPath), DataFileNames::Printable(fileName)}));
    }
}

// The number a trimmed file name stands for; "" (a name of zeros) is 0.
std::optional<int> TaskNumber(std::string_view trimmed) {
    if (trimmed.empty()) {
        return 0;
    }
    int number = 0;
    const auto [end, error] =
        std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    // Besides a parse error or a number too large for int, this refuses leftover text: "3a" parses
    // as 3, but end stops at the "a", so there is no number.
    if (error != std::errc() || end != trimmed.data() + trimmed.size()) {
        return std::nullopt;
    }
    return number;
}

// Relative paths for the file services; the game's own paths start with the folder's text.
std::string Relative(const engine::FileRoot& root, std::string_view path) {
    return root.ToRelative(path);
}

// Lays the units of `over` onto `base`: a unit in both lists the names of both, in name order
// as a folder scan gives them; a unit or world only in `over` is added after the others.
void MergeStructure(ConfigDict& base, const ConfigDict& over) {
    for (const auto& [world, units] : over.items()) {
        // A world that is missing from base, or is there with another kind of value, starts as an
        // empty object, so the unit loop below can index into it.
        if (!base.contains(world) || !base[world].is_object()) {
            base[world] = ConfigDict::object();
        }
        ConfigDict& baseUnits = base[world];
        for (const auto& [unit, names] : units.items()) {
            // With no usable list in base there is nothing to combine, so the names from over are
            // taken as they are, without sorting.
            if (!baseUnits.contains(unit) || !baseUnits[unit].is_array()) {
                baseUnits[unit] = names;
                continue;
            }
            std::vector<std::string> merged;
            for (const ConfigDict* list : std::array<const ConfigDict*, 2>{&baseUnits[unit], &names}) {
                for (const ConfigDict& name : *list) {
                    if (name.is_string()) {
                        merged.push_back(name.get<std::string>());
                    }
                }
            }
            // std::unique drops equal neighbours only, so the sort has to come first. With "01",
            // "03" in base and "02", "03" in over, the sorted list is 01, 02, 03, 03 and the
            // result 01, 02, 03.
            std::sort(merged.begin(), merged.end());
            merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
            baseUnits[unit] = merged;
        }
    }
}

}  // namespace

// Built from the runtime settings on each call, while TASKS_PATH and STRUCTURE_PATH keep the text
// from the last SetPaths call.
engine::FileRoot FileManager::DataFolder() const {
    return engine::FileRoot(runtime().settings().dataRoot);
}

void FileManager::SetPaths() {
    TASKS_PATH = DataFolder().Text();
    STRUCTURE_PATH = PathHelper::Join(TASKS_PATH, "FilesStructure", "Structure.json");
}

void FileManager::Initialize() {
    // The paths must be set before the routine starts, because ReadStructure takes its copy of
    // STRUCTURE_PATH from them.
    SetPaths();
    // A save cut short by a crash is completed before anything reads the folder.
    for (const std::string& line : SaveJournal(DataFolder()).Recover()) {
        engine::Log::Info(line);
    }
    if (_reading.IsRunning()) {
        return;
    }
    _reading = StartRoutine(ReadStructure());
}

engine::Routine FileManager::ReadStructure() {
    // Root and path are locals of the routine, so the request and any error text keep naming the
    // same file across the suspensions below, even if SetPaths runs again meanwhile.
    const engine::FileRoot root = DataFolder();
    const std::string path = STRUCTURE_PATH;
    const engine::FileRequest request =
        engine::FileRequest::Start(root, Relative(root, PathHelper::WebRequestPath(path)),
                                   engine::JsonLimits::Structure().maxBytes);
    // Observed on a later frame even when the read was quick, so callers see one order.
    co_await engine::NextFrame{};
    co_await request;
    // An exception from here leaves the routine before the two assignments at its end, so the
    // previous structure stays and IsInitialize does not turn true.
    ConfigDict structure = DataFileReader::ReadObject(request, path, "Can't read file.",
                                                     engine::JsonLimits::Structure());
    if (const std::optional<engine::FileRoot> user = DataFolders::User()) {
        try {
            MergeStructure(structure, ScanFolder(*user));
        } catch (const engine::FileError& e) {
            // The shipped tasks still play; the user's own are missing until the folder reads.
            engine::Log::Error(FormatMessage("Can't scan the user's tasks ({0}): {1}",
                                             {user->Text(), e.what()}));
        }
    }
    // The structure is built in a local and published together with the flag, with no suspension
    // between them. Code that sees IsInitialize as true therefore finds the merged structure in
    // place.
    _tasksStructure = std::move(structure);
    _initialize = true;
}

void FileManager::SetTaskAndRefreshTasksNames(const std::string& dirPath,
                                              const std::string& fileName) {
    // Checked before any member changes, so a refused path leaves the current task and the file
    // list as they were.
    CheckTaskPath(dirPath, fileName);
    _fileName = fileName;
    _localDirPath = dirPath;
    const std::vector<std::string> parts = SplitAtSlash(dirPath);
    const std::string& worldName = parts[0];
    const std::string& unitName = parts[1];

    // A world or unit that can't be found throws here or just below, after the task was set but
    // before the list is replaced: _filesNames then still holds the names of the unit taken
    // before.
    const ConfigDict world =
        IDictionaryExtension::GetOrThrow<ConfigDict>(_tasksStructure, worldName);
    const auto unit = IDictionaryExtension::GetOrNull<std::optional<ConfigList>>(world, unitName);
    if (!unit.has_value()) {
        throw TypeMismatchException(FormatMessage(
            "value under key ({0}) has the wrong kind, expected (list of file names), found "
            "(nothing) in world ({1})",
            {unitName, worldName}));
    }
    std::vector<std::string> names;
    // A bad entry costs only itself: it is logged and skipped, and the unit's other names stay
    // usable.
    for (const ConfigDict& entry : *unit) {
        if (entry.is_string() && DataFileNames::IsPlainName(entry.get_ref<const std::string&>())) {
            names.push_back(entry.get<std::string>());
        } else {
            engine::Log::Error(FormatMessage(
                "Task structure entry ({0}) of unit ({1}) is left out: it is no plain file name.",
                {ToJsonExcerpt(entry), DataFileNames::Printable(dirPath)}));
        }
    }
    // Replaced before the lookup, since IsListed searches _filesNames. When the name turns out not
    // to be listed, the new unit's list stays in place.
    _filesNames = std::move(names);
    if (!IsListed(fileName)) {
        throw GameException(FormatMessage("File name ({0}/{1}) isn't exist in file structre.",
                                          {dirPath, fileName}));
    }
}

// The file list is left alone, so variant and neighbour lookups keep using the names from the last
// SetTaskAndRefreshTasksNames call.
void FileManager::SetFilePath(const std::string& dirPath, const std::string& fileName) {
    CheckTaskPath(dirPath, fileName);
    _localDirPath = dirPath;
    _fileName = fileName;
}

std::string FileManager::GetTrimFileName(bool trim) const {
    if (!trim) {
        return _fileName;
    }
    // For a name of zeros find_first_not_of returns npos, and std::min turns that into the length,
    // so substr gives "" instead of throwing. "00" becomes "", which TaskNumber reads as 0.
    std::string name =
        _fileName.substr(std::min(_fileName.find_first_not_of('0'), _fileName.size()));
    // Without a "_" find returns npos and the whole rest is kept. "03_sk-sk" was cut to "3_sk-sk"
    // above and becomes "3" here.
    return name.substr(0, name.find('_'));
}

bool FileManager::IsListed(const std::string& name) const {
    return std::find(_filesNames.begin(), _filesNames.end(), name) != _filesNames.end();
}

// Not a plain getter: with "03" current and language "sk-sk", a listed "03_sk-sk" becomes the
// current name, and later calls see it. An empty language code or an unlisted variant leaves the
// name unchanged.
std::string FileManager::GetActualOrDefaultFilePath() {
    const std::string& code = LocalizationManager::INSTANCE().LanguageCode();
    if (!code.empty()) {
        const std::string variant = FormatMessage("{0}_{1}", {_fileName, code});
        if (IsListed(variant)) {
            _fileName = variant;
        }
    }
    // Lets a caller ask for the path before Initialize has run.
    if (TASKS_PATH.empty()) {
        SetPaths();
    }
    return PathHelper::Join(TASKS_PATH, _localDirPath, FormatMessage("{0}.json", {_fileName}));
}

std::string FileManager::GetActualOrDefaultRelativePath() {
    return Relative(DataFolder(), GetActualOrDefaultFilePath());
}

// Goes through GetActualOrDefaultRelativePath, so it too can switch the current name to its
// language variant. The code stays the same, because only the first two characters of the name
// enter it: "03" and "03_sk-sk" both give "(task-code)world4_A_03".
std::string FileManager::GetCodeForActualTask() {
    // Cut relative to the data folder: the folder's own path may hold "world" or "unit".
    const std::string relative = GetActualOrDefaultRelativePath();
    const std::vector<std::string> parts = SplitAtSlash(relative);
    constexpr std::string_view WORLD = "world";
    constexpr std::string_view UNIT = "unit";
    const std::size_t world = parts.size() == 3 ? parts[0].find(WORLD) : std::string::npos;
    const std::size_t unit = parts.size() == 3 ? parts[1].find(UNIT) : std::string::npos;
    // npos is tested before the addition, which would wrap round to a small index. The >= tests
    // demand a character after each word, as it is read below: in "world4" the word ends at 5 and
    // the length is 6, while a bare "world" is refused.
    if (world == std::string::npos || world + WORLD.size() >= parts[0].size() ||
        unit == std::string::npos || unit + UNIT.size() >= parts[1].size()) {
        throw GameException(FormatMessage(
            "Can't make a task code for ({0}): a task is world<c>/unit<c>/<name>.json.",
            {relative}));
    }
    const std::string worldCode = std::string(WORLD) + parts[0][world + WORLD.size()];
    const std::string unitLabel(1, parts[1][unit + UNIT.size()]);
    return FormatMessage("(task-code){0}_{1}_{2}", {worldCode, unitLabel, _fileName.substr(0, 2)});
}

// Throws GameException, as GetCodeForActualTask does, when the current path has no task code. An
// empty result therefore means a missing text, not a malformed path.
std::string FileManager::GetFileTaskText(bool fallback) {
    const LocalizationManager& localization = LocalizationManager::INSTANCE();
    const std::string code = GetCodeForActualTask();
    return fallback ? localization.GetTaskTextOrFallback(code) : localization.GetTaskText(code);
}

// A world that is unknown or absent gives an empty list, but one present with the wrong kind of
// value throws, so a damaged structure is not mistaken for an empty world.
std::vector<std::string> FileManager::GetUnitsNames(WorldEnum world) const {
    std::vector<std::string> units;
    const auto name = WORLD_DICT_NAMES.find(world);
    if (name == WORLD_DICT_NAMES.end()) {
        return units;
    }
    const auto found = _tasksStructure.find(name->second);
    if (found == _tasksStructure.end()) {
        return units;
    }
    if (!found->is_object()) {
        throw TypeMismatchException(FormatMessage(
            "value under key ({0}) has the wrong kind, expected (dictionary of units), found ({1})",
            {name->second, ToJsonExcerpt(*found)}));
    }
    for (const auto& [unit, files] : found->items()) {
        if (DataFileNames::IsPlainName(unit)) {
            units.push_back(unit);
        } else {
            engine::Log::Error(
                FormatMessage("Unit ({0}) of world ({1}) is left out: it is no plain folder name.",
                              {DataFileNames::Printable(unit), name->second}));
        }
    }
    return units;
}

// Works on the number, not on the position in the list: from "03" a step of +1 looks for 4, and if
// that is not listed there is no neighbour, even when "05" exists.
std::optional<std::string> FileManager::NeighbourName(int step) const {
    const std::optional<int> number = TaskNumber(GetTrimFileName(true));
    if (!number.has_value()) {
        return std::nullopt;
    }
    // Widened before adding, so a step from the largest int can't overflow. From "00" a step of -1
    // gives -1, which ends the search.
    const long long candidate = static_cast<long long>(*number) + step;
    if (candidate < 0) {
        return std::nullopt;
    }
    // Pads to two digits to match the listed names: 3 + 1 becomes "04", while 9 + 1 becomes "10".
    const std::string text = (candidate < 10 ? "0" : "") + std::to_string(candidate);
    const std::string& code = LocalizationManager::INSTANCE().LanguageCode();
    if (!code.empty()) {
        const std::string variant = FormatMessage("{0}_{1}", {text, code});
        if (IsListed(variant)) {
            return variant;
        }
    }
    if (IsListed(text)) {
        return text;
    }
    return std::nullopt;
}

std::optional<std::string> FileManager::GetNameForNextFile() const {
    return NeighbourName(+1);
}

std::optional<std::string> FileManager::GetNameForPrevFile() const {
    return NeighbourName(-1);
}

std::string FileManager::GetAndSetNextFile() {
    std::optional<std::string> name = GetNameForNextFile();
    if (!name.has_value()) {
        throw FrameworkException("Can't go for next file.");
    }
    // Reached only when a neighbour was found, so a failed step leaves the current task where it
    // was. The unit path does not change.
    _fileName = *name;
    return *name;
}

std::string FileManager::GetAndSetPrevFile() {
    std::optional<std::string> name = GetNameForPrevFile();
    if (!name.has_value()) {
        throw FrameworkException("Can't go for previous file.");
    }
    _fileName = *name;
    return *name;
}

// Worlds without a folder get no key at all. Errors from listing the folders are not caught here
// but pass to the caller, as RefreshStructureAndStructureFile expects.
ConfigDict FileManager::ReadAndCreateTasksStructure(const std::string& rootPath) const {
    const engine::FileRoot root = DataFolder();
    ConfigDict structure = ConfigDict::object();
    for (const auto& [world, worldName] : WORLD_DICT_NAMES) {
        const std::string worldPath = PathHelper::Join(rootPath, worldName);
        if (engine::IsDirectory(root, Relative(root, worldPath))) {
            structure[worldName] = ReadAndCreateWorldStructure(worldPath);
        }
    }
    return structure;
}

ConfigDict FileManager::ScanFolder(const engine::FileRoot& root) const {
    ConfigDict structure = ConfigDict::object();
    // A user's folder that does not exist yet counts as one without tasks, so merging its result
    // changes nothing.
    if (!engine::IsDirectory(root, "")) {
        return structure;
    }
    for (const auto& [world, worldName] : WORLD_DICT_NAMES) {
        if (engine::IsDirectory(root, worldName)) {
            structure[worldName] = ScanWorld(root, worldName);
        }
    }
    return structure;
}

ConfigDict FileManager::ReadAndCreateWorldStructure(const std::string& worldPath) const {
    const engine::FileRoot root = DataFolder();
    return ScanWorld(root, Relative(root, worldPath));
}

ConfigDict FileManager::ScanWorld(const engine::FileRoot& root, const std::string& world) const {
    const std::string& worldPath = world;
    ConfigDict units = ConfigDict::object();
    for (const std::string& unit : engine::ListDirectory(root, world).directories) {
        if (!DataFileNames::IsUnitName(unit)) {
            engine::Log::Info(FormatMessage(
                "Folder ({0}) of ({1}) is left out: a unit is \"unit\" and one letter or digit.",
                {DataFileNames::Printable(unit), worldPath}));
            continue;
        }
        ConfigDict names = ConfigDict::array();
        const std::string unitPath = PathHelper::Join(world, unit);
        for (const std::string& file :
             engine::ListDirectory(root, unitPath, JSON_EXTENSION).files) {
            // Cuts the extension off, so "03_sk-sk.json" is checked and listed as "03_sk-sk", the
            // form the current file name has too.
            const std::string name = file.substr(0, file.find(JSON_EXTENSION));
            if (DataFileNames::IsTaskFileName(name)) {
                names.push_back(name);
            } else {
                engine::Log::Info(FormatMessage(
                    "File ({0}) of ({1}) is left out: a task file is named by its two-digit "
                    "number, optionally with \"_\" and a language code.",
                    {DataFileNames::Printable(file), unitPath}));
            }
        }
        // Stored even when no file qualified, so an empty unit folder still appears as a unit,
        // with an empty list.
        units[unit] = std::move(names);
    }
    return units;
}

ConfigDict FileManager::StructureAfterSaving(const std::string& dirPath,
                                             const std::string& fileName) const {
    CheckTaskPath(dirPath, fileName);
    const std::vector<std::string> parts = SplitAtSlash(dirPath);
    // Scans the data folder alone, without the user's tasks, and changes neither the disk nor the
    // structure in memory. TASKS_PATH must have been set before.
    ConfigDict structure = ReadAndCreateTasksStructure(TASKS_PATH);
    ConfigDict& units = structure[parts[0]];
    // A world or unit the scan did not find is created here, so the first task of a new unit can
    // be listed before its folder exists.
    if (!units.is_object()) {
        units = ConfigDict::object();
    }
    ConfigDict& names = units[parts[1]];
    if (!names.is_array()) {
        names = ConfigDict::array();
    }
    std::vector<std::string> listed = names.get<std::vector<std::string>>();
    // Saving over an existing task must not list it twice. A new name goes in at its sorted place,
    // which needs the list to be in order already: "02" saved into 01, 03 gives 01, 02, 03.
    if (std::find(listed.begin(), listed.end(), fileName) == listed.end()) {
        // In the scan's order: by name.
        listed.insert(std::upper_bound(listed.begin(), listed.end(), fileName), fileName);
        names = listed;
    }
    return structure;
}

void FileManager::RefreshStructureAndStructureFile() {
    if (!_initialize) {
        throw GameException("FileManager is not initialized.");
    }
    const engine::FileRoot root = DataFolder();
    ConfigDict structure;
    try {
        structure = ReadAndCreateTasksStructure(TASKS_PATH);
        if (const std::optional<engine::FileRoot> user = DataFolders::User()) {
            // The shipped structure file stays as shipped; the user's tasks are scanned at
            // every start, so nothing of theirs needs a file of its own.
            MergeStructure(structure, ScanFolder(*user));
        } else {
            // Written before the member is assigned at the end: if the write throws, that
            // assignment is skipped and memory keeps the old structure, in step with the old file.
            engine::WriteJsonFile(root, Relative(root, STRUCTURE_PATH), structure);
        }
    } catch (const engine::FileError& e) {
        throw GameException(FormatMessage("Can't refresh the task structure ({0}): {1}",
                                          {STRUCTURE_PATH, e.what()}));
    } catch (const engine::FileFormatError& e) {
        throw GameException(FormatMessage("Can't refresh the task structure ({0}): {1}",
                                          {STRUCTURE_PATH, e.what()}));
    }
    _tasksStructure = std::move(structure);
}

}  // namespace zefo
