/*
 * Runs the task editor: it fills a file panel from the open task, checks what the author types,
 * and reads, saves or drops task files together with their texts. Work that replaces the open task
 * goes through a scene reload, so the request or file choice is left in GlobalData or FileManager
 * for the next scene instance to pick up. Once a load has settled, a text snapshot of the task is
 * taken, and later comparisons with it decide whether an action must be asked for twice. Saving
 * and dropping point FileManager at the typed task while they work and put the previous one back
 * on failure. Results and refusals reach the author through ShowMessage.
 */
#include "world4/editor/FieldHandlerWAdmin.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/QuitRequest.h"
#include "engine/resources/FileError.h"
#include "engine/resources/FileFormatError.h"
#include "engine/resources/FileSystem.h"
#include "engine/resources/JsonFile.h"
#include "framework/GameException.h"
#include "framework/GlobalData.h"
#include "scene_common/DataFileNames.h"
#include "scene_common/DataFolders.h"
#include "scene_common/FileManager.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/SaveJournal.h"
#include "world4/editor/EditorInputs.h"
#include "world4/editor/FilesSnapshot.h"
#include "world4/editor/MessageLine.h"
#include "world4/task/TaskFile.h"
#include "world4/task/ValidateTaskForPlay.h"

namespace zefo {

namespace {

// Keys in GlobalData that carry a new-grid request across the scene reload: BtnCreateTilesClick
// writes them, Awake, Update and CreateNewLevel read them.
constexpr const char* CREATE_NEW_LEVEL = "create-new-level";
constexpr const char* TILES_ROWS = "tiles-rows";
constexpr const char* TILES_COLUMNS = "tiles-columns";

// An unbound field reads as "", so callers can't tell a missing widget from an empty one.
std::string Text(const engine::ObjectRef<engine::InputField>& input) {
    return input ? input->text() : std::string();
}

// Filling a field from code must not look like typing: without the notification, the task text's
// listener neither checks the text nor opens the preview.
void SetText(const engine::ObjectRef<engine::InputField>& input, std::string_view text) {
    if (input) {
        input->SetTextWithoutNotify(text);
    }
}

void Wire(const engine::ObjectRef<engine::Button>& button, std::function<void()> click) {
    if (button) {
        button->onClick.AddListener(std::move(click));
    }
}

}  // namespace

// The flag is latched once per scene instance. After BtnCreateTilesClick sets the global item, the
// old instance may still get an Update, but its own member stayed false, so it doesn't consume the
// request meant for the next one.
void FieldHandlerWAdmin::Awake() {
    // Only the scene loaded for the request serves it, not the one that asked for it.
    _newLevelRequested = GlobalData::INSTANCE().GetItemOrDefault(CREATE_NEW_LEVEL, false);
    FieldHandlerWF::Awake();
}

void FieldHandlerWAdmin::Start() {
    FieldHandlerWF::Start();
    // Closing the window asks like the buttons do; a guard left by a closed editor lets go.
    engine::QuitRequest::SetCloseGuard([self = engine::ObjectRef<FieldHandlerWAdmin>(this)] {
        // The reference gives null once the editor is gone, and the guard then allows closing; a
        // captured raw pointer would dangle here.
        FieldHandlerWAdmin* editor = self.Get();
        return editor == nullptr || editor->MayDropChanges("Close the window");
    });
    Wire(_btnCreateTiles, [this] { BtnCreateTilesClick(); });
    Wire(_btnReadFile, [this] { BtnReadFileClick(); });
    Wire(_btnSaveToFile, [this] { BtnSaveToFileClick(); });
    Wire(_btnDropOwnCopy, [this] { BtnDropOwnCopyClick(); });
    Wire(_btnScreenShot, [this] { BtnScreenShotClick(); });
    Wire(_btnPlay, [this] { SwitchPlayAndAdminScene(); });
    Wire(_btnInsertDeleteTiles, [this] { BtnInsertRemoveTilesClick(); });
    Wire(_btnCloseInsertDeleteTiles, [this] { BtnCloseInsertRemoveTilesClick(); });
    if (_dropDownLanguage) {
        _dropDownLanguage->onValueChanged.AddListener(
            [this](int) { DropdownLanguageOnValueChange(); });
    }
    // Nothing typed is cut: a text too long is kept, said so while typing, and refused by Save.
    // The field keeps the author's own lines unwrapped; the preview beside it wraps them.
    if (engine::InputField* input = _inputTaskText.Get()) {
        // The check only warns. The typed text stays in the field, and the preview is refreshed
        // even when the text was refused.
        input->onValueChanged.AddListener([this](const std::string& text) {
            if (const auto refused = EditorInputs::CheckTaskText(text)) {
                ShowMessage(*refused, true);
            }
            ShowTaskTextPreview(text);
        });
        input->onEndEdit.AddListener([this](const std::string&) { HideTaskTextPreview(); });
    }
}

void FieldHandlerWAdmin::ShowTaskTextPreview(const std::string& text) {
    if (_labelTaskTextPreview) {
        _labelTaskTextPreview->SetText(text);
    }
    if (_taskTextPreview) {
        // An empty text hides the preview, so clearing the field doesn't leave an empty box beside
        // it.
        _taskTextPreview->gameObject()->SetActive(!text.empty());
    }
}

void FieldHandlerWAdmin::HideTaskTextPreview() {
    if (_taskTextPreview) {
        _taskTextPreview->gameObject()->SetActive(false);
    }
}

void FieldHandlerWAdmin::Update() {
    FieldHandlerWF::Update();
    // The bootstrap serves the new-grid request only after reading a task file; a new unit
    // has none, and the author must still be able to start one.
    if (_newLevelRequested && IsLevelLoadEnded() &&
        GlobalData::INSTANCE().GetItemOrDefault(CREATE_NEW_LEVEL, false)) {
        CreateNewLevel();
    }
    // Runs after CreateNewLevel, because a pending request blocks the snapshot; a request served
    // above is already cleared when this call tests it.
    TakeStateWhenLoaded();
    const engine::Input* input = engine::Input::Current();
    // Shift may be held for any time, but R counts only in the frame it goes down, so holding both
    // keys doesn't recalculate on every frame.
    if (input != nullptr && input->GetKey(engine::Key::LeftShift) &&
        input->GetKeyDown(engine::Key::R)) {
        RecalculateTilesPositions();
    }
}

void FieldHandlerWAdmin::TakeStateWhenLoaded() {
    // A few frames after the load, so that what the load set up on later frames is counted.
    constexpr int FRAMES_AFTER_LOAD = 2;
    // The counter is last in the condition on purpose: short-circuiting keeps it at 0 until the
    // load has ended and no request is pending. The first call that gets there makes it 1 and
    // returns, the second makes it 2 and takes the state.
    if (_stateTaken || !IsLevelLoadEnded() ||
        GlobalData::INSTANCE().GetItemOrDefault(CREATE_NEW_LEVEL, false) ||
        ++_framesLoaded < FRAMES_AFTER_LOAD) {
        return;
    }
    _savedState = EditorState();
    _stateTaken = true;
}

// The snapshot is the JSON a save would write, a newline, then the task text. SaveTaskFiles builds
// _savedState in the same form by hand; if the two ever differ, a task just saved would count as
// changed.
std::optional<std::string> FieldHandlerWAdmin::EditorState() {
    try {
        return GetJsonForSaveToFile() + "\n" + Text(_inputTaskText);
    } catch (const std::exception&) {
        // A task that can't be turned into a record gives no state instead of an error. Two such
        // states compare equal, while one of them against a real text counts as a change.
        return std::nullopt;
    }
}

bool FieldHandlerWAdmin::HasUnsavedChanges() {
    // Until the first snapshot is taken nothing counts as unsaved. Each call builds the whole task
    // text again, so it belongs in answers to author actions rather than in per-frame code.
    return _stateTaken && EditorState() != _savedState;
}

bool FieldHandlerWAdmin::AskedAgainInTime(const std::string& action) {
    const double now = runtime().time().unscaledTime;
    // With the limit of 5 seconds, an action asked at 10.0 is confirmed by the same action at
    // 14.9; at 15.1 it is only asked anew. The action text is the key, so a different action in
    // between replaces the pending one and the first must be asked twice again.
    if (_dropAsked == action && now - _dropAskedAt <= DROP_CONFIRM_SECONDS) {
        // A confirmation is used up, so a third press starts a new question.
        _dropAsked.clear();
        return true;
    }
    _dropAsked = action;
    _dropAskedAt = now;
    return false;
}

bool FieldHandlerWAdmin::MayDropChanges(const std::string& action) {
    if (!HasUnsavedChanges()) {
        // With nothing to lose, an older question is forgotten; otherwise it could confirm a press
        // made after new edits within the time limit.
        _dropAsked.clear();
        return true;
    }
    if (AskedAgainInTime(action)) {
        return true;
    }
    const std::string keep =
        _openTaskPath.empty()
            ? std::string("or Save to keep them as a new task")
            : FormatMessage("or Save with {0} in the file panel to keep them", {_openTaskPath});
    ShowMessage(
        FormatMessage("The task has unsaved changes: {0} again to drop them, {1}.", {action, keep}),
        true);
    return false;
}

void FieldHandlerWAdmin::SwitchPlayAndAdminScene() {
    // The button and the keys are one action: a press of either confirms the other.
    if (MayDropChanges("Play (or Alt + Ctrl + A)")) {
        FieldHandlerWF::SwitchPlayAndAdminScene();
    }
}

// The strings are the field names used by the template. A widget without a line here keeps an
// empty reference, and helpers such as Wire, Text and SetText then silently pass over it.
void FieldHandlerWAdmin::Bind(engine::FieldBinder& binder) {
    FieldHandlerWF::Bind(binder);
    binder.Field("playgroundContainer", _playgroundContainer);
    binder.Field("inputDirPath", _inputDirPath);
    binder.Field("inputFileName", _inputFileName);
    binder.Field("inputTaskText", _inputTaskText);
    binder.Field("inputRows", _inputRows);
    binder.Field("inputColumns", _inputColumns);
    binder.Field("dropDownLanguage", _dropDownLanguage);
    binder.Field("btnCreateTiles", _btnCreateTiles);
    binder.Field("btnReadFile", _btnReadFile);
    binder.Field("btnSaveToFile", _btnSaveToFile);
    binder.Field("btnDropOwnCopy", _btnDropOwnCopy);
    binder.Field("btnScreenShot", _btnScreenShot);
    binder.Field("btnPlay", _btnPlay);
    binder.Field("taskTextPreview", _taskTextPreview);
    binder.Field("labelTaskTextPreview", _labelTaskTextPreview);
    binder.Field("btnInsertDeleteTiles", _btnInsertDeleteTiles);
    binder.Field("btnCloseInsertDeleteTiles", _btnCloseInsertDeleteTiles);
    binder.Field("panelInsertDeleteTiles", _panelInsertDeleteTiles);
    binder.Field("infoPanel", _infoPanel);
    binder.Field("toggleWorkbook", _toggleWorkbook);
    binder.Field("labelMessage", _labelMessage);
}

// The panel is filled after the base step, from FileManager rather than from levelDict, so it
// shows the task FileManager regards as current.
void FieldHandlerWAdmin::LoadLevel(const ConfigDict& levelDict) {
    FieldHandlerWF::LoadLevel(levelDict);
    FileManager& files = FileManager::INSTANCE();
    SetText(_inputDirPath, files.GetDirPath());
    SetText(_inputFileName, files.GetTrimFileName(false));
    try {
        _openTaskPath = files.GetActualOrDefaultRelativePath();
    } catch (const std::exception&) {
        // Without a path the task counts as a new grid: saving it over an existing file has to be
        // asked for twice.
        _openTaskPath.clear();
    }
    try {
        SetText(_inputTaskText, files.GetFileTaskText());
        if (const std::string note = MissingTextsNote(files.GetCodeForActualTask());
            !note.empty()) {
            // The note starts with a space because SaveTaskFiles appends it to another sentence;
            // standing alone, it loses that space.
            ShowMessage(note.substr(1), false);
        }
    } catch (const GameException& e) {
        // A unit whose name gives no task code has no text; the grid still loads.
        ShowMessage(e.what(), true);
    }
    UpdateLanguage();
}

// Creates no tiles itself; it resets the request and the panel. The task text field is left as it
// is.
void FieldHandlerWAdmin::CreateNewLevel() {
    GlobalData& global = GlobalData::INSTANCE();
    // The request must be cleared here, or Update would serve it again each frame and
    // TakeStateWhenLoaded would never take a snapshot.
    global.SetItem(CREATE_NEW_LEVEL, false);
    _newLevelRequested = false;
    _openTaskPath.clear();
    SetText(_inputDirPath, FileManager::INSTANCE().GetDirPath());
    SetText(_inputFileName, "");
    // The sizes are read as std::int32_t, the type BtnCreateTilesClick stores them with; a size
    // that was not stored shows as 0.
    SetText(_inputRows, std::to_string(global.GetItemOrDefault<std::int32_t>(TILES_ROWS, 0)));
    SetText(_inputColumns, std::to_string(global.GetItemOrDefault<std::int32_t>(TILES_COLUMNS, 0)));
    UpdateLanguage();
}

// A derived editor overrides this to supply its record. With null the JSON part of the editor
// state is empty, so only a changed task text counts as unsaved.
ConfigDict FieldHandlerWAdmin::GetTaskForSaveToFile() {
    return nullptr;
}

std::string FieldHandlerWAdmin::GetJsonForSaveToFile() {
    const ConfigDict task = GetTaskForSaveToFile();
    return task.is_null() ? std::string() : engine::DumpJson(task);
}

// The virtual function binds the template of the same name to TileHandler, which takes in every
// living tile. An override can pick a narrower tile type; the template then skips tiles that
// aren't of that type.
void FieldHandlerWAdmin::DeleteRowOrColumn(TilesLine index, float scale) {
    DeleteRowOrColumn<TileHandler>(index, scale);
}

void FieldHandlerWAdmin::InsertRowOrColumn(TilesLine index, float scale,
                                           const std::string& pathTile,
                                           const std::string& pathTileAdmin) {
    InsertRowOrColumn<TileHandler>(index, scale, pathTile, pathTileAdmin);
}

// _tiles may hold references to tiles destroyed elsewhere. They are filtered here instead of
// erased, so an index in _tiles need not match one in the returned list.
std::vector<TileHandler*> FieldHandlerWAdmin::LivingTiles() const {
    std::vector<TileHandler*> tiles;
    for (const engine::ObjectRef<TileHandler>& tile : _tiles) {
        if (TileHandler* living = tile.Get()) {
            tiles.push_back(living);
        }
    }
    return tiles;
}

// The size of the grid is the highest row number in use, not a count of rows; an empty grid gives
// 0.
int FieldHandlerWAdmin::GetMaxRow() const {
    int maxRow = 0;
    for (TileHandler* tile : LivingTiles()) {
        maxRow = std::max(maxRow, tile->Row());
    }
    return maxRow;
}

int FieldHandlerWAdmin::GetMaxColumn() const {
    int maxColumn = 0;
    for (TileHandler* tile : LivingTiles()) {
        maxColumn = std::max(maxColumn, tile->Column());
    }
    return maxColumn;
}

engine::Vector2 FieldHandlerWAdmin::TileLocalPosition(int row, int column, int maxRow,
                                                      int maxColumn) const {
    // Dividing by 2.0f keeps the half steps of even sizes. With gaps 2.155 and 1.775, a grid of 2
    // rows and 3 columns puts tile (1,1) at x = 2.155 * (1 - 2) = -2.155 and y = 1.775 * (1.5 - 1)
    // = 0.8875; tile (2,3) lies at (2.155, -0.8875).
    return {GAPTONEXT_H * (static_cast<float>(column) - static_cast<float>(maxColumn + 1) / 2.0f),
            GAPTONEXT_V * (static_cast<float>(maxRow + 1) / 2.0f - static_cast<float>(row))};
}

void FieldHandlerWAdmin::RecalculateTilesPositions() {
    // The size is taken once before the loop, since GetMaxRow and GetMaxColumn each walk the whole
    // list.
    const int maxRow = GetMaxRow();
    const int maxColumn = GetMaxColumn();
    for (TileHandler* tile : LivingTiles()) {
        const engine::Vector2 position =
            TileLocalPosition(tile->Row(), tile->Column(), maxRow, maxColumn);
        // Only x and y are recalculated; z is kept, so the depth order of the tiles doesn't
        // change.
        tile->SetLocalPosition({position.x, position.y, tile->LocalPosition().z});
    }
}

// The name is built from the current numbers, so this has to be called after SetRow or SetColumn,
// as the insert and delete templates do.
void FieldHandlerWAdmin::RenameTile(TileHandler& tile) const {
    tile.gameObject()->SetName(FormatMessage(
        "Tile({0},{1})", {std::to_string(tile.Row()), std::to_string(tile.Column())}));
}

void FieldHandlerWAdmin::ShowMessage(const std::string& text, bool isError) {
    // The message is kept as well as shown, so LastMessage and LastMessageIsError can report the
    // outcome of an action afterwards.
    _lastMessage = text;
    _lastMessageIsError = isError;
    MessageLine::Show(_labelMessage.Get(), text, isError);
    if (isError) {
        engine::Log::Error(text);
    } else {
        engine::Log::Info(text);
    }
}

// Turns an exception into a message such as "Saving failed: ...". Only std::exception and its
// descendants are caught.
void FieldHandlerWAdmin::RunGuarded(std::string_view action, const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& e) {
        ShowMessage(FormatMessage("{0} failed: {1}", {action, e.what()}), true);
    }
}

