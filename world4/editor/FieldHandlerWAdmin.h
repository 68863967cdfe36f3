#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "framework/GameObjectHandler.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/StringFormat.h"
#include "scene_common/FieldHandlerWF.h"
#include "scene_common/TileHandler.h"

namespace zefo {

// The world-independent part of the task editor's root: a grid of tiles with its geometry,
// inserting and deleting rows and columns, the file panel (unit directory, file name, task
// text, read, save), the language choice and the grid-size panel.
//
// Rows and columns count from 1, row 1 at the top and column 1 at the left; the grid is
// centred on its container: the tile (r, c) of a grid of R rows and C columns lies at
// (g_h * (c - (C + 1) / 2), g_v * ((R + 1) / 2 - r)).
//
// What the author types is outside input: a unit directory must be "world4/<unit>" and a file
// name a task number (EditorInputs), grid sizes whole numbers of at least one. A refused input
// or a failed read or save is told in the message line ("labelMessage") and changes nothing.
// A save writes the open task's file, its text into the language file and the structure file
// all or nothing (SaveJournal), after the task passed the play scene's checks. Saving under
// the name of another existing task asks first. With a user's folder (DataFolders) everything
// is written there, never into the shipped folder: saving a shipped task makes the teacher's
// copy, which is read instead of it until dropped.
//
// Unsaved work is not dropped by one press: reading a task, a new grid, another language,
// Alt + Ctrl + A or closing the window first say so in the message line and go ahead only when
// asked again within DROP_CONFIRM_SECONDS. Unsaved means: the task as a save would write it, or its
// text, differs from when it was read, created or saved.
//
// Template fields are the member names without "_": "playgroundContainer", "inputDirPath",
// "inputFileName", "inputTaskText", "inputRows", "inputColumns", "dropDownLanguage",
// "btnCreateTiles", "btnReadFile", "btnSaveToFile", "btnDropOwnCopy", "btnScreenShot", "btnPlay",
// "btnInsertDeleteTiles",
// "btnCloseInsertDeleteTiles", "panelInsertDeleteTiles", "infoPanel", "toggleWorkbook",
// "labelMessage".
class FieldHandlerWAdmin : public FieldHandlerWF {
public:
    // The side of the grid that is changed.
    enum class TilesLine { Up = 0, Down = 1, Left = 2, Right = 3 };

    // A click or a drop farther than this from every tile finds none.
    static constexpr float NEAREST_TILE_DISTANCE = 1.44f;
    static constexpr engine::Vector2 INFO_PANEL_SHOWN{0.0f, -33.0f};
    static constexpr engine::Vector2 INFO_PANEL_HIDDEN{0.0f, 1200.0f};
    static constexpr engine::Vector2 INSERT_DELETE_PANEL_SHOWN{0.0f, 305.0f};
    static constexpr engine::Vector2 INSERT_DELETE_PANEL_HIDDEN{0.0f, 705.0f};
    static constexpr float LANGUAGE_RELOAD_DELAY = 0.25f;
    static constexpr double DROP_CONFIRM_SECONDS = 5.0;
    // Where the save keeps the structure of the tasks (relative to the data folder).
    static constexpr std::string_view STRUCTURE_FILE = "FilesStructure/Structure.json";

    FieldHandlerWAdmin() : FieldHandlerWF(SceneMode::Admin) {}

    void Awake() override;
    // Wires the buttons, the inputs and the language dropdown.
    void Start() override;
    // LeftShift + R puts every tile back in place; a new-grid request is also served when
    // there was no task file to read.
    void Update() override;
    void Bind(engine::FieldBinder& binder) override;

    // The base step, then the file panel shows the current task, then UpdateLanguage.
    void LoadLevel(const ConfigDict& levelDict) override;
    // Clears the new-grid request; the file panel shows the unit and an empty file name, the
    // size inputs the requested size; then UpdateLanguage.
    void CreateNewLevel() override;
    // The task file to save as a record; null here.
    virtual ConfigDict GetTaskForSaveToFile();
    // Its text; "" when there is no record.
    std::string GetJsonForSaveToFile();
    virtual void DeleteRowOrColumn(TilesLine index, float scale);
    virtual void InsertRowOrColumn(TilesLine index, float scale, const std::string& pathTile,
                                   const std::string& pathTileAdmin);

