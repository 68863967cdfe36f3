/*
 * Runs the World 4 editor scene: it turns control changes, keys with clicks and drag events into
 * changes of the grid, robot, scenery, drawings and settings, and reads them back for a save.
 * Start collects the scene's parts and wires the listeners; drag and colour events arrive in
 * OnCommand, which picks the handler. Settings are shared through the GameConfigW4 singleton,
 * while the area, its grid points and its cells are held in references that CreateNewLevel or
 * LoadLevel fills. Until one of those two has run there is no area, and ReadTaskFromControls
 * throws instead of giving a task.
 */
#include "world4/editor/FieldHandlerW4Admin.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/resources/JsonFile.h"
#include "framework/ConfigWrite.h"
#include "framework/FrameworkException.h"
#include "framework/GameEngine.h"
#include "framework/GlobalData.h"
#include "framework/IDictionaryExtension.h"
#include "framework/ObjectCommand.h"
#include "framework/SceneSingletonSupport.h"
#include "framework/SpriteManager.h"
#include "scene_common/PathsW4.h"
#include "scene_common/ProgressStore.h"
#include "world4/display/RobotHandler.h"
#include "world4/editor/ColorPickerW4Admin.h"
#include "world4/editor/CoulisseClickHandlerW4Admin.h"
#include "world4/editor/CoulissesSetLayout.h"
#include "world4/editor/DrawingManagerW4Admin.h"
#include "world4/editor/EditorColorSource.h"
#include "world4/editor/EditorInputs.h"
#include "world4/editor/EditorTaskRecord.h"
#include "world4/editor/KeptDrawingTemplates.h"
#include "world4/editor/KeptProcedures.h"
#include "world4/editor/ManagedDrawingTemplates.h"
#include "world4/editor/ManagedProcedures.h"
#include "world4/editor/ProcedureManagerW4Admin.h"
#include "world4/editor/RobotHandlerW4Admin.h"
#include "world4/logic/EnumNames.h"
#include "world4/logic/RobotAnimationEnum.h"
#include "world4/logic/RobotHeadingEnum.h"
#include "world4/play/ActionButtonHandlerW4.h"
#include "world4/play/ActionParamButtonHandlerW4.h"
#include "world4/task/GameConfigEditorEntries.h"
#include "world4/task/GameConfigW4.h"
#include "world4/task/TaskFile.h"