// Members of this object don't carry over to the scene loaded again; what must survive is put into
// GlobalData, FileManager or LocalizationManager before this call.
void FieldHandlerWAdmin::ReloadScene() {
    LoadSceneOrLog(runtime().activeScene().name());
}

void FieldHandlerWAdmin::BtnCreateTilesClick() {
    const std::optional<int> rows = EditorInputs::ParseGridSize(Text(_inputRows));
    const std::optional<int> columns = EditorInputs::ParseGridSize(Text(_inputColumns));
    // Sizes are checked before MayDropChanges, so a refused size neither asks about unsaved work
    // nor counts as the first of two presses.
    if (!rows || !columns) {
        ShowMessage(FormatMessage("Grid size ({0} x {1}) is refused: rows and columns must be "
                                  "whole numbers from 1 to {2}.",
                                  {DataFileNames::Printable(Text(_inputRows)),
                                   DataFileNames::Printable(Text(_inputColumns)),
                                   std::to_string(EditorInputs::MAX_GRID_CELLS_PER_SIDE)}),
                    true);
        return;
    }
    if (!MayDropChanges("New grid")) {
        return;
    }
    GlobalData& global = GlobalData::INSTANCE();
    // The request and its sizes must be stored before the reload, because Awake of the next scene
    // instance looks for them.
    global.SetItem(CREATE_NEW_LEVEL, true);
    global.SetItem<std::int32_t>(TILES_ROWS, *rows);
    global.SetItem<std::int32_t>(TILES_COLUMNS, *columns);
    ReloadScene();
}

