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
#include "scene_common/FileManager.h"
#include "scene_common/LocalizationManager.h"
#include "world4/editor/EditorInputs.h"
#include "world4/editor/FilesSnapshot.h"
#include "world4/editor/MessageLine.h"
#include "world4/task/TaskFile.h"

namespace zefo {

namespace {

constexpr const char* CREATE_NEW_LEVEL = "create-new-level";
constexpr const char* TILES_ROWS = "tiles-rows";
constexpr const char* TILES_COLUMNS = "tiles-columns";

std::string Text(const engine::ObjectRef<engine::InputField>& input) {
    return input ? input->text() : std::string();
}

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

void FieldHandlerWAdmin::Awake() {
    // Only the scene loaded for the request serves it, not the one that asked for it.
    _newLevelRequested = GlobalData::INSTANCE().GetItemOrDefault(CREATE_NEW_LEVEL, false);
    FieldHandlerWF::Awake();
}

void FieldHandlerWAdmin::Start() {
    FieldHandlerWF::Start();
    // Closing the window asks like the buttons do; a guard left by a closed editor lets go.
    engine::QuitRequest::SetCloseGuard([self = engine::ObjectRef<FieldHandlerWAdmin>(this)] {
        FieldHandlerWAdmin* editor = self.Get();
        return editor == nullptr || editor->MayDropChanges("Close the window");
    });
    Wire(_btnCreateTiles, [this] { BtnCreateTilesClick(); });
    Wire(_btnReadFile, [this] { BtnReadFileClick(); });
    Wire(_btnSaveToFile, [this] { BtnSaveToFileClick(); });
    Wire(_btnScreenShot, [this] { BtnScreenShotClick(); });
    Wire(_btnInsertDeleteTiles, [this] { BtnInsertRemoveTilesClick(); });
    Wire(_btnCloseInsertDeleteTiles, [this] { BtnCloseInsertRemoveTilesClick(); });
    if (_dropDownLanguage) {
        _dropDownLanguage->onValueChanged.AddListener(
            [this](int) { DropdownLanguageOnValueChange(); });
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
    TakeStateWhenLoaded();
    const engine::Input* input = engine::Input::Current();
    if (input != nullptr && input->GetKey(engine::Key::LeftShift) &&
        input->GetKeyDown(engine::Key::R)) {
        RecalculateTilesPositions();
    }
}

void FieldHandlerWAdmin::TakeStateWhenLoaded() {
    // A few frames after the load, so that what the load set up on later frames is counted.
    constexpr int FRAMES_AFTER_LOAD = 2;
    if (_stateTaken || !IsLevelLoadEnded() ||
        GlobalData::INSTANCE().GetItemOrDefault(CREATE_NEW_LEVEL, false) ||
        ++_framesLoaded < FRAMES_AFTER_LOAD) {
        return;
    }
    _savedState = EditorState();
    _stateTaken = true;
}

std::optional<std::string> FieldHandlerWAdmin::EditorState() {
    try {
        return GetJsonForSaveToFile() + "\n" + Text(_inputTaskText);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool FieldHandlerWAdmin::HasUnsavedChanges() {
    return _stateTaken && EditorState() != _savedState;
}

bool FieldHandlerWAdmin::MayDropChanges(const std::string& action) {
    const double now = runtime().time().unscaledTime;
    if (!HasUnsavedChanges() ||
        (_dropAsked == action && now - _dropAskedAt <= DROP_CONFIRM_SECONDS)) {
        _dropAsked.clear();
        return true;
    }
    _dropAsked = action;
    _dropAskedAt = now;
    ShowMessage(FormatMessage("The task has unsaved changes: {0} again to drop them, or Save "
                              "first.",
                              {action}),
                true);
    return false;
}

void FieldHandlerWAdmin::SwitchPlayAndAdminScene() {
    if (MayDropChanges("Alt + Ctrl + A")) {
        FieldHandlerWF::SwitchPlayAndAdminScene();
    }
}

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
    binder.Field("btnScreenShot", _btnScreenShot);
    binder.Field("btnInsertDeleteTiles", _btnInsertDeleteTiles);
    binder.Field("btnCloseInsertDeleteTiles", _btnCloseInsertDeleteTiles);
    binder.Field("panelInsertDeleteTiles", _panelInsertDeleteTiles);
    binder.Field("infoPanel", _infoPanel);
    binder.Field("toggleWorkbook", _toggleWorkbook);
    binder.Field("labelMessage", _labelMessage);
}

void FieldHandlerWAdmin::LoadLevel(const ConfigDict& levelDict) {
    FieldHandlerWF::LoadLevel(levelDict);
    FileManager& files = FileManager::INSTANCE();
    SetText(_inputDirPath, files.GetDirPath());
    SetText(_inputFileName, files.GetTrimFileName(false));
    try {
        SetText(_inputTaskText, files.GetFileTaskText());
    } catch (const GameException& e) {
        // A unit whose name gives no task code has no text; the grid still loads.
        ShowMessage(e.what(), true);
    }
    UpdateLanguage();
}

void FieldHandlerWAdmin::CreateNewLevel() {
    GlobalData& global = GlobalData::INSTANCE();
    global.SetItem(CREATE_NEW_LEVEL, false);
    _newLevelRequested = false;
    SetText(_inputDirPath, FileManager::INSTANCE().GetDirPath());
    SetText(_inputFileName, "");
    SetText(_inputRows, std::to_string(global.GetItemOrDefault<std::int32_t>(TILES_ROWS, 0)));
    SetText(_inputColumns, std::to_string(global.GetItemOrDefault<std::int32_t>(TILES_COLUMNS, 0)));
    UpdateLanguage();
}

ConfigDict FieldHandlerWAdmin::GetTaskForSaveToFile() {
    return nullptr;
}

std::string FieldHandlerWAdmin::GetJsonForSaveToFile() {
    const ConfigDict task = GetTaskForSaveToFile();
    return task.is_null() ? std::string() : engine::DumpJson(task);
}

void FieldHandlerWAdmin::DeleteRowOrColumn(TilesLine index, float scale) {
    DeleteRowOrColumn<TileHandler>(index, scale);
}

void FieldHandlerWAdmin::InsertRowOrColumn(TilesLine index, float scale,
                                           const std::string& pathTile,
                                           const std::string& pathTileAdmin) {
    InsertRowOrColumn<TileHandler>(index, scale, pathTile, pathTileAdmin);
}

std::vector<TileHandler*> FieldHandlerWAdmin::LivingTiles() const {
    std::vector<TileHandler*> tiles;
    for (const engine::ObjectRef<TileHandler>& tile : _tiles) {
        if (TileHandler* living = tile.Get()) {
            tiles.push_back(living);
        }
    }
    return tiles;
}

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
    return {GAPTONEXT_H * (static_cast<float>(column) - static_cast<float>(maxColumn + 1) / 2.0f),
            GAPTONEXT_V * (static_cast<float>(maxRow + 1) / 2.0f - static_cast<float>(row))};
}

void FieldHandlerWAdmin::RecalculateTilesPositions() {
    const int maxRow = GetMaxRow();
    const int maxColumn = GetMaxColumn();
    for (TileHandler* tile : LivingTiles()) {
        const engine::Vector2 position =
            TileLocalPosition(tile->Row(), tile->Column(), maxRow, maxColumn);
        tile->SetLocalPosition({position.x, position.y, tile->LocalPosition().z});
    }
}

void FieldHandlerWAdmin::RenameTile(TileHandler& tile) const {
    tile.gameObject()->SetName(FormatMessage(
        "Tile({0},{1})", {std::to_string(tile.Row()), std::to_string(tile.Column())}));
}

void FieldHandlerWAdmin::ShowMessage(const std::string& text, bool isError) {
    _lastMessage = text;
    _lastMessageIsError = isError;
    MessageLine::Show(_labelMessage.Get(), text, isError);
    if (isError) {
        engine::Log::Error(text);
    } else {
        engine::Log::Info(text);
    }
}

void FieldHandlerWAdmin::RunGuarded(std::string_view action, const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& e) {
        ShowMessage(FormatMessage("{0} failed: {1}", {action, e.what()}), true);
    }
}

void FieldHandlerWAdmin::ReloadScene() {
    LoadSceneOrLog(runtime().activeScene().name());
}

void FieldHandlerWAdmin::BtnCreateTilesClick() {
    const std::optional<int> rows = EditorInputs::ParseGridSize(Text(_inputRows));
    const std::optional<int> columns = EditorInputs::ParseGridSize(Text(_inputColumns));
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
    if (dirPath.empty() || fileName.empty()) {
        return;
    }
    if (const auto refused = EditorInputs::CheckUnitPath(dirPath)) {
        ShowMessage(*refused, true);
        return;
    }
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
    if (confirmDrop && !MayDropChanges("Read")) {
        return;
    }
    FileManager& files = FileManager::INSTANCE();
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
        return;
    }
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
    RunGuarded("Saving", [&] { SaveTaskFiles(dirPath, fileName); });
}

void FieldHandlerWAdmin::SaveTaskFiles(const std::string& dirPath, const std::string& fileName) {
    // Everything that can be worked out is worked out before the first write. The task is
    // built once: checked as a record, written as text, and that text is the saved state.
    const ConfigDict task = GetTaskForSaveToFile();
    FileManager& files = FileManager::INSTANCE();
    LocalizationManager& localization = LocalizationManager::INSTANCE();
    const engine::FileRoot root = files.DataFolder();
    const std::string previousDir = files.GetDirPath();
    const std::string previousName = files.GetTrimFileName(false);
    files.SetFilePath(dirPath, fileName);
    std::string taskPath;
    std::string writtenName;
    std::string taskCode;
    std::string json;
    try {
        taskPath = files.GetActualOrDefaultRelativePath();
        writtenName = files.GetTrimFileName(false);
        taskCode = files.GetCodeForActualTask();
        try {
            TaskFile::Validate(task);
        } catch (const std::exception& error) {
            throw GameException(
                FormatMessage("task file ({0}) can't be loaded: {1}", {taskPath, error.what()}));
        }
        json = engine::DumpJson(task, taskPath);
    } catch (...) {
        files.SetFilePath(previousDir, previousName);
        throw;
    }
    const std::string languageCode = localization.GetLanguageCode();
    if (!DataFileNames::IsPlainName(languageCode)) {
        files.SetFilePath(previousDir, previousName);
        throw GameException(FormatMessage("Language code ({0}) is no plain name.",
                                          {DataFileNames::Printable(languageCode)}));
    }
    const std::string languagePath = FormatMessage("Localization/text_{0}.json", {languageCode});
    ConfigDict texts;
    FilesSnapshot snapshot(root);
    const bool unitExisted = engine::IsDirectory(root, dirPath);
    try {
        texts = engine::ReadJsonFile(root, languagePath);
        if (!texts.is_object()) {
            throw GameException(
                FormatMessage("Language file ({0}) doesn't hold a JSON object.", {languagePath}));
        }
        snapshot.Keep(taskPath);
        snapshot.Keep(languagePath);
        snapshot.Keep(std::string(STRUCTURE_FILE));
    } catch (...) {
        files.SetFilePath(previousDir, previousName);
        throw;
    }
    texts[taskCode] = Text(_inputTaskText);

    bool structureRefreshed = false;
    try {
        engine::WriteTextFile(root, taskPath, json, {.createParents = true});
        engine::WriteJsonFile(root, languagePath, texts);
        files.RefreshStructureAndStructureFile();
        structureRefreshed = true;
        // The name that was written: the language variant when the unit lists one.
        files.SetTaskAndRefreshTasksNames(dirPath, writtenName);
    } catch (const std::exception& e) {
        const std::vector<std::string> failures = snapshot.Restore();
        if (!unitExisted) {
            std::error_code ignored;
            std::filesystem::remove(root.Absolute() / dirPath, ignored);
        }
        if (structureRefreshed) {
            // The file is back as it was; the structure in memory follows it again.
            files.Initialize();
        }
        files.SetFilePath(previousDir, previousName);
        std::string message = FormatMessage(
            "Saving failed, the task, language and structure files are left as "
            "they were: {0}",
            {e.what()});
        for (const std::string& failure : failures) {
            message += FormatMessage(" Could not put back: {0}", {failure});
        }
        ShowMessage(message, true);
        return;
    }
    localization.Reinitialize(languageCode);
    SetText(_inputFileName, writtenName);
    _savedState = json + "\n" + Text(_inputTaskText);
    _stateTaken = true;
    ShowMessage(FormatMessage("Saved {0}.", {taskPath}), false);
}

void FieldHandlerWAdmin::BtnScreenShotClick() {
    ScreenShotToFile();
}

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
    _dropDownLanguage->SetOptions(std::move(codes));
    if (const auto index = _dropDownLanguage->IndexOf(localization.GetLanguageCode())) {
        _dropDownLanguage->SetValueWithoutNotify(*index);
    }
}

void FieldHandlerWAdmin::DropdownLanguageOnValueChange() {
    if (!_dropDownLanguage) {
        return;
    }
    LocalizationManager& localization = LocalizationManager::INSTANCE();
    const std::string chosen = _dropDownLanguage->captionText();
    if (chosen == localization.GetLanguageCode()) {
        return;
    }
    if (!MayDropChanges("Choose the language")) {
        // The texts stay in the language they were typed in.
        if (const auto index = _dropDownLanguage->IndexOf(localization.GetLanguageCode())) {
            _dropDownLanguage->SetValueWithoutNotify(*index);
        }
        return;
    }
    localization.Reinitialize(chosen);
    Invoke([this] { ReadTaskFile(false); }, LANGUAGE_RELOAD_DELAY);
}

}  // namespace zefo