namespace zefo {

namespace {

using Paths = PathsW4::Paths;

// These texts tie three places together: the sender of the event, the list in RegisterEvents and
// the comparison in OnCommand. A new event needs its name in both of the methods here, or it is
// either not delivered or delivered without effect.
constexpr const char* ROBOT_DRAG_END = "Robot-drag-end";
constexpr const char* TEMPLATE_ROBOT_DRAG_END = "Template-robot-drag-end";
constexpr const char* COULISSE_DRAG_END = "Coulisse-drag-end";
constexpr const char* TEMPLATE_COULISSE_DRAG_END = "Template-coulisse-drag-end";
constexpr const char* COULISSE_DESTROY = "Coulisse-destroy";
constexpr const char* LINE_DRAG_END = "Line-drag-end";
constexpr const char* STAMP_DRAG_END = "Stamp-drag-end";
constexpr const char* SET_PEN_COLOR = "Set-pen-color";
constexpr const char* SET_INIT_FILL_COLOR = "Set-init-fill-color";
constexpr const char* SET_GRID_COLOR = "Set-grid-color";

// Windows and panels with a shown and a hidden place are opened and closed by moving them between
// the two, not by switching their objects off, so they stay active while out of view.
constexpr engine::Vector2 SELECTION_PANEL_SHOWN{0.0f, 0.0f};
constexpr engine::Vector2 SELECTION_PANEL_HIDDEN{0.0f, 1220.0f};
// The right side, top down: the grid window, the palettes (the same in both layouts, so the
// author always finds them), then the drawing window or, in the procedures layout, the program
// panel; the panel's holder is scaled in the scene so that it ends above the button row.
constexpr engine::Vector3 PROCEDURES_SHOWN{7.15f, -0.66f, 0.0f};
constexpr engine::Vector3 PROCEDURES_HIDDEN{20.0f, -0.66f, 0.0f};
constexpr engine::Vector3 PALETTE_PLACE{8.12f, 2.95f, 0.0f};
constexpr engine::Vector3 ROBOT_PALETTE_PLACE{6.02f, 2.5f, 0.0f};
// Anchored at the bottom right, so that a taller screen moves it away from the palettes.
constexpr engine::Vector2 DRAWING_PANEL_SHOWN{-7.0f, 624.0f};
constexpr engine::Vector2 DRAWING_PANEL_HIDDEN{700.0f, 624.0f};
constexpr float ACTION_BUTTONS_X = 1.48f;
// The options window: a strip above the paper, between the file window and the grid window.
constexpr engine::Vector2 PROCEDURE_OPTIONS_SHOWN{312.0f, -4.0f};
constexpr engine::Vector2 PROCEDURE_OPTIONS_HIDDEN{312.0f, 1220.0f};
constexpr engine::Vector2 INFO_WINDOW_SHOWN{0.0f, 0.0f};
constexpr engine::Vector2 INFO_WINDOW_HIDDEN{0.0f, 1200.0f};

// Rounds to two decimals, which is one whole percent of a scale: 0.837 becomes 83.7, then 84, then
// 0.84. The scale in use then agrees with the percent text shown beside the slider.
float Round2(float value) {
    return std::round(value * 100.0f) / 100.0f;
}

// Gives a scale as whole percent without a sign, so 0.84 reads "84". lround takes halves away from
// zero, unlike the rounding in SetPlaygroundSizeControls.
std::string PercentText(float scale) {
    return std::to_string(static_cast<long>(std::lround(scale * 100.0f)));
}

// One row of a wiring table: a control the scene may lack, and what its change does.
template <class W>
struct ChangeWiring {
    W* widget;
    std::function<void(W&)> handler;
};

// The handler runs with the control while it lives (a listener can outlive a widget).
template <class W>
void WireChanges(const std::vector<ChangeWiring<W>>& table) {
    // The tables are temporaries at some call sites, so the listener takes copies of the handler
    // and of the reference and keeps nothing that points into the table.
    for (const auto& [widget, handler] : table) {
        if (widget == nullptr) {
            continue;
        }
        widget->onValueChanged.AddListener(
            [reference = engine::ObjectRef<W>(widget), handler](const auto&) {
                if (W* living = reference.Get()) {
                    handler(*living);
                }
            });
    }
}

struct ActionWiring {
    engine::InputField* field;
    std::function<void()> handler;
};

// The edited text is not handed on: the handlers read their own field, because they also have to
// write the cleaned-up number back into it.
void WireEdits(const std::vector<ActionWiring>& table) {
    for (const auto& [field, handler] : table) {
        if (field != nullptr) {
            field->onEndEdit.AddListener([handler](const std::string&) { handler(); });
        }
    }
}

struct ClickWiring {
    engine::Button* button;
    std::function<void()> handler;
};

void WireClicks(const std::vector<ClickWiring>& table) {
    for (const auto& [button, handler] : table) {
        if (button != nullptr) {
            button->onClick.AddListener(handler);
        }
    }
}

// The colour an event carries: a picker that offers one, or a colour as it is.
std::optional<engine::Color> EventColor(const std::any& objectCommand) {
    // The payload is a std::any, so the possible forms are tried one after another. An empty
    // result makes OnCommand drop the event and leaves the present colour in place.
    if (const EditorColorSource* source = ObjectAs<EditorColorSource>(objectCommand)) {
        return source->CurrentColor();
    }
    if (const auto* picker =
            ObjectDynamicAs<ColorPickerW4Admin, GameObjectHandler>(objectCommand)) {
        return picker->ActualColor();
    }
    if (const engine::Color* color = ObjectAs<engine::Color>(objectCommand)) {
        return *color;
    }
    return std::nullopt;
}

// Grid places are written with z = y (the depth rule in the area's own terms), so that the
// depth worked out while the area was built does not leak into the file. The rule goes through
// the area's scale and back, which leaves float noise in x and y: places are kept to 1e-4.
ConfigDict WithDepthOfItsHeight(ConfigDict record) {
    const auto position = record.find("local-position");
    if (position != record.end() && position->is_object()) {
        // Rounds to four decimals, so 1.20000005 is written as 1.2. Adding 0.0 turns a negative
        // zero into a plain zero: -0.00001 rounds to -0.0, which would otherwise reach the file
        // with its sign.
        const auto rounded = [](double value) { return std::round(value * 1e4) / 1e4 + 0.0; };
        const double x = rounded(position->value("x", 0.0));
        const double y = rounded(position->value("y", 0.0));
        // The test runs on the rounded values, so a place with nothing but float noise in x and y
        // counts as the origin. A missing x or y was read as 0 above, and a position that is not
        // an object is left untouched.
        if (x == 0.0 && y == 0.0) {
            record.erase(position);  // the origin is not written
        } else {
            *position = ConfigDict{{"x", x}, {"y", y}, {"z", y}};
        }
    }
    return record;
}

// The "draggable" option of the first robot record on a grid point of the area record.
bool RobotDraggableIn(const ConfigDict& areaRecord) {
    // Walks area, "Tiles" container, grid point, child, and returns at the first child with a
    // boolean "draggable". An entry of another type is passed over, and an area without such a
    // child gives false.
    for (const ConfigDict& container : areaRecord.value("children", ConfigDict::array())) {
        if (container.value("name", "") != "Tiles") {
            continue;
        }
        for (const ConfigDict& tile : container.value("children", ConfigDict::array())) {
            for (const ConfigDict& child : tile.value("children", ConfigDict::array())) {
                if (child.is_object() && child.contains("draggable") &&
                    child["draggable"].is_boolean()) {
                    return child["draggable"].get<bool>();
                }
            }
        }
    }
    return false;
}

// A placed coulisse answers the editor's keys (D + click, Control + click or wheel).
void AdoptCoulisse(CoulisseHandlerW4& coulisse) {
    // The test for an existing component lets a coulisse be adopted twice without getting a second
    // click handler, which would answer the same click again.
    if (coulisse.gameObject()->GetComponent<CoulisseClickHandlerW4Admin>() == nullptr) {
        coulisse.gameObject()->AddComponent<CoulisseClickHandlerW4Admin>();
    }
}

// Gives null when the payload is not a node of the wanted type; the branches in OnCommand then
// skip the event.
template <class T>
T* EventNode(const std::any& objectCommand) {
    return ObjectDynamicAs<T, GameObjectHandler>(objectCommand);
}

}  // namespace

// The kept variants are put in place at once, so that the two pointers can be used without a null
// test even before Start, or in a scene that has no drawing or procedure manager.
FieldHandlerW4Admin::FieldHandlerW4Admin()
    : _drawingTemplates(std::make_unique<KeptDrawingTemplates>()),
      _procedures(std::make_unique<KeptProcedures>()) {
    GAPTONEXT_H = WORLD4_GAP;
    GAPTONEXT_V = WORLD4_GAP;
}

// Defined in this file because deleting through the unique_ptr members needs the complete types,
// which the includes above supply.
FieldHandlerW4Admin::~FieldHandlerW4Admin() = default;

// The flag stops Start from replacing these templates with the scene's own. The pointer must not
// be null, since the rest of the class calls through it without a test. Templates set after a
// level was built have not been given that level's drawings container; CreateNewLevel and
// LoadLevel are what pass it on.
void FieldHandlerW4Admin::SetDrawingTemplates(std::unique_ptr<EditorDrawingTemplates> templates) {
    _drawingTemplates = std::move(templates);
    _drawingTemplatesChosen = true;
}

// Works like SetDrawingTemplates: a choice made before Start survives it, and null is not allowed
// because loading and saving use the pointer directly.
void FieldHandlerW4Admin::SetProcedures(std::unique_ptr<EditorProcedures> procedures) {
    _procedures = std::move(procedures);
    _proceduresChosen = true;
}

// The base class binds its own fields first. A scene may lack some of these controls, so the
// methods below test a reference before using it; a field added here needs the same care.
void FieldHandlerW4Admin::Bind(engine::FieldBinder& binder) {
    FieldHandlerWAdmin::Bind(binder);
    binder.Field("sliderCoulisses", _sliderCoulisses);
    binder.Field("sliderPlaygroundSize", _sliderPlaygroundSize);
    binder.Field("inputPlaygroundSize", _inputPlaygroundSize);
    binder.Field("sliderCoulissesSize", _sliderCoulissesSize);
    binder.Field("inputCoulissesSize", _inputCoulissesSize);
    binder.Field("imagePenColor", _imagePenColor);
    binder.Field("imageInitFillColor", _imageInitFillColor);
    binder.Field("colorPickerPenColor", _colorPickerPenColor);
    binder.Field("colorPickerFillColor", _colorPickerFillColor);
    binder.Field("colorPickerGridColor", _colorPickerGridColor);
    binder.Field("sliderPenWidth", _sliderPenWidth);
    binder.Field("dropDownZefosHeading", _dropDownZefosHeading);
    binder.Field("sliderTaskType", _sliderTaskType);
    binder.Field("dropdownTypeTexture", _dropdownTypeTexture);
    binder.Field("toggleDraggableZefo", _toggleDraggableZefo);
    binder.Field("toggleMail", _toggleMail);
    binder.Field("toggleActionButtons", _toggleActionButtons);
    binder.Field("toggleActionButtonParams", _toggleActionButtonParams);
    binder.Field("toggleStampParamButtons", _toggleStampParamButtons);
    binder.Field("setOfStampParams", _setOfStampParams);
    binder.Field("fillColor", _fillColor);
    binder.Field("toggleSetStamp", _toggleSetStamp);
    binder.Field("toggleActionSetFill", _toggleActionSetFill);
    binder.Field("toggleGroupDrawings", _toggleGroupDrawings);
    binder.Field("proceduresHolder", _proceduresHolder);
    binder.Field("actionButtonsHolder", _actionButtonsHolder);
    binder.Field("palette", _palette);
    binder.Field("robotPalette", _robotPalette);
    binder.Field("panelProcedureSettings", _panelProcedureSettings);
    binder.Field("panelDrawing", _panelDrawing);
    binder.Field("infoButton", _infoButton);
    binder.Field("resetProgressButton", _resetProgressButton);
    binder.Field("closeInfoModalButton", _closeInfoModalButton);
    binder.Field("panelSelectionOfActionButtons", _panelSelectionOfActionButtons);
    binder.Field("btnShowSelectionOfActionButtons", _btnShowSelectionOfActionButtons);
    binder.Field("btnCloseSelectionOfActionButtons", _btnCloseSelectionOfActionButtons);
    binder.Field("sliderLinesVsProcedures", _sliderLinesVsProcedures);
    binder.Field("toggleCoulissesShowHide", _toggleCoulissesShowHide);
    binder.Field("toggleLinesShowHide", _toggleLinesShowHide);
    binder.Field("btnAddNewLine", _btnAddNewLine);
    binder.Field("btnColorPickers", _btnColorPickers);
    binder.Field("btnInsertRowUp", _btnInsertRowUp);
    binder.Field("btnInsertRowDown", _btnInsertRowDown);
    binder.Field("btnInsertColumnLeft", _btnInsertColumnLeft);
    binder.Field("btnInsertColumnRight", _btnInsertColumnRight);
    binder.Field("btnDeleteRowUp", _btnDeleteRowUp);
    binder.Field("btnDeleteRowDown", _btnDeleteRowDown);
    binder.Field("btnDeleteColumnLeft", _btnDeleteColumnLeft);
    binder.Field("btnDeleteColumnRight", _btnDeleteColumnRight);
}

// The order matters. The set anchors are collected first, because both the palette slider and
// CreateCoulissesSet look them up by name. The managers come next, since the layout moves the
// options window found through one of them, and the listeners are added after the controls have
// been prepared.
void FieldHandlerW4Admin::Start() {
    FieldHandlerWAdmin::Start();
    // Emptied first so that a second Start would not list the same anchors twice.
    _coulissesDirs.clear();
    for (GameObjectHandler* node : runtime().FindAllComponents<GameObjectHandler>(true)) {
        if (node->gameObject()->CompareTag(COULISSES_SET_TAG)) {
            _coulissesDirs.emplace_back(node);
        }
    }
    SliderCoulissesOnValueChange();
    // The scene's drawing panel keeps the template drawings, unless a test chose others.
    if (auto* manager = SceneSingletonSupport::FindLiving<DrawingManagerW4Admin>()) {
        if (!_toggleGroupDrawings) {
            // The panel's own list, when the scene names none.
            _toggleGroupDrawings =
                manager->gameObject()->GetComponentInChildren<engine::ToggleGroup>(true);
        }
        // Needs the toggle list as well as the manager, because the managed templates are built on
        // both. If either is missing, the kept templates from the constructor stay in use.
        if (!_drawingTemplatesChosen && _toggleGroupDrawings) {
            _drawingTemplates =
                std::make_unique<ManagedDrawingTemplates>(*manager, *_toggleGroupDrawings);
        }
        // Its pickers open on demand, over the grid.
        manager->ShowOrHideColorPickers(false);
    }
    // The scene's procedure area keeps the task's procedures, unless a test chose others.
    if (auto* manager = SceneSingletonSupport::FindLiving<ProcedureManagerW4Admin>()) {
        if (!_proceduresChosen) {
            _procedures = std::make_unique<ManagedProcedures>(*manager);
        }
        // The options window is remembered here because SliderLinesVsProceduresOnValueChange moves
        // it; that call comes later in this method and would leave the window where it is if the
        // reference were still empty.
        if (engine::GameObject* options = manager->gameObject()->Find("ProcedureOptions")) {
            _procedureOptions = options->GetComponent<engine::Widget>();
        }
    }
    // The action buttons' pickers open when a button is pressed, not all at once.
    if (_actionButtonsHolder) {
        for (ActionButtonHandlerW4* button :
             _actionButtonsHolder->gameObject()->GetComponentsInChildren<ActionButtonHandlerW4>(
                 true)) {
            if (auto* withParam = dynamic_cast<ActionParamButtonHandlerW4*>(button)) {
                withParam->SetToInitSettings();
            }
        }
    }
    WireSettings();
    // Adding a listener does not report the value the slider already has, so the starting layout
    // is applied by hand.
    if (_sliderLinesVsProcedures) {
        SliderLinesVsProceduresOnValueChange(*_sliderLinesVsProcedures);
    }
    RegisterEvents();
    // A set whose name has no tagged anchor in the scene makes CreateCoulissesSet throw, which
    // ends Start here. Adding a set to the table therefore means adding its anchor to the scene
    // too.
    for (const CoulissesSet& set : COULISSES_SETS) {
        CreateCoulissesSet(set.name, set.columns, set.scale);
    }
}

void FieldHandlerW4Admin::ResetProgress() {
    std::string error;
    if (ProgressStore::Reset(ProgressStore::DefaultFile(), error)) {
        ShowMessage("The progress on this device is reset: no task counts as done.", false);
    } else {
        ShowMessage("The progress can't be reset: " + error, true);
    }
}

// Meant to run once for a scene: a second call would add the listeners again, and one press of an
// insert button would then insert two rows.
void FieldHandlerW4Admin::WireSettings() {
    WireChanges<engine::Slider>({
        {_sliderPlaygroundSize.Get(),
         [this](engine::Slider&) { SliderPlaygroundSizeOnValueChange(); }},
        {_sliderCoulisses.Get(), [this](engine::Slider&) { SliderCoulissesOnValueChange(); }},
        {_sliderCoulissesSize.Get(),
         [this](engine::Slider&) { SliderCoulissesSizeOnValueChange(); }},
        {_sliderLinesVsProcedures.Get(),
         [this](engine::Slider& slider) { SliderLinesVsProceduresOnValueChange(slider); }},
    });
    WireEdits({
        {_inputPlaygroundSize.Get(), [this] { InputPlaygroundSizeOnEndEdit(); }},
        {_inputCoulissesSize.Get(), [this] { InputCoulissesSizeOnEndEdit(); }},
    });
    WireChanges<engine::Dropdown>({
        {_dropDownZefosHeading.Get(), [this](engine::Dropdown&) { ShowHeadingOnRobots(); }},
        {_dropdownTypeTexture.Get(),
         [this](engine::Dropdown& dropdown) { OnDropdownTileTextureChange(dropdown); }},
    });
    std::vector<ChangeWiring<engine::Toggle>> toggles{
        {_toggleCoulissesShowHide.Get(),
         [this](engine::Toggle& toggle) { OnToggleCoulisseShowHideClick(toggle); }},
        {_toggleLinesShowHide.Get(),
         [this](engine::Toggle& toggle) { OnToggleLinesShowHideClick(toggle); }},
    };
    // The fill-setting toggle is bound apart from the others but shows and hides options through
    // the same handler, so it joins the list here. It may be null, which WireChanges skips.
    std::vector<engine::Toggle*> actionToggles = LivingToggles(_toggleActionButtons);
    actionToggles.push_back(_toggleActionSetFill.Get());
    for (engine::Toggle* toggle : actionToggles) {
        toggles.push_back(
            {toggle, [this](engine::Toggle& action) { OnToggleActionButtonClick(action); }});
    }
    WireChanges<engine::Toggle>(toggles);
    // The look chosen again is applied again (cells added since may show another).
    if (engine::Dropdown* texture = _dropdownTypeTexture.Get()) {
        texture->onUserSelect.AddListener([this](int) {
            if (_dropdownTypeTexture) {
                OnDropdownTileTextureChange(*_dropdownTypeTexture);
            }
        });
    }

    // Turns a method that wants the panel into a click handler without arguments. The panel is
    // looked up at the time of the click, so a panel that is gone by then makes the button do
    // nothing.
    const auto onSelectionPanel = [this](void (FieldHandlerW4Admin::*handler)(engine::Widget&)) {
        return [this, handler] {
            if (_panelSelectionOfActionButtons) {
                (this->*handler)(*_panelSelectionOfActionButtons);
            }
        };
    };
    // One maker serves the eight grid buttons. The side is cast to int because InsertRowOrColumn
    // and DeleteRowOrColumn take a number and cast it back to TilesLine.
    const auto gridSide = [this](TilesLine line, bool insert) {
        return [this, line, insert] {
            if (insert) {
                InsertRowOrColumn(static_cast<int>(line));
            } else {
                DeleteRowOrColumn(static_cast<int>(line));
            }
        };
    };
    WireClicks({
        {_infoButton.Get(), [this] { InfoButtonSizeOnClick(); }},
        {_resetProgressButton.Get(), [this] { ResetProgress(); }},
        {_closeInfoModalButton.Get(), [this] { CloseInfoModalButtonSizeOnclick(); }},
        {_btnShowSelectionOfActionButtons.Get(),
         onSelectionPanel(&FieldHandlerW4Admin::OnButtonShowSelectionOfActionButtonsClick)},
        {_btnCloseSelectionOfActionButtons.Get(),
         onSelectionPanel(&FieldHandlerW4Admin::OnButtonCloseSelectionOfActionButtonsClick)},
        {_btnAddNewLine.Get(), [this] { AddNewLine(); }},
        {_btnColorPickers.Get(), [this] { ShowOrHidePenAndFillPickers(); }},
        {_btnInsertRowUp.Get(), gridSide(TilesLine::Up, true)},
        {_btnInsertRowDown.Get(), gridSide(TilesLine::Down, true)},
        {_btnInsertColumnLeft.Get(), gridSide(TilesLine::Left, true)},
        {_btnInsertColumnRight.Get(), gridSide(TilesLine::Right, true)},
        {_btnDeleteRowUp.Get(), gridSide(TilesLine::Up, false)},
        {_btnDeleteRowDown.Get(), gridSide(TilesLine::Down, false)},
        {_btnDeleteColumnLeft.Get(), gridSide(TilesLine::Left, false)},
        {_btnDeleteColumnRight.Get(), gridSide(TilesLine::Right, false)},
    });
}

// Subscribes this object to the names that OnCommand tells apart. Start calls it after the
// managers and controls are ready, because a command may use them.
void FieldHandlerW4Admin::RegisterEvents() {
    EventManager& events = GameEngine::INSTANCE().EventManager();
    for (const char* name : {ROBOT_DRAG_END, TEMPLATE_ROBOT_DRAG_END, COULISSE_DRAG_END,
                             TEMPLATE_COULISSE_DRAG_END, COULISSE_DESTROY, LINE_DRAG_END,
                             STAMP_DRAG_END, SET_PEN_COLOR, SET_INIT_FILL_COLOR, SET_GRID_COLOR}) {
        events.RegisterEventCommandListener(name, *this);
    }
}

// The base class sees the command first, then one branch here handles it. The names are compared
// as text, and a payload of the wrong type is ignored without a message, so a sender that passes
// another kind of object shows up as an event without effect.
void FieldHandlerW4Admin::OnCommand(const std::string& eventName, const std::string& eventCommand,
                                    const std::any& objectCommand) {
    FieldHandlerWAdmin::OnCommand(eventName, eventCommand, objectCommand);
    if (eventName == ROBOT_DRAG_END) {
        if (auto* robot = EventNode<GameObjectHandler>(objectCommand)) {
            OnRobotDragEnd(*robot);
        }
    } else if (eventName == TEMPLATE_ROBOT_DRAG_END) {
        if (auto* robot = EventNode<GameObjectHandler>(objectCommand)) {
            OnTemplateRobotDragEnd(*robot);
        }
    } else if (eventName == COULISSE_DRAG_END) {
        if (auto* coulisse = EventNode<CoulisseHandlerW4>(objectCommand)) {
            OnCoulisseDragEnd(*coulisse);
        }
    } else if (eventName == TEMPLATE_COULISSE_DRAG_END) {
        if (auto* coulisse = EventNode<CoulisseHandlerW4>(objectCommand)) {
            OnTemplateCoulisseDragEnd(*coulisse);
        }
    } else if (eventName == COULISSE_DESTROY) {
        if (auto* coulisse = EventNode<GameObjectHandler>(objectCommand)) {
            runtime().Destroy(coulisse->gameObject());
        }
    } else if (eventName == LINE_DRAG_END) {
        if (auto* line = EventNode<GameObjectHandler>(objectCommand)) {
            OnLineDragEnd(*line);
        }
    } else if (eventName == STAMP_DRAG_END) {
        if (auto* stamp = EventNode<GameObjectHandler>(objectCommand)) {
            OnStampDragEnd(*stamp);
        }
    } else if (eventName == SET_PEN_COLOR) {
        if (const auto color = EventColor(objectCommand)) {
            OnSetPenColor(*color);
        }
    } else if (eventName == SET_INIT_FILL_COLOR) {
        if (const auto color = EventColor(objectCommand)) {
            OnSetInitFillColor(*color);
        }
    } else if (eventName == SET_GRID_COLOR) {
        if (const auto color = EventColor(objectCommand)) {
            OnSetGridColor(*color);
        }
    }
}

// After the shortcut for the grid colour picker, the method goes on just in the frame in which the
// left button goes down. Holding V while dragging the pointer therefore adds one point for the
// click, not one for each grid point passed.
void FieldHandlerW4Admin::Update() {
    FieldHandlerWAdmin::Update();
    const engine::Input* input = engine::Input::Current();
    if (input == nullptr) {
        return;
    }
    // Both modifiers must be held while G is pressed in this frame; the picker is opened but not
    // toggled by it.
    if (input->GetKey(engine::Key::LeftAlt) && input->GetKey(engine::Key::LeftControl) &&
        input->GetKeyDown(engine::Key::G)) {
        SetWidgetActive(_colorPickerGridColor.Get(), true);
    }
    if (!input->GetMouseButtonDown(engine::MouseButton::Left)) {
        return;
    }
    const std::optional<engine::Vector2> pointer = engine::PointerWorldPosition();
    if (!pointer) {
        return;
    }
    // Keys with clicks act on a grid point, not on the raw pointer place, so a click with no point
    // near enough ends here and nothing is drawn.
    TileHandlerW4* tile = GetNearestTile<TileHandlerW4>(*pointer);
    if (tile == nullptr) {
        return;
    }
    if (input->GetKey(engine::Key::V)) {
        _drawingTemplates->AddPointToSelectedLine(*tile);
    }
    constexpr engine::Key DIGITS[] = {engine::Key::Digit1, engine::Key::Digit2,
                                      engine::Key::Digit3, engine::Key::Digit4,
                                      engine::Key::Digit5, engine::Key::Digit6};
    // Stamps are numbered from 1 and the key table from 0, hence the -1: holding 3 reads DIGITS[2]
    // and creates stamp 3. The loop does not stop at the first match, so two digits held together
    // create two stamps on the same point.
    for (int stamp = 1; stamp <= 6; ++stamp) {
        if (input->GetKey(DIGITS[stamp - 1])) {
            _drawingTemplates->CreateStamp(stamp, *tile);
        }
    }
}

// Dead references are dropped, not kept as null, so a position in the result equals the position
// in the scene's list just while the toggles before it live. Callers use positions as meaning:
// stamp numbers, and options 2 and 3 in OnToggleActionButtonClick.
std::vector<engine::Toggle*> FieldHandlerW4Admin::LivingToggles(
    const std::vector<engine::ObjectRef<engine::Toggle>>& toggles) const {
    std::vector<engine::Toggle*> living;
    for (const engine::ObjectRef<engine::Toggle>& toggle : toggles) {
        if (engine::Toggle* alive = toggle.Get()) {
            living.push_back(alive);
        }
    }
    return living;
}

void FieldHandlerW4Admin::SetWidgetActive(engine::Component* widget, bool active) {
    if (widget != nullptr) {
        widget->gameObject()->SetActive(active);
    }
}

// Filters out cells that were destroyed since the list was filled, so callers can use the pointers
// at once. They are meant for immediate use, not for keeping.
std::vector<VisualTileHandlerW4*> FieldHandlerW4Admin::VisualTiles() const {
    std::vector<VisualTileHandlerW4*> cells;
    for (const engine::ObjectRef<VisualTileHandlerW4>& cell : _visualTiles) {
        if (VisualTileHandlerW4* living = cell.Get()) {
            cells.push_back(living);
        }
    }
    return cells;
}

// Searches below the area, so the template robot of the palette is not among the results. A robot
// is found once RobotHandlerW4Admin::Adopt has dealt with it, which is why placing and loading
// call that first.
std::vector<RobotHandlerW4Admin*> FieldHandlerW4Admin::Robots() const {
    if (!_scalableAreaContainer) {
        return {};
    }
    return _scalableAreaContainer->gameObject()->GetComponentsInChildren<RobotHandlerW4Admin>(true);
}

// The palette's templates hang on the set anchors outside the area, so resizing or hiding the
// placed scenery leaves the palette as it is.
std::vector<CoulisseHandlerW4*> FieldHandlerW4Admin::PlacedCoulisses() const {
    if (!_scalableAreaContainer) {
        return {};
    }
    return _scalableAreaContainer->gameObject()->GetComponentsInChildren<CoulisseHandlerW4>(true);
}

// Falls back on the last scale applied when the scene has no slider, so that dropped objects still
// get a usable factor.
float FieldHandlerW4Admin::PlaygroundSliderValue() const {
    return _sliderPlaygroundSize ? _sliderPlaygroundSize->value() : _playgroundScale;
}

// ---- New level, loading and saving ----

void FieldHandlerW4Admin::CreateNewLevel() {
    FieldHandlerWAdmin::CreateNewLevel();
    GlobalData& global = GlobalData::INSTANCE();
    // The two numbers count cells, and a missing entry gives 0. The grid points are created below
    // with one more in both directions.
    const int rows = global.GetItemOrDefault<std::int32_t>("tiles-rows", 0);
    const int columns = global.GetItemOrDefault<std::int32_t>("tiles-columns", 0);
    // A new task starts from the default settings, not from the task read before.
    GameConfigW4& config = GameConfigW4::INSTANCE();
    config.ResetAllVariables();
    config.SetZefosHomePosition({0.0f, 0.0f});
    config.SetTaskType(0);
    config.SetEmailButton(false);
    config.SetCoulissesScale(1.0f);
    // Zefo draws on cream paper: a dark pen of the child's colours, a fill that shows, a
    // medium width.
    config.SetPenColor(NEW_TASK_PEN_COLOR);
    config.SetFillColor(NEW_TASK_FILL_COLOR);
    config.SetPenWidth(NEW_TASK_PEN_WIDTH);
    // The null argument leaves the action-button toggles as the author set them, as a new task has
    // no record of them. The other controls follow the settings just written.
    ApplyConfigToControls(nullptr);
    _procedures->Initialize();

    engine::GameObject* areaObject = runtime().CreateGameObject("ScalableArea");
    auto* area = areaObject->AddComponent<GameObjectHandler>();
    area->SetParent(_playgroundContainer.Get(), false);
    area->SetLocalPosition({0.0f, 0.0f, 0.0f});
    _scalableAreaContainer = area;
    _playgroundScale = 1.0f;
    // The drawings container hangs below the area, so it shares the area's scale, and its name is
    // the one LoadLevel searches for. The templates must get it before a line or stamp can be
    // added to this level.
    engine::GameObject* drawingsObject = runtime().CreateGameObject("DrawingsContainer");
    auto* drawings = drawingsObject->AddComponent<GameObjectHandler>();
    drawings->SetParent(area, false);
    drawings->SetLocalPosition({0.0f, 0.0f, 0.0f});
    _drawingsContainer = drawings;
    _drawingTemplates->Initialize(drawings);

    _tiles.clear();
    // Cells lie between grid points, so 2 rows of 3 cells need 3 rows of 4 points. The points
    // carry the robot and the scenery; the cells created next carry the visible grid.
    for (TileHandlerW4* tile : CreateTiles<TileHandlerW4>(rows + 1, columns + 1, Paths::TILE,
                                                          Paths::TILE, area, "Tiles")) {
        _tiles.emplace_back(tile);
    }
    _visualTiles.clear();
    // Named apart from the grid points, so that both containers can be found by path.
    for (VisualTileHandlerW4* cell : CreateTiles<VisualTileHandlerW4>(
             rows, columns, Paths::VISUAL_TILE, Paths::VISUAL_TILE, area, "VisualTiles")) {
        _visualTiles.emplace_back(cell);
    }
    // The robot starts on the point whose index is the column count plus one. With 2 by 3 cells
    // there are 12 points in 3 rows of 4, so the index is 5. With 1 by 1 cells it is 3, the last
    // of 4 points. A grid without rows has too few points, and the size test then leaves the robot
    // out instead of reading past the end.
    if (!_tiles.empty() && _tiles.size() > static_cast<std::size_t>(GetMaxColumn() + 1)) {
        auto* robot = GameObjectHandlerHelper::CreateAndGetFromPrefab<GameObjectHandler>(
            Paths::ROBOT, Paths::ROBOT_ADMIN);
        robot->SetParent(_tiles[static_cast<std::size_t>(GetMaxColumn() + 1)].Get(), false);
        robot->SetLocalPosition({0.0f, 0.0f, 0.0f});
        RobotHandlerW4Admin::Adopt(*robot);
    }
    _backgroundPaper = _playgroundContainer->ProcessChild(
        ConfigDict{{"name", "BackgroundPaper"}, {"prefab-reference", Paths::BACKGROUND_PAPER}});
    SetPlaygroundSizeControls(1.0f);
    // The look and the heading are applied last because both walk over objects that exist already:
    // earlier there would be no cells and no robot to change.
    ApplyTileTexture(_dropdownTypeTexture ? _dropdownTypeTexture->captionText() : "Dashed");
    ShowHeadingOnRobots();
}

// Copies the settings into the controls without notifying, so that the change handlers do not run
// halfway and write back values from controls not yet updated. What those handlers would have
// refreshed is done by hand at the end. A null actionButtons leaves the action and option toggles
// alone.
void FieldHandlerW4Admin::ApplyConfigToControls(const ConfigDict* actionButtons) {
    GameConfigW4& config = GameConfigW4::INSTANCE();
    if (_imagePenColor) {
        _imagePenColor->SetColor(config.PenColor());
    }
    if (_imageInitFillColor) {
        _imageInitFillColor->SetColor(config.FillColor());
    }
    if (_sliderPenWidth) {
        _sliderPenWidth->SetValueWithoutNotify(static_cast<float>(config.PenWidth()));
    }
    if (_dropDownZefosHeading) {
        // A heading name that the dropdown does not offer leaves its present choice standing; the
        // texture below is treated the same way.
        if (const auto index = _dropDownZefosHeading->IndexOf(EnumName(config.RobotHeading()))) {
            _dropDownZefosHeading->SetValueWithoutNotify(*index);
        }
    }
    if (_dropdownTypeTexture) {
        if (const auto index = _dropdownTypeTexture->IndexOf(config.TileTexture())) {
            _dropdownTypeTexture->SetValueWithoutNotify(*index);
        }
    }
    if (_sliderTaskType) {
        _sliderTaskType->SetValueWithoutNotify(static_cast<float>(config.TaskType()));
    }
    if (_toggleWorkbook) {
        _toggleWorkbook->SetIsOnWithoutNotify(config.WorkbookConnection());
    }
    if (_toggleMail) {
        _toggleMail->SetIsOnWithoutNotify(config.EmailButton());
    }
    const std::vector<engine::Toggle*> actions = LivingToggles(_toggleActionButtons);
    const std::vector<engine::Toggle*> params = LivingToggles(_toggleActionButtonParams);
    if (actionButtons != nullptr) {
        // The record is applied to toggles by position, so a list with a dead or missing toggle is
        // refused as a whole instead of being matched one place off.
        if (actions.size() == ACTION_BUTTON_COUNT && params.size() == ACTION_BUTTON_PARAM_COUNT) {
            GameConfigW4::InitializeUIActionButtons(*actionButtons, actions, params);
        } else {
            engine::Log::Error("The editor scene lacks action-button toggles; they are left.");
        }
    }
    // Cleared without notice first, so that at most one stamp is on afterwards, whatever the task
    // before had chosen.
    for (engine::Toggle* stamp : LivingToggles(_toggleStampParamButtons)) {
        stamp->SetIsOnWithoutNotify(false);
    }
    const std::vector<engine::Toggle*> stamps = LivingToggles(_toggleStampParamButtons);
    // Stamp numbers start at 1 and 0 stands for no stamp: 3 gives index 2, while 0 gives -1 and is
    // kept out by the range test. ReadTaskFromControls does the reverse.
    const int stampIndex = config.StampNumberRef() - 1;
    if (stampIndex >= 0 && static_cast<std::size_t>(stampIndex) < stamps.size()) {
        stamps[static_cast<std::size_t>(stampIndex)]->SetIsOnWithoutNotify(true);
    }
    // The option groups follow the toggles as they now stand.
    for (engine::Toggle* toggle : actions) {
        OnToggleActionButtonClick(*toggle);
    }
    if (_toggleActionSetFill) {
        OnToggleActionButtonClick(*_toggleActionSetFill);
    }
}

// The settings are read first because the controls, the procedures and the grid colour are taken
// from them; the area is built next because the lists, robots and scenery are collected from it. A
// missing section throws, and the steps done before it are not undone here.
void FieldHandlerW4Admin::LoadLevel(const ConfigDict& levelDict) {
    FieldHandlerWAdmin::LoadLevel(levelDict);
    RunGuarded("Loading the task", [&] {
        using IDictionaryExtension::GetOrThrow;
        GameConfigW4& config = GameConfigW4::INSTANCE();
        config.Initialize(GetOrThrow<ConfigDict>(levelDict, std::string(TaskFile::GAME_CONFIG)));
        const ConfigDict actionButtons =
            GetOrThrow<ConfigDict>(levelDict, std::string(TaskFile::ACTION_BUTTONS));
        ApplyConfigToControls(&actionButtons);

        const ConfigDict areaRecord =
            GetOrThrow<ConfigDict>(levelDict, std::string(TaskFile::SCALABLE_AREA));
        GameObjectHandler* area = _playgroundContainer->ProcessChild(areaRecord);
        _scalableAreaContainer = area;
        _playgroundScale = Round2(area->LocalScale().x);
        // Emptied before the search, so that an area without a drawings container does not leave
        // the previous level's container in use.
        _drawingsContainer = nullptr;
        if (engine::GameObject* drawings = area->gameObject()->Find("DrawingsContainer")) {
            _drawingsContainer = drawings->GetComponent<GameObjectHandler>();
        }
        // The templates get both the living container and its raw records. The records are picked
        // out by container name; if the area has none, the list stays empty and the templates
        // still start afresh on this level.
        ConfigList drawingRecords;
        for (const ConfigDict& container : areaRecord.value("children", ConfigDict::array())) {
            if (container.value("name", "") == "DrawingsContainer") {
                drawingRecords = container.value("children", ConfigList{});
            }
        }
        _drawingTemplates->LoadFromStructure(_drawingsContainer.Get(), drawingRecords);
        _procedures->Initialize(config.Procedures());
        _backgroundPaper = _playgroundContainer->ProcessChild(
            GetOrThrow<ConfigDict>(levelDict, std::string(TaskFile::BACKGROUND_PAPER)));
        // Read from the raw record, before adoption, and then given to the robots and the toggle
        // alike, so that the scene and the control agree and the next save writes the same value.
        const bool draggable = RobotDraggableIn(areaRecord);
        for (RobotHandler* robot :
             area->gameObject()->GetComponentsInChildren<RobotHandler>(true)) {
            RobotHandlerW4Admin::Adopt(*robot).SetIsDraggable(draggable);
        }
        if (_toggleDraggableZefo) {
            _toggleDraggableZefo->SetIsOnWithoutNotify(draggable);
        }
        for (CoulisseHandlerW4* coulisse : PlacedCoulisses()) {
            AdoptCoulisse(*coulisse);
        }
        // The points and cells were already built from the area record, so they are collected from
        // the tree here, not created as in CreateNewLevel. Both lists must be filled before the
        // grid colour is applied and the sizes are written below.
        _tiles.clear();
        for (TileHandlerW4* tile :
             area->gameObject()->GetComponentsInChildren<TileHandlerW4>(true)) {
            _tiles.emplace_back(tile);
        }
        _visualTiles.clear();
        for (VisualTileHandlerW4* cell :
             area->gameObject()->GetComponentsInChildren<VisualTileHandlerW4>(true)) {
            _visualTiles.emplace_back(cell);
        }
        SetPlaygroundSizeControls(area->LocalScale().x);
        // The colour is optional: a task without one leaves the cells with the colour they were
        // built with.
        if (const auto& grid = config.GridColor()) {
            OnSetGridColor(*grid);
        }
        ShowHeadingOnRobots();
        // Cells, as New grid reads them.
        if (_inputRows) {
            // Five rows of points are shown as 4 rows of cells. The lower bound keeps a level
            // without points from showing -1.
            _inputRows->SetTextWithoutNotify(std::to_string(std::max(GetMaxRow() - 1, 0)));
        }
        if (_inputColumns) {
            _inputColumns->SetTextWithoutNotify(std::to_string(std::max(GetMaxColumn() - 1, 0)));
        }
    });
}

// Sets both controls without notifying, as the area already has this scale. Halves show the
// difference to PercentText: 0.125 gives 12.5, which becomes "12" here and "13" there.
void FieldHandlerW4Admin::SetPlaygroundSizeControls(float scale) {
    if (_sliderPlaygroundSize) {
        _sliderPlaygroundSize->SetValueWithoutNotify(scale);
    }
    if (_inputPlaygroundSize) {
        // Halves go to the even neighbour, as the default rounding mode does.
        _inputPlaygroundSize->SetTextWithoutNotify(
            std::to_string(static_cast<long>(std::nearbyint(scale * 100.0f))));
    }
}

// Gathers the task from controls and scene, and throws a GameException when there is no area or
// the heading is unknown. It is not a pure read: the robots take over the state of the draggable
// toggle on the way. A control missing from the scene is replaced by the current setting or by
// "off".
EditorTaskRecord FieldHandlerW4Admin::ReadTaskFromControls() {
    EditorTaskRecord task;
    if (!_scalableAreaContainer) {
        throw GameException("There is no grid to save: create a grid or read a task first.");
    }
    // Passed to the robots before their records are taken, because the option is written as part
    // of the robot's record.
    const bool draggable = _toggleDraggableZefo && _toggleDraggableZefo->isOn();
    for (RobotHandlerW4Admin* robot : Robots()) {
        robot->SetIsDraggable(draggable);
    }
    for (TileHandler* tile : LivingTiles()) {
        // The base class lists its points as TileHandler; one of another kind has no place in this
        // task and is left out.
        if (dynamic_cast<TileHandlerW4*>(tile) == nullptr) {
            continue;
        }
        ConfigDict record = WithDepthOfItsHeight(tile->SaveStatus());
        // What stands on a point is collected afresh, scenery before robot, and replaces the
        // children of the point's own record. An empty point gets an empty list, not a missing
        // entry.
        ConfigList children;
        if (auto* coulisse = tile->GetCoulisse<CoulisseHandlerW4>()) {
            children.push_back(coulisse->SaveStatus());
        }
        if (auto* robot = tile->GetCoulisse<RobotHandlerW4Admin>()) {
            ConfigDict robotRecord = robot->SaveRobotRecord();
            // The robot stands on its point; the depth it keeps each frame is no place of its.
            robotRecord.erase("local-position");
            children.push_back(std::move(robotRecord));
        }
        record["children"] = ConfigDict(std::move(children));
        task.tiles.push_back(std::move(record));
    }
    for (VisualTileHandlerW4* cell : VisualTiles()) {
        task.cells.push_back(WithDepthOfItsHeight(cell->SaveStatus()));
    }
    // The percent text is the source here, not the slider: "80" is saved as 0.8. Without the
    // field, the last applied scale goes through the same text form, so both ways give whole
    // percents.
    task.playgroundScale =
        static_cast<float>(EditorInputs::ParsePercentOrFull(
            _inputPlaygroundSize ? _inputPlaygroundSize->text() : PercentText(_playgroundScale))) /
        100.0f;
    task.drawings = _drawingTemplates->GetDictForSaveToFile();
    task.backgroundPaper = _backgroundPaper
                               ? _backgroundPaper->SaveStatus()
                               : ConfigDict{{"name", "BackgroundPaper"},
                                            {"prefab-reference", Paths::BACKGROUND_PAPER}};

    GameConfigW4& config = GameConfigW4::INSTANCE();
    task.gameConfig = config.SaveStatus();
    GameConfigEditorEntries& entries = task.entries;
    // The cast cuts off decimals, so a slider at 3.9 is saved as 3.
    entries.penWidth =
        _sliderPenWidth ? static_cast<std::int32_t>(_sliderPenWidth->value()) : config.PenWidth();
    if (_dropDownZefosHeading) {
        const std::string caption = _dropDownZefosHeading->captionText();
        const auto heading = TryParseEnum<RobotHeadingEnum>(caption);
        // An unreadable caption stops the save, since the file would otherwise carry a heading the
        // author did not choose. ShowHeadingOnRobots meets the same case by leaving the robots as
        // they are.
        if (!heading) {
            throw GameException(
                FormatMessage("Robot heading ({0}) is no heading of the robot.", {caption}));
        }
        entries.zefosHeading = *heading;
    } else {
        entries.zefosHeading = config.RobotHeading();
    }
    entries.workbookConnection = _toggleWorkbook && _toggleWorkbook->isOn();
    entries.email = _toggleMail && _toggleMail->isOn();
    entries.taskType =
        _sliderTaskType ? static_cast<std::int32_t>(_sliderTaskType->value()) : config.TaskType();
    // Saves the position of the first stamp that is on, counted from 1: the third toggle gives 3.
    // With none on, the value stays 0, which ApplyConfigToControls reads as no stamp.
    entries.stampNumberRef = 0;
    const std::vector<engine::Toggle*> stamps = LivingToggles(_toggleStampParamButtons);
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        if (stamps[i]->isOn()) {
            entries.stampNumberRef = static_cast<std::int32_t>(i + 1);
            break;
        }
    }
    entries.tileTexture =
        _dropdownTypeTexture ? _dropdownTypeTexture->captionText() : config.TileTexture();
    entries.procedures = _procedures->SaveStatus();
    task.actionButtons = GameConfigW4::SaveStatusForActionButtons(
        LivingToggles(_toggleActionButtons), LivingToggles(_toggleActionButtonParams));
    return task;
}