void FieldHandlerWAdmin::BtnReadFileClick() {
    ReadTaskFile(true);
}

void FieldHandlerWAdmin::ReadTaskFile(bool confirmDrop) {
    const std::string dirPath = Text(_inputDirPath);
    std::string fileName = Text(_inputFileName);
    // An empty panel, as after a new grid, is nothing to read, so this returns without a message.
    if (dirPath.empty() || fileName.empty()) {
        return;
    }
    if (const auto refused = EditorInputs::CheckUnitPath(dirPath)) {
        ShowMessage(*refused, true);
        return;
    }
    // With the language code "de", "05_en" becomes "05", while "05_de" stays as typed. The cut
    // comes before CheckTaskName, so the name checked is the name that is used.
    const std::size_t underscore = fileName.find('_');
    if (underscore != std::string::npos &&
        fileName.substr(underscore + 1) != LocalizationManager::INSTANCE().LanguageCode()) {
        // Another language's variant: the plain task is read (or this language's variant).
        fileName = fileName.substr(0, underscore);
        SetText(_inputFileName, fileName);
    }
    if (const auto refused = EditorInputs::CheckTaskName(fileName)) {
        ShowMessage(*refused, true);
        return;
    }
    // DropdownLanguageOnValueChange passes false because it has already asked; asking here again
    // would stop the reload it has scheduled.
    if (confirmDrop && !MayDropChanges("Read")) {
        return;
    }
    FileManager& files = FileManager::INSTANCE();
    // Remembered before the switch, because the scene still shows this task if the new one can't
    // be set.
    const std::string previousDir = files.GetDirPath();
    const std::string previousName = files.GetTrimFileName(false);
    try {
        files.SetTaskAndRefreshTasksNames(dirPath, fileName);
    } catch (const std::exception& e) {
        ShowMessage(FormatMessage("Reading failed: {0}", {e.what()}), true);
        try {
            files.SetTaskAndRefreshTasksNames(previousDir, previousName);
        } catch (const std::exception&) {
            // The previous task may not have been listed either; the failure is told above.
        }
        // The panel goes back to the open task as well; otherwise a later Save would aim at the
        // file that could not be read.
        ShowOpenTaskInPanel();
        return;
    }
    // Nothing is loaded into this instance: FileManager now holds the chosen task, and the
    // reloaded scene fills itself from there.
    ReloadScene();
}

