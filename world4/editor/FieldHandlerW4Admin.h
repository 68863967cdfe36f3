#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Widget.h"
#include "scene_common/CoulisseHandlerW4.h"
#include "scene_common/TileHandlerW4.h"
#include "scene_common/VisualTileHandlerW4.h"
#include "world4/editor/EditorDrawingTemplates.h"
#include "world4/editor/EditorProcedures.h"
#include "world4/editor/EditorTaskRecord.h"
#include "world4/editor/FieldHandlerWAdmin.h"

namespace zefo {

class RobotHandlerW4Admin;

// The World 4 task editor's root: grid points (TileHandlerW4, where the robot stands) with
// drawn cells (VisualTileHandlerW4) between them, all in the scalable area "ScalableArea". It
// creates a new level, loads a task into the controls and assembles the task file to save;
// it lays out the scenery palette, keeps the settings panel and places what the author drags
// onto the nearest grid point.
//
// The scenery set anchors are the objects tagged "CoulissesSetDir", named "Set01".."Set07".
// Template fields beyond the base's are the member names without "_" (see Bind).
class FieldHandlerW4Admin final : public FieldHandlerWAdmin {
public:
    static constexpr float WORLD4_GAP = 2.0f;
    static constexpr const char* COULISSES_SET_TAG = "CoulissesSetDir";
    static constexpr std::size_t ACTION_BUTTON_COUNT = 12;
    static constexpr std::size_t ACTION_BUTTON_PARAM_COUNT = 4;
    // A new template line starts this far above the area's centre (before scaling).
    static constexpr float NEW_LINE_HEIGHT = 3.75f;
    // A new task's pen and fill: the blue and the green of the child's pen colours.
    static constexpr engine::Color NEW_TASK_PEN_COLOR{74 / 255.0f, 127 / 255.0f, 224 / 255.0f};
    static constexpr engine::Color NEW_TASK_FILL_COLOR{92 / 255.0f, 196 / 255.0f, 107 / 255.0f};
    static constexpr std::int32_t NEW_TASK_PEN_WIDTH = 3;

    struct CoulissesSet {
        const char* name;
        int columns;
        float scale;
    };
    // Every set in three columns of two at one size: the palette fits the narrow strip right of
    // the paper in both layouts (the pictures are all drawn to the same size).
    static constexpr std::array<CoulissesSet, 7> COULISSES_SETS{{{"Set01", 3, 0.45f},
                                                                 {"Set02", 3, 0.45f},
                                                                 {"Set03", 3, 0.45f},
                                                                 {"Set04", 3, 0.45f},
                                                                 {"Set05", 3, 0.45f},
                                                                 {"Set06", 3, 0.45f},
                                                                 {"Set07", 3, 0.45f}}};

    FieldHandlerW4Admin();
    ~FieldHandlerW4Admin() override;

    // The base's wiring, then the palette, the settings listeners and the editor events.
    void Start() override;
    // The base's keys, then V / digit + click and Alt + Ctrl + G.
    void Update() override;
    void Bind(engine::FieldBinder& binder) override;

    void LoadLevel(const ConfigDict& levelDict) override;
    void CreateNewLevel() override;
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;
    ConfigDict GetTaskForSaveToFile() override;
    // The grid panel's buttons: index is a TilesLine. Refused (with a message) when it would
    // leave no cell between the grid points.
    using FieldHandlerWAdmin::DeleteRowOrColumn;
    using FieldHandlerWAdmin::InsertRowOrColumn;
    void DeleteRowOrColumn(int index);
    void InsertRowOrColumn(int index);

    void OnSetGridColor(engine::Color color);
    void OnDropdownTileTextureChange(engine::Dropdown& dropdown);
    void AddNewLine();