// Reading the scene and shaping the file are kept apart, so that the record can be composed
// without touching the controls again. The exceptions of the reading step pass through to the
// caller.
ConfigDict FieldHandlerW4Admin::GetTaskForSaveToFile() {
    return ReadTaskFromControls().Compose();
}

// ---- Grid ----

void FieldHandlerW4Admin::DeleteRowOrColumn(int index) {
    const auto line = static_cast<TilesLine>(index);
    const bool rows = line == TilesLine::Up || line == TilesLine::Down;
    // One row or column of cells needs two of grid points.
    if ((rows ? GetMaxRow() : GetMaxColumn()) <= 2) {
        ShowMessage("The grid keeps at least one row and one column of cells.", true);
        return;
    }
    FieldHandlerWAdmin::DeleteRowOrColumn<TileHandlerW4>(line, _playgroundScale);
    // The drawings do not hang on the grid points, so they are shifted by hand by one step of the
    // scaled grid, 0.8 at a scale of 0.8. The direction depends on the side, and each case is the
    // opposite of the same case in InsertRowOrColumn, so inserting and then deleting on one side
    // brings the drawings back.
    const float s = _playgroundScale;
    switch (line) {
        case TilesLine::Up:
            _drawingTemplates->MoveAll({0.0f, s, 0.0f});
            break;
        case TilesLine::Down:
            _drawingTemplates->MoveAll({0.0f, -s, 0.0f});
            break;
        case TilesLine::Left:
            _drawingTemplates->MoveAll({-s, 0.0f, 0.0f});
            break;
        case TilesLine::Right:
            _drawingTemplates->MoveAll({s, 0.0f, 0.0f});
            break;
    }
    // Comes after the points have changed, because the number of cells is worked out from them.
    RebuildVisualTiles();
}