void FieldHandlerWAdmin::BtnSaveToFileClick() {
    const std::string dirPath = Text(_inputDirPath);
    const std::string fileName = Text(_inputFileName);
    if (const auto refused = EditorInputs::CheckUnitPath(dirPath)) {
        ShowMessage(*refused, true);
        return;
    }
    if (const auto refused = EditorInputs::CheckTaskName(fileName)) {
        ShowMessage(*refused, true);
        return;
    }
    if (const auto refused = EditorInputs::CheckTaskText(Text(_inputTaskText))) {
        ShowMessage(*refused, true);
        return;
    }
    // The three inputs are checked by now. Failures thrown while preparing the files become
    // messages in RunGuarded; a failed commit is reported by SaveTaskFiles itself.
    RunGuarded("Saving", [&] { SaveTaskFiles(dirPath, fileName); });
}

void FieldHandlerWAdmin::SaveTaskFiles(const std::string& dirPath, const std::string& fileName) {
    // Everything that can be worked out is worked out before the first write. The task is
    // built once: checked as a record, written as its text, which is then the saved state.
    const ConfigDict task = GetTaskForSaveToFile();
    const std::string json = task.is_null() ? std::string() : engine::DumpJson(task);
    FileManager& files = FileManager::INSTANCE();
    LocalizationManager& localization = LocalizationManager::INSTANCE();
    // The user's folder when there is one: a shipped task saved becomes the teacher's copy.
    const engine::FileRoot root = DataFolders::Writable();
    const bool ownFolder = DataFolders::User().has_value();
    const std::string previousDir = files.GetDirPath();
    const std::string previousName = files.GetTrimFileName(false);
    // FileManager works out paths and codes from its current task, so it has to point at the
    // target during the save. Each exit before the files are committed must call this, or
    // FileManager would name a task that the scene doesn't show.
    const auto putBack = [&] { files.SetFilePath(previousDir, previousName); };
    files.SetFilePath(dirPath, fileName);
    std::string taskPath;
    std::string writtenName;
    std::string taskCode;
    ConfigDict structure;
    try {
        taskPath = files.GetActualOrDefaultRelativePath();
        // May differ from the typed name, since FileManager can resolve it to a language variant;
        // from here on the resolved name is used.
        writtenName = files.GetTrimFileName(false);
        taskCode = files.GetCodeForActualTask();
        try {
            ValidateTaskForPlay(task);
            // The play reads a task only up to this size.
            if (json.size() > engine::JsonLimits::Task().maxBytes) {
                throw GameException(FormatMessage(
                    "it is {0} bytes, more than the {1} a task file may have",
                    {std::to_string(json.size()),
                     std::to_string(engine::JsonLimits::Task().maxBytes)}));
            }
        } catch (const std::exception& e) {
            throw GameException(FormatMessage("the game would refuse this task: {0}", {e.what()}));
        }
        // Worked out before any write, so a failure here leaves the files alone.
        structure = files.StructureAfterSaving(dirPath, writtenName);
    } catch (...) {
        putBack();
        throw;
    }
    // Another task than the open one is replaced only when asked twice.
    if (taskPath != _openTaskPath && engine::IsFile(DataFolders::Holding(taskPath), taskPath) &&
        !AskedAgainInTime("Save as " + taskPath)) {
        putBack();
        ShowMessage(FormatMessage("{0} is another task than the one open ({1}): Save again to "
                                  "replace it with this one.",
                                  {taskPath, _openTaskPath.empty() ? "a new grid" : _openTaskPath}),
                    true);
        return;
    }
    const std::string languageCode = localization.GetLanguageCode();
    // The code becomes part of a file path below, so anything but a plain name is stopped before
    // that path is built.
    if (!DataFileNames::IsPlainName(languageCode)) {
        putBack();
        throw GameException(FormatMessage("Language code ({0}) is no plain name.",
                                          {DataFileNames::Printable(languageCode)}));
    }
    const std::string languagePath = FormatMessage("Localization/text_{0}.json", {languageCode});
    ConfigDict texts;
    try {
        // The user's text file holds only the texts written here; the first one starts it.
        texts = ownFolder && !engine::IsFile(root, languagePath)
                    ? ConfigDict::object()
                    : engine::ReadJsonFile(root, languagePath, engine::JsonLimits::Texts());
        if (!texts.is_object()) {
            throw GameException(
                FormatMessage("Language file ({0}) doesn't hold a JSON object.", {languagePath}));
        }
    } catch (...) {
        putBack();
        throw;
    }
    // Sets or replaces this one task's text; an empty field stores "", which MissingTextsNote
    // still reports as missing.
    texts[taskCode] = Text(_inputTaskText);
    const std::string structurePath(STRUCTURE_FILE);
    // The task and its text go into one commit, so neither is saved without the other.
    std::vector<SaveJournal::Change> changes{{taskPath, json},
                                             {languagePath, engine::DumpJson(texts, languagePath)}};
    // With a user's folder the shipped structure file stays as shipped: the user's tasks are
    // scanned at every start.
    if (!ownFolder) {
        changes.push_back({structurePath, engine::DumpJson(structure, structurePath)});
    }

    // Looked up before the commit, because saving the first task of a unit may create its
    // directory.
    const bool unitExisted = engine::IsDirectory(root, dirPath);
    try {
        SaveJournal(root).Commit(changes);
    } catch (const std::exception& e) {
        if (!unitExisted) {
            std::error_code ignored;
            // std::filesystem::remove deletes a directory only when it is empty, so a unit holding
            // files stays; the error code keeps a failure here from hiding the message about the
            // save.
            std::filesystem::remove(root.Absolute() / dirPath, ignored);
        }
        putBack();
        ShowMessage(FormatMessage("Saving failed, the task, language and structure files are "
                                  "left as they were: {0}",
                                  {e.what()}),
                    true);
        return;
    }
    // The user's tasks are scanned again because no structure file was written for them; otherwise
    // the structure worked out earlier is exactly what was committed and can be taken over.
    if (ownFolder) {
        files.RefreshStructureAndStructureFile();
    } else {
        files.TakeStructure(std::move(structure));
    }
    // The name that was written: the language variant when the unit lists one.
    files.SetTaskAndRefreshTasksNames(dirPath, writtenName);
    localization.Reinitialize(languageCode);
    SetText(_inputFileName, writtenName);
    _openTaskPath = taskPath;
    // Same form as EditorState, built from the JSON that was written. Setting _stateTaken also
    // covers a save made before the first snapshot.
    _savedState = json + "\n" + Text(_inputTaskText);
    _stateTaken = true;
    std::string message = FormatMessage("Saved {0}.", {taskPath});
    if (const std::string gap = NumberingGap(files.FilesNames()); !gap.empty()) {
        message += " " + gap;
    }
    ShowMessage(message + MissingTextsNote(taskCode), false);
}