    // Scenery palette.
    void SliderCoulissesOnValueChange();
    void CreateCoulissesSet(const std::string& setName, int columns, float scale);
    // Sizes.
    void SliderPlaygroundSizeOnValueChange();
    void InputPlaygroundSizeOnEndEdit();
    void SliderCoulissesSizeOnValueChange();
    void InputCoulissesSizeOnEndEdit();
    // Windows and layout.
    void InfoButtonSizeOnClick();
    void CloseInfoModalButtonSizeOnclick();
    void OnButtonShowSelectionOfActionButtonsClick(engine::Widget& selectionPanel);
    void OnButtonCloseSelectionOfActionButtonsClick(engine::Widget& selectionPanel);
    void SliderLinesVsProceduresOnValueChange(engine::Slider& slider);
    // Colours. The pickers button opens both the pen and the fill colour picker, or closes them.
    void ShowOrHidePenAndFillPickers();
    void OnSetPenColor(engine::Color newColor);
    void OnSetInitFillColor(engine::Color newColor);
    // Toggles.
    void OnToggleCoulisseShowHideClick(engine::Toggle& toggle);
    void OnToggleLinesShowHideClick(engine::Toggle& toggle);
    void OnToggleActionButtonClick(engine::Toggle& toggleAction);
    // Drops.
    void OnTemplateRobotDragEnd(GameObjectHandler& robot);
    void OnRobotDragEnd(GameObjectHandler& robot);
    void OnTemplateCoulisseDragEnd(CoulisseHandlerW4& coulisse);
    void OnCoulisseDragEnd(CoulisseHandlerW4& coulisse);
    void OnLineDragEnd(GameObjectHandler& line);
    void OnStampDragEnd(GameObjectHandler& stamp);

    // The later line, stamp and procedure tools plug in here.
    void SetDrawingTemplates(std::unique_ptr<EditorDrawingTemplates> templates);
    void SetProcedures(std::unique_ptr<EditorProcedures> procedures);

    float PlaygroundScale() const { return _playgroundScale; }
    GameObjectHandler* ScalableArea() const { return _scalableAreaContainer.Get(); }
    std::vector<VisualTileHandlerW4*> VisualTiles() const;
    std::vector<RobotHandlerW4Admin*> Robots() const;
    std::vector<CoulisseHandlerW4*> PlacedCoulisses() const;

private:
    void WireSettings();
    // Forgets which tasks children have done on this device; the message line says how it went.
    void ResetProgress();
    // Reads the grid, the drawings and the settings controls, for GetTaskForSaveToFile.
    EditorTaskRecord ReadTaskFromControls();
    void RegisterEvents();
    void ApplyConfigToControls(const ConfigDict* actionButtons);
    void SetPlaygroundSizeControls(float scale);
    void ApplyTileTexture(const std::string& caption);
    void RebuildVisualTiles();
    // The robots face the heading the task starts with.
    void ShowHeadingOnRobots();
    bool MoveDrawingsToNearestTile(GameObjectHandler& drawing);
    std::vector<engine::Toggle*> LivingToggles(
        const std::vector<engine::ObjectRef<engine::Toggle>>& toggles) const;
    static void SetWidgetActive(engine::Component* widget, bool active);
    TileHandlerW4* NearestTileOf(const GameObjectHandler& object) const;
    float PlaygroundSliderValue() const;

    engine::ObjectRef<GameObjectHandler> _scalableAreaContainer;
    engine::ObjectRef<GameObjectHandler> _drawingsContainer;
    engine::ObjectRef<GameObjectHandler> _backgroundPaper;
    std::vector<engine::ObjectRef<VisualTileHandlerW4>> _visualTiles;
    float _playgroundScale = 1.0f;
    std::unique_ptr<EditorDrawingTemplates> _drawingTemplates;
    bool _drawingTemplatesChosen = false;
    bool _proceduresChosen = false;
    std::unique_ptr<EditorProcedures> _procedures;