void FieldHandlerW4Admin::InsertRowOrColumn(int index) {
    const auto line = static_cast<TilesLine>(index);
    FieldHandlerWAdmin::InsertRowOrColumn<TileHandlerW4>(line, _playgroundScale, Paths::TILE,
                                                         Paths::TILE);
    // Mirrors the shifts in DeleteRowOrColumn with the signs turned. Change both switches
    // together, or the drawings drift away from the grid when the author undoes an insertion with
    // a deletion.
    const float s = _playgroundScale;
    switch (line) {
        case TilesLine::Up:
            _drawingTemplates->MoveAll({0.0f, -s, 0.0f});
            break;
        case TilesLine::Down:
            _drawingTemplates->MoveAll({0.0f, s, 0.0f});
            break;
        case TilesLine::Left:
            _drawingTemplates->MoveAll({s, 0.0f, 0.0f});
            break;
        case TilesLine::Right:
            _drawingTemplates->MoveAll({-s, 0.0f, 0.0f});
            break;
    }
    RebuildVisualTiles();
}

// Changes what the robots show and nothing else: the heading for the file is read from the
// dropdown at saving time. It has to be called after a robot is created or loaded, since a new one
// does not know the chosen heading.
void FieldHandlerW4Admin::ShowHeadingOnRobots() {
    if (!_dropDownZefosHeading) {
        return;
    }
    const auto heading = TryParseEnum<RobotHeadingEnum>(_dropDownZefosHeading->captionText());
    if (!heading) {
        return;
    }
    for (RobotHandlerW4Admin* admin : Robots()) {
        if (auto* robot = dynamic_cast<RobotHandler*>(admin->Robot())) {
            robot->SetAnimation(IdleAnimationOfHeading(*heading));
        }
    }
}