// For "world4/unitA/05.json" the panel shows "world4/unitA" and "05". A new grid has no file, so
// only the name is emptied and the unit stays.
void FieldHandlerWAdmin::ShowOpenTaskInPanel() {
    if (_openTaskPath.empty()) {
        SetText(_inputFileName, "");
        return;
    }
    const std::filesystem::path open(_openTaskPath);
    SetText(_inputDirPath, open.parent_path().string());
    SetText(_inputFileName, open.stem().string());
}

std::string FieldHandlerWAdmin::NumberingGap(const std::vector<std::string>& names) {
    std::vector<int> numbers;
    for (const std::string& name : names) {
        if (DataFileNames::IsTaskFileName(name)) {
            // Relies on IsTaskFileName accepting only names that start with two digits: "05" gives
            // 0 * 10 + 5 = 5.
            numbers.push_back((name[0] - '0') * 10 + (name[1] - '0'));
        }
    }
    std::sort(numbers.begin(), numbers.end());
    // Several files may share a number, such as a plain task and its language variant. Left in,
    // the duplicate would look like a gap; unique needs the sorted order.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    int expected = 1;
    for (const int number : numbers) {
        // For 1, 2, 4 the third number meets expected 3, so "03" is reported. Only the first gap
        // is told; a unit that starts at 2 reports "01".
        if (number != expected) {
            return FormatMessage(
                "Note: the unit has no task {0}, so next and previous stop before it.",
                {(expected < 10 ? "0" : "") + std::to_string(expected)});
        }
        ++expected;
    }
    return {};
}