    // An empty container named parentName under parent (or the playground container), at
    // local position 0 and scale 1, with rows x columns tiles of T from the template pair,
    // created row by row. Returns them in that order.
    template <class T>
    std::vector<T*> CreateTiles(int rows, int columns, const std::string& pathTile,
                                const std::string& pathTileAdmin, GameObjectHandler* parent,
                                const std::string& parentName);

    int GetMaxRow() const;
    int GetMaxColumn() const;
    // The local position of the tile (row, column) in a grid of maxRow x maxColumn.
    engine::Vector2 TileLocalPosition(int row, int column, int maxRow, int maxColumn) const;
    void RecalculateTilesPositions();

    // The T nearest to the world position within NEAREST_TILE_DISTANCE (the first on a tie),
    // or null.
    template <class T>
    T* GetNearestTile(engine::Vector2 position) const;
    template <class T>
    T* GetTileAt(int row, int column) const;

    // Removes the row or column on that side and shifts the others by half a gap (times the
    // playground scale) so that the grid stays centred; the tiles left are renumbered.
    template <class T>
    void DeleteRowOrColumn(TilesLine index, float scale);
    // Adds a row or column on that side, one new tile beside each edge tile.
    template <class T>
    void InsertRowOrColumn(TilesLine index, float scale, const std::string& pathTile,
                           const std::string& pathTileAdmin);

    // The buttons and the dropdown. Each reports a refusal or a failure in the message line.
    void BtnCreateTilesClick();
    void BtnReadFileClick();
    void BtnSaveToFileClick();
    // Deletes the teacher's copy of a shipped task (and its texts) from the user's folder, so
    // the shipped task is read again. Refused without a user's folder, without a copy, and for
    // a task that was never shipped (that would delete the teacher's own work).
    void BtnDropOwnCopyClick();
    void BtnScreenShotClick();
    void BtnInsertRemoveTilesClick();
    void BtnCloseInsertRemoveTilesClick();
    void DropdownLanguageOnValueChange();
    void ShowInfoPanel();
    void CloseInfoPanel();
    // One option per language code, the current one chosen.
    void UpdateLanguage();

    // Whether the task or its text changed since it was read, created or saved (false until
    // the editor has taken what it read).
    bool HasUnsavedChanges();
    bool ChangesTracked() const { return _stateTaken; }

    // The last message told to the author, and whether it was a refusal or a failure.
    const std::string& LastMessage() const { return _lastMessage; }
    bool LastMessageIsError() const { return _lastMessageIsError; }
    void ShowMessage(const std::string& text, bool isError);

    // The grid's tiles that still exist, in list order.
    std::vector<TileHandler*> Tiles() const { return LivingTiles(); }
    float GapH() const { return GAPTONEXT_H; }
    float GapV() const { return GAPTONEXT_V; }

protected:
    // Runs an author's action; a failure it throws is told in the message line.
    void RunGuarded(std::string_view action, const std::function<void()>& run);
    // Loads the editor scene again (reading, creating and the language reload go through it).
    void ReloadScene();
    // Whether the author's action may drop unsaved changes: yes when there are none or when the
    // same action was asked for again in time; otherwise the message line warns.
    bool MayDropChanges(const std::string& action);
    void SwitchPlayAndAdminScene() override;
    void RenameTile(TileHandler& tile) const;
    std::vector<TileHandler*> LivingTiles() const;