void FieldHandlerW4Admin::RebuildVisualTiles() {
    // The cells are laid out again for the new size, with the task's look.
    if (!_visualTiles.empty()) {
        // The cells' container is reached through its first cell, so this must happen before the
        // list is cleared. It is detached before being destroyed, so that the area no longer holds
        // it when a new container of the same name is added.
        if (VisualTileHandlerW4* first = _visualTiles.front().Get()) {
            if (engine::GameObject* parent = first->gameObject()->parent()) {
                parent->transform()->SetParent(nullptr);
                runtime().Destroy(parent);
            }
        }
    }
    _visualTiles.clear();
    // One cell fewer than points in both directions: 4 rows of 5 points give 3 rows of 4 cells.
    for (VisualTileHandlerW4* cell : CreateTiles<VisualTileHandlerW4>(
             GetMaxRow() - 1, GetMaxColumn() - 1, Paths::VISUAL_TILE, Paths::VISUAL_TILE,
             _scalableAreaContainer.Get(), "VisualTiles")) {
        _visualTiles.emplace_back(cell);
    }
    // The new cells come fresh from the prefab, so the chosen look and, if the task has one, the
    // grid colour must be applied again.
    ApplyTileTexture(_dropdownTypeTexture ? _dropdownTypeTexture->captionText()
                                          : GameConfigW4::INSTANCE().TileTexture());
    if (const auto& grid = GameConfigW4::INSTANCE().GridColor()) {
        OnSetGridColor(*grid);
    }
}