// Lists the languages with no usable text for the task. The result starts with a space so that it
// can follow another sentence; it is "" when no language is missing.
std::string FieldHandlerWAdmin::MissingTextsNote(const std::string& taskCode) const {
    const LocalizationManager& localization = LocalizationManager::INSTANCE();
    const engine::FileRoot root = FileManager::INSTANCE().DataFolder();
    std::vector<std::string> missing;
    for (const auto& [code, name] : localization.GetLanguageDict().items()) {
        if (!DataFileNames::IsPlainName(code)) {
            continue;
        }
        try {
            const ConfigDict texts =
                engine::ReadJsonFile(root, FormatMessage("Localization/text_{0}.json", {code}));
            const auto text = texts.find(taskCode);
            if (text != texts.end() && text->is_string() &&
                !text->get_ref<const std::string&>().empty()) {
                // The only way past the push_back below for a plain code: a missing key, a value
                // that isn't a string, an empty string and an unreadable file all end up in the
                // list.
                continue;
            }
        } catch (const std::exception&) {
            // A language without a readable file has no text either.
        }
        missing.push_back(code);
    }
    if (missing.empty()) {
        return {};
    }
    std::string list;
    for (const std::string& code : missing) {
        list += (list.empty() ? "" : ", ") + code;
    }
    return FormatMessage(" No text yet in: {0} (the game shows the first language's text there).",
                         {list});
}