    std::vector<engine::ObjectRef<GameObjectHandler>> _coulissesDirs;
    engine::ObjectRef<engine::Slider> _sliderCoulisses;
    engine::ObjectRef<engine::Slider> _sliderPlaygroundSize;
    engine::ObjectRef<engine::InputField> _inputPlaygroundSize;
    engine::ObjectRef<engine::Slider> _sliderCoulissesSize;
    engine::ObjectRef<engine::InputField> _inputCoulissesSize;
    engine::ObjectRef<engine::Image> _imagePenColor;
    engine::ObjectRef<engine::Image> _imageInitFillColor;
    engine::ObjectRef<engine::Widget> _colorPickerPenColor;
    engine::ObjectRef<engine::Widget> _colorPickerFillColor;
    engine::ObjectRef<engine::Widget> _colorPickerGridColor;
    engine::ObjectRef<engine::Slider> _sliderPenWidth;
    engine::ObjectRef<engine::Dropdown> _dropDownZefosHeading;
    engine::ObjectRef<engine::Slider> _sliderTaskType;
    engine::ObjectRef<engine::Dropdown> _dropdownTypeTexture;
    engine::ObjectRef<engine::Toggle> _toggleDraggableZefo;
    engine::ObjectRef<engine::Toggle> _toggleMail;
    std::vector<engine::ObjectRef<engine::Toggle>> _toggleActionButtons;
    std::vector<engine::ObjectRef<engine::Toggle>> _toggleActionButtonParams;
    std::vector<engine::ObjectRef<engine::Toggle>> _toggleStampParamButtons;
    engine::ObjectRef<engine::Widget> _setOfStampParams;
    engine::ObjectRef<engine::Widget> _fillColor;
    engine::ObjectRef<engine::Toggle> _toggleSetStamp;
    engine::ObjectRef<engine::Toggle> _toggleActionSetFill;
    engine::ObjectRef<engine::ToggleGroup> _toggleGroupDrawings;
    engine::ObjectRef<GameObjectHandler> _proceduresHolder;
    engine::ObjectRef<GameObjectHandler> _actionButtonsHolder;
    // The scenery and robot palettes, in one place in both layouts, and the procedure manager's
    // options window.
    engine::ObjectRef<engine::GameObject> _palette;
    engine::ObjectRef<engine::GameObject> _robotPalette;
    engine::ObjectRef<engine::Widget> _procedureOptions;
    engine::ObjectRef<engine::Widget> _panelProcedureSettings;
    engine::ObjectRef<engine::Widget> _panelDrawing;
    engine::ObjectRef<engine::Button> _infoButton;
    // Forgets which tasks children have done on this device.
    engine::ObjectRef<engine::Button> _resetProgressButton;
    engine::ObjectRef<engine::Button> _closeInfoModalButton;
    engine::ObjectRef<engine::Widget> _panelSelectionOfActionButtons;
    engine::ObjectRef<engine::Button> _btnShowSelectionOfActionButtons;
    engine::ObjectRef<engine::Button> _btnCloseSelectionOfActionButtons;
    engine::ObjectRef<engine::Slider> _sliderLinesVsProcedures;
    engine::ObjectRef<engine::Toggle> _toggleCoulissesShowHide;
    engine::ObjectRef<engine::Toggle> _toggleLinesShowHide;
    engine::ObjectRef<engine::Button> _btnAddNewLine;
    engine::ObjectRef<engine::Button> _btnColorPickers;
    engine::ObjectRef<engine::Button> _btnInsertRowUp;
    engine::ObjectRef<engine::Button> _btnInsertRowDown;
    engine::ObjectRef<engine::Button> _btnInsertColumnLeft;
    engine::ObjectRef<engine::Button> _btnInsertColumnRight;
    engine::ObjectRef<engine::Button> _btnDeleteRowUp;
    engine::ObjectRef<engine::Button> _btnDeleteRowDown;
    engine::ObjectRef<engine::Button> _btnDeleteColumnLeft;
    engine::ObjectRef<engine::Button> _btnDeleteColumnRight;
};

}  // namespace zefo