// The colour is stored as well as shown, because RebuildVisualTiles takes it from the settings for
// cells that do not exist yet.
void FieldHandlerW4Admin::OnSetGridColor(engine::Color color) {
    GameConfigW4::INSTANCE().SetGridColor(color);
    for (VisualTileHandlerW4* cell : VisualTiles()) {
        cell->SetGridColor(color);
    }
}

// "None" hides the cells and returns. Any other caption shows them again, which matters after
// "None"; a caption without a known picture keeps the sprite the cells already have.
void FieldHandlerW4Admin::ApplyTileTexture(const std::string& caption) {
    const std::vector<VisualTileHandlerW4*> cells = VisualTiles();
    if (caption == "None") {
        for (VisualTileHandlerW4* cell : cells) {
            cell->HideTile();
        }
        return;
    }
    std::optional<std::string> sprite;
    if (caption == "Dashed") {
        sprite = Paths::TILE_DASHED;
    } else if (caption == "Corners") {
        sprite = Paths::TILE_CORNERS;
    } else if (caption == "Dots") {
        sprite = Paths::TILE_DOTS;
    }
    for (VisualTileHandlerW4* cell : cells) {
        if (sprite) {
            cell->TileSprite()->SetSprite(*sprite, false);
        }
        cell->ShowTile();
    }
}