void FieldHandlerWAdmin::BtnDropOwnCopyClick() {
    const std::string dirPath = Text(_inputDirPath);
    const std::string fileName = Text(_inputFileName);
    if (const auto refused = EditorInputs::CheckUnitPath(dirPath)) {
        ShowMessage(*refused, true);
        return;
    }
    if (const auto refused = EditorInputs::CheckTaskName(fileName)) {
        ShowMessage(*refused, true);
        return;
    }
    // DropOwnCopy dereferences the user's folder without a test of its own, so this check has to
    // come first.
    if (!DataFolders::User()) {
        ShowMessage("This data folder is used as it is: there is no own copy to drop.", true);
        return;
    }
    RunGuarded("Dropping the copy", [&] { DropOwnCopy(dirPath, fileName); });
}

void FieldHandlerWAdmin::DropOwnCopy(const std::string& dirPath, const std::string& fileName) {
    FileManager& files = FileManager::INSTANCE();
    const engine::FileRoot user = *DataFolders::User();
    const engine::FileRoot shipped = DataFolders::Shipped();
    const std::string previousDir = files.GetDirPath();
    const std::string previousName = files.GetTrimFileName(false);
    // FileManager is switched only to resolve the path, name and code, then put back at once, so
    // the refusals below can simply return.
    files.SetFilePath(dirPath, fileName);
    std::string taskPath;
    std::string taskName;
    std::string taskCode;
    try {
        taskPath = files.GetActualOrDefaultRelativePath();
        taskName = files.GetTrimFileName(false);
        taskCode = files.GetCodeForActualTask();
    } catch (...) {
        files.SetFilePath(previousDir, previousName);
        throw;
    }
    files.SetFilePath(previousDir, previousName);
    if (!engine::IsFile(user, taskPath)) {
        ShowMessage(FormatMessage("{0} has no own copy to drop: it is read as shipped.", {taskPath}),
                    true);
        return;
    }
    if (!engine::IsFile(shipped, taskPath)) {
        // Nothing shipped to go back to: dropping would delete the teacher's own task.
        ShowMessage(FormatMessage("{0} is a task of your own, not a copy of a shipped one; it is "
                                  "kept (delete its file to remove it).",
                                  {taskPath}),
                    true);
        return;
    }
    // Only now: a refusal above drops nothing, so it needs no confirming.
    if (!MayDropChanges("Drop my copy")) {
        return;
    }
    // Every language's own text of the task goes with it, so the shipped texts show again.
    FilesSnapshot snapshot(user);
    // The changed texts are collected in memory first. A language file that can't be read throws
    // out of this loop before anything was written or deleted, and RunGuarded reports it.
    std::vector<std::pair<std::string, ConfigDict>> textFiles;
    constexpr std::string_view LOCALIZATION = "Localization";
    if (engine::IsDirectory(user, LOCALIZATION)) {
        for (const std::string& file : engine::ListDirectory(user, LOCALIZATION, ".json").files) {
            const std::string path = FormatMessage("{0}/{1}", {std::string(LOCALIZATION), file});
            ConfigDict texts = engine::ReadJsonFile(user, path);
            // Files without this task's text are left out, so they are neither rewritten nor kept
            // in the snapshot.
            if (texts.is_object() && texts.contains(taskCode)) {
                texts.erase(taskCode);
                snapshot.Keep(path);
                textFiles.emplace_back(path, std::move(texts));
            }
        }
    }
    // The snapshot must hold the task file before the block below starts, since Restore can bring
    // back only what was kept.
    snapshot.Keep(taskPath);
    try {
        for (const auto& [path, texts] : textFiles) {
            engine::WriteJsonFile(user, path, texts);
        }
        std::error_code error;
        // remove returns false without an error when the file isn't there, so both results are
        // tested; either one leads to the restore below.
        if (!std::filesystem::remove(user.ResolveForWrite(taskPath), error) || error) {
            throw GameException(FormatMessage("Can't remove {0}/{1}: {2}",
                                              {user.Text(), taskPath, error.message()}));
        }
        files.RefreshStructureAndStructureFile();
        files.SetTaskAndRefreshTasksNames(dirPath, taskName);
    } catch (const std::exception& e) {
        std::string message = FormatMessage(
            "Dropping the copy failed, your copy and its texts are left as they were: {0}",
            {e.what()});
        // Restore returns what it could not put back, and each of these is added to the message so
        // the author knows which files to look at.
        for (const std::string& failure : snapshot.Restore()) {
            message += FormatMessage(" Could not put back: {0}", {failure});
        }
        files.SetFilePath(previousDir, previousName);
        ShowMessage(message, true);
        return;
    }
    LocalizationManager::INSTANCE().Reinitialize(std::nullopt);
    ShowMessage(FormatMessage("Dropped your copy of {0}; the shipped task is back.", {taskPath}),
                false);
    // The scene still shows the dropped copy until the reload. Clearing this keeps it from being
    // treated as unsaved work in the meantime.
    _stateTaken = false;
    ReloadScene();
}