    float GAPTONEXT_H = 2.155f;
    float GAPTONEXT_V = 1.775f;
    std::vector<engine::ObjectRef<TileHandler>> _tiles;
    engine::ObjectRef<GameObjectHandler> _playgroundContainer;
    engine::ObjectRef<engine::InputField> _inputDirPath;
    engine::ObjectRef<engine::InputField> _inputFileName;
    engine::ObjectRef<engine::InputField> _inputTaskText;
    engine::ObjectRef<engine::InputField> _inputRows;
    engine::ObjectRef<engine::InputField> _inputColumns;
    engine::ObjectRef<engine::Dropdown> _dropDownLanguage;
    engine::ObjectRef<engine::Button> _btnCreateTiles;
    engine::ObjectRef<engine::Button> _btnReadFile;
    engine::ObjectRef<engine::Button> _btnSaveToFile;
    engine::ObjectRef<engine::Button> _btnDropOwnCopy;
    engine::ObjectRef<engine::Button> _btnScreenShot;
    // Back to the game with the task open, like Alt + Ctrl + A.
    engine::ObjectRef<engine::Button> _btnPlay;
    engine::ObjectRef<engine::Button> _btnInsertDeleteTiles;
    engine::ObjectRef<engine::Button> _btnCloseInsertDeleteTiles;
    engine::ObjectRef<engine::Panel> _panelInsertDeleteTiles;
    engine::ObjectRef<engine::Panel> _infoPanel;
    engine::ObjectRef<engine::Toggle> _toggleWorkbook;
    // A Label; held as its widget base (see MessageLine.h).
    engine::ObjectRef<engine::Widget> _labelMessage;
    // The task text wrapped, beside the file panel while the author types it (the field keeps
    // the author's own lines and scrolls sideways on a long one).
    engine::ObjectRef<engine::Widget> _taskTextPreview;
    engine::ObjectRef<engine::Label> _labelTaskTextPreview;

private:
    void ShowTaskTextPreview(const std::string& text);
    void HideTaskTextPreview();
    void SaveTaskFiles(const std::string& dirPath, const std::string& fileName);
    // Whether the same action was asked for within DROP_CONFIRM_SECONDS; otherwise it is
    // remembered as asked now.
    bool AskedAgainInTime(const std::string& action);
    // The file panel names the open task again (or no file for a new grid).
    void ShowOpenTaskInPanel();
    // A warning when the unit's numbers leave a gap (01, 02, 04), or "".
    static std::string NumberingGap(const std::vector<std::string>& names);
    // " No text yet in: ..." for the languages whose text file lacks the task's text, or "".
    std::string MissingTextsNote(const std::string& taskCode) const;
    void DropOwnCopy(const std::string& dirPath, const std::string& fileName);
    // Reads the task the file panel names; with `confirmDrop`, only after MayDropChanges.
    void ReadTaskFile(bool confirmDrop);
    // The task as a save would write it, and its text; nothing when no task could be saved.
    std::optional<std::string> EditorState();
    // Takes what was read or created as saved, a few frames after the load, once it stands.
    void TakeStateWhenLoaded();

    // The task the scene shows, relative to the data folder ("world4/unitA/05.json"); empty for
    // a new grid. Save writes it; another existing task is replaced only when asked twice.
    std::string _openTaskPath;
    bool _newLevelRequested = false;
    bool _stateTaken = false;
    int _framesLoaded = 0;
    std::optional<std::string> _savedState;
    std::string _dropAsked;
    double _dropAskedAt = 0.0;
    std::string _lastMessage;
    bool _lastMessageIsError = false;
};

template <class T>
std::vector<T*> FieldHandlerWAdmin::CreateTiles(int rows, int columns, const std::string& pathTile,
                                                const std::string& pathTileAdmin,
                                                GameObjectHandler* parent,
                                                const std::string& parentName) {
    engine::GameObject* object = runtime().CreateGameObject(parentName);
    auto* container = object->AddComponent<GameObjectHandler>();
    container->SetParent(parent != nullptr ? parent : _playgroundContainer.Get(), false);
    container->SetLocalPosition({0.0f, 0.0f, 0.0f});
    object->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    std::vector<T*> tiles;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            T* tile = GameObjectHandlerHelper::CreateAndGetFromPrefab<T>(pathTile, pathTileAdmin);
            tile->Initialize(container, TileLocalPosition(row, column, rows, columns), row, column);
            tile->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            tiles.push_back(tile);
        }
    }
    return tiles;
}