void FieldHandlerW4Admin::OnDropdownTileTextureChange(engine::Dropdown& dropdown) {
    ApplyTileTexture(dropdown.captionText());
}

void FieldHandlerW4Admin::AddNewLine() {
    if (LivingTiles().empty()) {
        engine::Log::Info("Doesnt exist any tile, can't add new line");
        return;
    }
    // Dividing by the scale cancels the scaling of the area: at a scale of 0.5 the height is
    // doubled, and the area halves it again, so a new line appears at the same height for any grid
    // size. The scale is then passed on so that the new line gets it too.
    _drawingTemplates->AddNewLine({0.0f, NEW_LINE_HEIGHT / _playgroundScale});
    _drawingTemplates->UpdateScale(_playgroundScale);
}

// ---- Scenery palette ----

void FieldHandlerW4Admin::SliderCoulissesOnValueChange() {
    if (!_sliderCoulisses) {
        return;
    }
    // The sets are named with at least two digits, so 3 becomes "Set03" and 12 becomes "Set12".
    // The value is rounded first, as a slider gives a float. If no anchor has the name, the
    // palette shows no set.
    const std::string text =
        std::to_string(static_cast<long>(std::lround(_sliderCoulisses->value())));
    const std::string setName = text.size() > 1 ? "Set" + text : "Set0" + text;
    for (const engine::ObjectRef<GameObjectHandler>& dir : _coulissesDirs) {
        if (GameObjectHandler* anchor = dir.Get()) {
            anchor->gameObject()->SetActive(anchor->gameObject()->name() == setName);
        }
    }
}

// Fills one palette page with a template for each picture in the set's folder. A missing anchor is
// an error of the scene and throws, while a folder that cannot be loaded just leaves the page
// empty.
void FieldHandlerW4Admin::CreateCoulissesSet(const std::string& setName, int columns, float scale) {
    GameObjectHandler* anchor = nullptr;
    for (const engine::ObjectRef<GameObjectHandler>& dir : _coulissesDirs) {
        if (dir && dir->gameObject()->name() == setName) {
            anchor = dir.Get();
            break;
        }
    }
    if (anchor == nullptr) {
        throw FrameworkException(
            FormatMessage("Coulisse set with name ({0}) is not in hierarchy .", {setName}));
    }
    const std::string folder = PathsW4::JoinPath({Paths::COULISSE_SET, setName});
    std::vector<engine::SpritePtr> sprites;
    try {
        sprites = SpriteManager::INSTANCE().GetOrLoadSprites(folder);
    } catch (const FrameworkException&) {
        return;  // a set without pictures shows nothing
    }
    // Gives one offset for each picture in the same order, which lets the loop use one index for
    // both. The offsets are added to the anchor's place, and the depth is the anchor's own.
    const std::vector<engine::Vector2> offsets =
        CoulissesSetLayout::Offsets(static_cast<int>(sprites.size()), columns, scale);
    const engine::Vector3 origin = anchor->Position();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        auto* coulisse = GameObjectHandlerHelper::CreateAndGetFromPrefab<CoulisseHandlerW4>(
            Paths::TEMPLATE_COULISSE_ADMIN, Paths::TEMPLATE_COULISSE_ADMIN);
        // The picture is named by its path within the set's folder. OnTemplateCoulisseDragEnd
        // takes the reference from the template and gives it to the placed copy.
        coulisse->Initialize(anchor, PathsW4::JoinPath({folder, sprites[i]->Name()}),
                             {origin.x + offsets[i].x, origin.y + offsets[i].y, origin.z});
        coulisse->SetScale(scale);
    }
}

// ---- Sizes ----

void FieldHandlerW4Admin::SliderPlaygroundSizeOnValueChange() {
    if (!_sliderPlaygroundSize) {
        return;
    }
    // The rounded value goes to the text, the area, the drawings and the settings alike, so that
    // they agree. The text is set without notifying, as the change started at the slider and must
    // not come back to it.
    _playgroundScale = Round2(_sliderPlaygroundSize->value());
    if (_inputPlaygroundSize) {
        _inputPlaygroundSize->SetTextWithoutNotify(PercentText(_playgroundScale));
    }
    if (_scalableAreaContainer) {
        _scalableAreaContainer->SetScale(_playgroundScale);
    }
    _drawingTemplates->UpdateScale(_playgroundScale);
    GameConfigW4::INSTANCE().SetPlaygroundScale(_playgroundScale);
}

void FieldHandlerW4Admin::InputPlaygroundSizeOnEndEdit() {
    if (!_inputPlaygroundSize || !_sliderPlaygroundSize) {
        return;
    }
    // A typed size takes the way through the slider, so that its change handler updates the area,
    // drawings and settings: "80" sets 0.8. The number is then written back, which replaces text
    // that could not be read as typed.
    const int percent = EditorInputs::ParsePercentOrFull(_inputPlaygroundSize->text());
    _sliderPlaygroundSize->SetValue(static_cast<float>(percent) / 100.0f);
    _inputPlaygroundSize->SetTextWithoutNotify(std::to_string(percent));
    if (_scalableAreaContainer) {
        _scalableAreaContainer->SetScale(_sliderPlaygroundSize->value());
    }
}

void FieldHandlerW4Admin::SliderCoulissesSizeOnValueChange() {
    if (!_sliderCoulissesSize) {
        return;
    }
    const float scale = Round2(_sliderCoulissesSize->value());
    if (_inputCoulissesSize) {
        _inputCoulissesSize->SetTextWithoutNotify(PercentText(scale));
    }
    // The size is stored for the save and given to the placed scenery as an absolute scale, so
    // moving the slider back restores the earlier size instead of multiplying it.
    GameConfigW4::INSTANCE().SetCoulissesScale(scale);
    for (CoulisseHandlerW4* coulisse : PlacedCoulisses()) {
        coulisse->SetScale(scale);
    }
}

void FieldHandlerW4Admin::InputCoulissesSizeOnEndEdit() {
    if (!_inputCoulissesSize || !_sliderCoulissesSize) {
        return;
    }
    // Works as for the playground: the slider carries the change to the scenery and the settings,
    // and the field ends up with the number that was understood.
    const int percent = EditorInputs::ParsePercentOrFull(_inputCoulissesSize->text());
    _sliderCoulissesSize->SetValue(static_cast<float>(percent) / 100.0f);
    _inputCoulissesSize->SetTextWithoutNotify(std::to_string(percent));
}

// ---- Windows and layout ----

void FieldHandlerW4Admin::InfoButtonSizeOnClick() {
    // The window has no reference of its own; it is found as the parent of its close button.
    // Moving that button under another parent in the scene would make this method move the wrong
    // object.
    if (_closeInfoModalButton) {
        if (engine::Widget* window = _closeInfoModalButton->ParentWidget()) {
            window->SetAnchoredPosition(INFO_WINDOW_SHOWN);
        }
    }
}

void FieldHandlerW4Admin::CloseInfoModalButtonSizeOnclick() {
    if (_closeInfoModalButton) {
        if (engine::Widget* window = _closeInfoModalButton->ParentWidget()) {
            window->SetAnchoredPosition(INFO_WINDOW_HIDDEN);
        }
    }
}

void FieldHandlerW4Admin::OnButtonShowSelectionOfActionButtonsClick(
    engine::Widget& selectionPanel) {
    selectionPanel.SetAnchoredPosition(SELECTION_PANEL_SHOWN);
}

void FieldHandlerW4Admin::OnButtonCloseSelectionOfActionButtonsClick(
    engine::Widget& selectionPanel) {
    selectionPanel.SetAnchoredPosition(SELECTION_PANEL_HIDDEN);
}

// Called by Start for the first layout and by the slider's listener afterwards. It sets complete
// places, not differences, so calling it twice for the same value changes nothing.
void FieldHandlerW4Admin::SliderLinesVsProceduresOnValueChange(engine::Slider& slider) {
    // At 1 the procedure area is shown (panel on the right, button row at the bottom, options
    // window at the top); at 0 the drawing panel takes the right side. The palettes stay.
    const bool procedures = slider.value() != 0.0f;
    if (_proceduresHolder) {
        _proceduresHolder->SetPosition(procedures ? PROCEDURES_SHOWN : PROCEDURES_HIDDEN);
    }
    if (_palette) {
        _palette->transform()->SetPosition(PALETTE_PLACE);
    }
    if (_robotPalette) {
        _robotPalette->transform()->SetPosition(ROBOT_PALETTE_PLACE);
    }
    if (_actionButtonsHolder) {
        // The row moves up and down only, so its present depth is read and put back; a fixed depth
        // could change what it is drawn in front of.
        const float z = _actionButtonsHolder->Position().z;
        _actionButtonsHolder->SetPosition(procedures ? engine::Vector3{ACTION_BUTTONS_X, -4.3f, z}
                                                     : engine::Vector3{ACTION_BUTTONS_X, -8.5f, z});
    }
    if (_procedureOptions) {
        _procedureOptions->SetAnchoredPosition(procedures ? PROCEDURE_OPTIONS_SHOWN
                                                          : PROCEDURE_OPTIONS_HIDDEN);
    }
    if (_panelProcedureSettings) {
        _panelProcedureSettings->SetAnchoredPosition(procedures ? engine::Vector2{-305.0f, -72.0f}
                                                                : engine::Vector2{-305.0f, 572.0f});
    }
    if (_panelDrawing) {
        _panelDrawing->SetAnchoredPosition(procedures ? DRAWING_PANEL_HIDDEN : DRAWING_PANEL_SHOWN);
    }
}