void FieldHandlerWAdmin::BtnScreenShotClick() {
    ScreenShotToFile();
}

// The panel is shown and hidden by moving it between two anchored positions, y 305 and y 705; it
// is not deactivated. The info panel works the same way.
void FieldHandlerWAdmin::BtnInsertRemoveTilesClick() {
    if (_panelInsertDeleteTiles) {
        _panelInsertDeleteTiles->SetAnchoredPosition(INSERT_DELETE_PANEL_SHOWN);
    }
}

void FieldHandlerWAdmin::BtnCloseInsertRemoveTilesClick() {
    if (_panelInsertDeleteTiles) {
        _panelInsertDeleteTiles->SetAnchoredPosition(INSERT_DELETE_PANEL_HIDDEN);
    }
}

void FieldHandlerWAdmin::ShowInfoPanel() {
    if (_infoPanel) {
        _infoPanel->SetAnchoredPosition(INFO_PANEL_SHOWN);
    }
}

void FieldHandlerWAdmin::CloseInfoPanel() {
    if (_infoPanel) {
        _infoPanel->SetAnchoredPosition(INFO_PANEL_HIDDEN);
    }
}

void FieldHandlerWAdmin::UpdateLanguage() {
    if (!_dropDownLanguage) {
        return;
    }
    const LocalizationManager& localization = LocalizationManager::INSTANCE();
    std::vector<std::string> codes;
    for (const auto& [code, name] : localization.GetLanguageDict().items()) {
        codes.push_back(code);
    }
    // The options must be in place before IndexOf can find the current language. If the code isn't
    // among them, the selection is left alone.
    _dropDownLanguage->SetOptions(std::move(codes));
    if (const auto index = _dropDownLanguage->IndexOf(localization.GetLanguageCode())) {
        // Set without notifying, since this is no choice by the author and must not run
        // DropdownLanguageOnValueChange.
        _dropDownLanguage->SetValueWithoutNotify(*index);
    }
}

void FieldHandlerWAdmin::DropdownLanguageOnValueChange() {
    if (!_dropDownLanguage) {
        return;
    }
    LocalizationManager& localization = LocalizationManager::INSTANCE();
    const std::string chosen = _dropDownLanguage->captionText();
    // Choosing the current language again changes nothing, so it neither asks nor reloads.
    if (chosen == localization.GetLanguageCode()) {
        return;
    }
    // The action text doesn't name the language, so after the warning a second choice within the
    // time limit goes ahead whichever other language it picks.
    if (!MayDropChanges("Choose the language")) {
        // The texts stay in the language they were typed in.
        if (const auto index = _dropDownLanguage->IndexOf(localization.GetLanguageCode())) {
            // The dropdown already shows the refused choice; it is put back so that it matches the
            // language in use, and the author can pick the other one again to confirm.
            _dropDownLanguage->SetValueWithoutNotify(*index);
        }
        return;
    }
    localization.Reinitialize(chosen);
    // Runs after 0.25 seconds and reads the task the panel names at that moment. ReadTaskFile sees
    // the new language by then, so a variant name of the old one is cut to the plain number.
    Invoke([this] { ReadTaskFile(false); }, LANGUAGE_RELOAD_DELAY);
}

}  // namespace zefo