template <class T>
T* FieldHandlerWAdmin::GetNearestTile(engine::Vector2 position) const {
    T* nearest = nullptr;
    float best = NEAREST_TILE_DISTANCE;
    for (TileHandler* tile : LivingTiles()) {
        T* candidate = dynamic_cast<T*>(tile);
        if (candidate == nullptr) {
            continue;
        }
        const engine::Vector3 world = candidate->Position();
        const float distance = engine::Vector2::Distance({world.x, world.y}, position);
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

template <class T>
T* FieldHandlerWAdmin::GetTileAt(int row, int column) const {
    for (TileHandler* tile : LivingTiles()) {
        if (tile->Row() == row && tile->Column() == column) {
            if (T* found = dynamic_cast<T*>(tile)) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T>
void FieldHandlerWAdmin::DeleteRowOrColumn(TilesLine index, float scale) {
    const int maxRow = GetMaxRow();
    const int maxColumn = GetMaxColumn();
    const float halfH = GAPTONEXT_H / 2.0f * scale;
    const float halfV = GAPTONEXT_V / 2.0f * scale;
    for (std::size_t i = _tiles.size(); i-- > 0;) {
        T* tile = dynamic_cast<T*>(_tiles[i].Get());
        if (tile == nullptr) {
            continue;
        }
        bool remove = false;
        switch (index) {
            case TilesLine::Up:
                remove = tile->Row() == 1;
                if (!remove) {
                    tile->SetRow(tile->Row() - 1);
                    RenameTile(*tile);
                    tile->MoveIn({0.0f, halfV, 0.0f});
                }
                break;
            case TilesLine::Down:
                remove = tile->Row() == maxRow;
                if (!remove) {
                    tile->MoveIn({0.0f, -halfV, 0.0f});
                }
                break;
            case TilesLine::Left:
                remove = tile->Column() == 1;
                if (!remove) {
                    tile->SetColumn(tile->Column() - 1);
                    RenameTile(*tile);
                    tile->MoveIn({-halfH, 0.0f, 0.0f});
                }
                break;
            case TilesLine::Right:
                remove = tile->Column() == maxColumn;
                if (!remove) {
                    tile->MoveIn({halfH, 0.0f, 0.0f});
                }
                break;
        }
        if (remove) {
            // Out of the tree at once: lookups in this frame must not find it any more.
            tile->gameObject()->transform()->SetParent(nullptr);
            runtime().Destroy(tile->gameObject());
            _tiles.erase(_tiles.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

template <class T>
void FieldHandlerWAdmin::InsertRowOrColumn(TilesLine index, float scale,
                                           const std::string& pathTile,
                                           const std::string& pathTileAdmin) {
    const float halfH = GAPTONEXT_H / 2.0f * scale;
    const float halfV = GAPTONEXT_V / 2.0f * scale;
    std::vector<T*> old;
    for (const engine::ObjectRef<TileHandler>& reference : _tiles) {
        if (T* tile = dynamic_cast<T*>(reference.Get())) {
            old.push_back(tile);
        }
    }
    for (T* tile : old) {
        switch (index) {
            case TilesLine::Up:
                tile->SetRow(tile->Row() + 1);
                RenameTile(*tile);
                tile->MoveIn({0.0f, -halfV, 0.0f});
                break;
            case TilesLine::Down:
                tile->MoveIn({0.0f, halfV, 0.0f});
                break;
            case TilesLine::Left:
                tile->SetColumn(tile->Column() + 1);
                RenameTile(*tile);
                tile->MoveIn({halfH, 0.0f, 0.0f});
                break;
            case TilesLine::Right:
                tile->MoveIn({-halfH, 0.0f, 0.0f});
                break;
        }
    }
    const int maxRow = GetMaxRow();
    const int maxColumn = GetMaxColumn();
    for (T* edge : old) {
        int row = edge->Row();
        int column = edge->Column();
        engine::Vector3 move;
        switch (index) {
            case TilesLine::Up:
                if (row != 2)
                    continue;
                row = 1;
                move = {0.0f, GAPTONEXT_V * scale, 0.0f};
                break;
            case TilesLine::Down:
                if (row != maxRow)
                    continue;
                row = maxRow + 1;
                move = {0.0f, -GAPTONEXT_V * scale, 0.0f};
                break;
            case TilesLine::Left:
                if (column != 2)
                    continue;
                column = 1;
                move = {-GAPTONEXT_H * scale, 0.0f, 0.0f};
                break;
            case TilesLine::Right:
                if (column != maxColumn)
                    continue;
                column = maxColumn + 1;
                move = {GAPTONEXT_H * scale, 0.0f, 0.0f};
                break;
        }
        T* tile = GameObjectHandlerHelper::CreateAndGetFromPrefab<T>(pathTile, pathTileAdmin);
        tile->SetScale(scale);
        const engine::Vector3 local = edge->LocalPosition();
        tile->Initialize(edge->template GetParent<GameObjectHandler>(), {local.x, local.y}, row,
                         column);
        RenameTile(*tile);
        tile->MoveIn(move);
        _tiles.emplace_back(tile);
    }
}

}  // namespace zefo