// ---- Colours and toggles ----

void FieldHandlerW4Admin::ShowOrHidePenAndFillPickers() {
    // The pen picker's state decides for both, so the two open and close together even if one was
    // switched separately before.
    engine::Widget* pen = _colorPickerPenColor.Get();
    const bool shown = pen != nullptr && pen->gameObject()->activeSelf();
    SetWidgetActive(pen, !shown);
    SetWidgetActive(_colorPickerFillColor.Get(), !shown);
    if (shown) {
        return;
    }
    // They open on the task's colours.
    const GameConfigW4& config = GameConfigW4::INSTANCE();
    // Runs after the pickers are switched on and skips a widget that is missing or has no picker
    // component, so one absent picker does not keep the other from getting its colour.
    const auto start = [](engine::Widget* widget, engine::Color color) {
        if (widget == nullptr) {
            return;
        }
        if (auto* picker = widget->gameObject()->GetComponent<ColorPickerW4Admin>()) {
            picker->SetActualColor(color);
        }
    };
    start(pen, config.PenColor());
    start(_colorPickerFillColor.Get(), config.FillColor());
}

// The image just shows the choice; the stored setting is what a save writes, as
// ReadTaskFromControls adds no pen colour of its own. The fill colour below works the same way.
void FieldHandlerW4Admin::OnSetPenColor(engine::Color newColor) {
    if (_imagePenColor) {
        _imagePenColor->SetColor(newColor);
    }
    GameConfigW4::INSTANCE().SetPenColor(newColor);
}

void FieldHandlerW4Admin::OnSetInitFillColor(engine::Color newColor) {
    if (_imageInitFillColor) {
        _imageInitFillColor->SetColor(newColor);
    }
    GameConfigW4::INSTANCE().SetFillColor(newColor);
}

void FieldHandlerW4Admin::OnToggleCoulisseShowHideClick(engine::Toggle& toggle) {
    for (CoulisseHandlerW4* coulisse : PlacedCoulisses()) {
        if (toggle.isOn()) {
            coulisse->Show();
        } else {
            coulisse->Hide();
        }
    }
}

void FieldHandlerW4Admin::OnToggleLinesShowHideClick(engine::Toggle& toggle) {
    _drawingTemplates->SetVisibleLines(toggle.isOn());
}

// The object's name in the scene decides which options belong to a toggle, so renaming one of
// these objects cuts the link without an error. Toggles with other names have no options and pass
// through. The option positions count from 0.
void FieldHandlerW4Admin::OnToggleActionButtonClick(engine::Toggle& toggleAction) {
    const std::string& name = toggleAction.gameObject()->name();
    const bool on = toggleAction.isOn();
    const std::vector<engine::Toggle*> params = LivingToggles(_toggleActionButtonParams);
    const auto option = [&params](std::size_t index, bool shown) {
        if (index < params.size()) {
            SetWidgetActive(params[index], shown);
        }
    };
    if (name == "ToggleActionStamp") {
        SetWidgetActive(_setOfStampParams.Get(), on);
        SetWidgetActive(_toggleSetStamp.Get(), on);
    } else if (name == "ToggleActionFill") {
        SetWidgetActive(_toggleActionSetFill.Get(), on);
        SetWidgetActive(_fillColor.Get(), on);
        // The colour option depends on two toggles: with fill on and the fill-setting toggle off
        // it stays hidden, and it appears when that one is switched on too.
        option(3, on && _toggleActionSetFill && _toggleActionSetFill->isOn());
    } else if (name == "ToggleActionPenColor") {
        option(2, on);
    } else if (name == "ToggleActionSetFill") {
        option(3, on);
    }
}

// ---- Drops ----

TileHandlerW4* FieldHandlerW4Admin::NearestTileOf(const GameObjectHandler& object) const {
    const engine::Vector3 position = object.Position();
    return GetNearestTile<TileHandlerW4>({position.x, position.y});
}

void FieldHandlerW4Admin::OnTemplateRobotDragEnd(GameObjectHandler& robot) {
    TileHandlerW4* tile = NearestTileOf(robot);
    // Checked before anything is removed, so a drop beside the grid keeps the robot that is
    // already placed.
    if (tile == nullptr) {
        return;
    }
    // A task has one robot: the new one replaces any placed before.
    for (RobotHandlerW4Admin* placed : Robots()) {
        // Detached as well as destroyed, so that the search in ShowHeadingOnRobots below does not
        // meet the old robot, whenever the destruction takes effect.
        placed->gameObject()->transform()->SetParent(nullptr);
        runtime().Destroy(placed->gameObject());
    }
    auto* created = GameObjectHandlerHelper::CreateAndGetFromPrefab<GameObjectHandler>(
        Paths::ROBOT, Paths::ROBOT_ADMIN);
    created->SetScale(created->LocalScale().x * PlaygroundSliderValue());
    created->SetParent(tile, false);
    created->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Must come before ShowHeadingOnRobots, which finds robots by the component this puts in
    // place; the other way round the new robot would not show the chosen heading.
    RobotHandlerW4Admin::Adopt(*created);
    GameConfigW4::INSTANCE().SetZefosHomePosition({0.0f, 0.0f});
    ShowHeadingOnRobots();
}

void FieldHandlerW4Admin::OnRobotDragEnd(GameObjectHandler& robot) {
    TileHandlerW4* tile = NearestTileOf(robot);
    // Dragging a placed robot off the grid is the way to remove it. On a point it is moved to the
    // point's centre, and the home place is counted from that point, so it is 0, 0.
    if (tile == nullptr) {
        robot.gameObject()->transform()->SetParent(nullptr);
        runtime().Destroy(robot.gameObject());
        return;
    }
    robot.SetParent(tile, false);
    robot.SetLocalPosition({0.0f, 0.0f, 0.0f});
    const engine::Vector3 local = robot.LocalPosition();
    GameConfigW4::INSTANCE().SetZefosHomePosition({local.x, local.y});
}

void FieldHandlerW4Admin::OnTemplateCoulisseDragEnd(CoulisseHandlerW4& coulisse) {
    TileHandlerW4* tile = NearestTileOf(coulisse);
    // An occupied point refuses the new piece and keeps its own, so a point holds one piece of
    // scenery. The template is not placed itself: a new object is created from its picture.
    if (tile == nullptr || tile->GetCoulisse<CoulisseHandlerW4>() != nullptr) {
        return;
    }
    const std::optional<std::string>& sprite = coulisse.GetSpriteReference();
    if (!sprite) {
        return;
    }
    auto* created = GameObjectHandlerHelper::CreateAndGetFromPrefab<CoulisseHandlerW4>(
        Paths::COULISSE_PLAY, Paths::COULISSE_ADMIN);
    created->SetScale(created->LocalScale().x * PlaygroundSliderValue());
    created->Initialize(tile, *sprite, tile->Position());
    AdoptCoulisse(*created);
}

void FieldHandlerW4Admin::OnCoulisseDragEnd(CoulisseHandlerW4& coulisse) {
    TileHandlerW4* tile = NearestTileOf(coulisse);
    CoulisseHandlerW4* present = tile != nullptr ? tile->GetCoulisse<CoulisseHandlerW4>() : nullptr;
    // The piece found on the point may be the dragged one, when it is dropped where it came from;
    // comparing the addresses lets it settle there again. Off the grid, or on a point taken by
    // another piece, the dragged piece is removed and the other stays.
    if (tile == nullptr || (present != nullptr && present != &coulisse)) {
        coulisse.gameObject()->transform()->SetParent(nullptr);
        runtime().Destroy(coulisse.gameObject());
        return;
    }
    coulisse.SetParent(tile, false);
    coulisse.SetLocalPosition({0.0f, 0.0f, 0.0f});
}

// Shared by lines and stamps. Unlike scenery, a drawing dropped away from the grid is not removed:
// it stays where it was let go, and the templates are told about it in both cases. The result says
// whether a grid point was found.
bool FieldHandlerW4Admin::MoveDrawingsToNearestTile(GameObjectHandler& drawing) {
    TileHandlerW4* tile = NearestTileOf(drawing);
    if (tile != nullptr) {
        drawing.SetPosition(tile->Position());
    }
    _drawingTemplates->BringTo(&drawing, true);
    return tile != nullptr;
}

void FieldHandlerW4Admin::OnLineDragEnd(GameObjectHandler& line) {
    MoveDrawingsToNearestTile(line);
}

void FieldHandlerW4Admin::OnStampDragEnd(GameObjectHandler& stamp) {
    MoveDrawingsToNearestTile(stamp);
}

}  // namespace zefo
