#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "framework/ConfigDict.h"
#include "framework/EventCommandListener.h"
#include "framework/SingletonComponentDestroy.h"
#include "world4/drawing/DrawningHandlerW4.h"
#include "world4/editor/ColorPickerW4Admin.h"
#include "world4/editor/LineHandlerW4Admin.h"
#include "world4/editor/ToggleDrawingHandlerW4Admin.h"

namespace engine {
class Button;
class Image;
class Slider;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace zefo {

// The editor's template drawings (lines and stamps the child is to copy), with one list item
// each at the same index, one of them selected. It creates them, grows lines point by point,
// applies the panel's settings to the selected one, keeps the drawing order 0..n-1 (larger in
// front) and lists them for the task file. Setters do nothing without a selected drawing (or
// line, where a line is needed).
//
// Template fields (the settings panel; each optional): "imageColor", "imageFillingColor",
// "colorPicker", "colorPickerFilling", "sliderWidth", "sliderZPosition", "sliderRoundEnds",
// "toggleLoop", "toggleShowLine", "toggleShowFilling", "buttonColorPickers",
// "buttonRemoveDrawing", "buttonRemovePoint". Their callbacks are wired at the start.
class DrawingManagerW4Admin final : public SingletonComponentDestroy<DrawingManagerW4Admin>,
                                    public EventCommandListener {
public:
    static constexpr float DIST_TO_NEXT_TOGGLE = 30.0f;
    static constexpr const char* STAMP_ITEM_LABEL = "S";
    static constexpr const char* SELECT_DRAWING = "Select-drawing";
    static constexpr const char* SET_SELECTED_DRAWING_COLOR = "Set-selected-drawing-color";
    static constexpr const char* SET_SELECTED_FILLING_COLOR = "Set-selected-filling-color";

    // The width tables, shared with the play scene's drawings.
    static const ConfigDict& LINE_WIDTH_DICT();
    static const ConfigDict& STAMP_WIDTH_DICT();
    static float GetRealLineWidth(std::int32_t lineWidthValue);
    static float GetRealStampWidth(std::int32_t stampWidthValue);

    void Start() override;
    // Alt + Ctrl + X removes the selected drawing, Alt + Ctrl + Z the selected line's last point.
    void Update() override;
    void Bind(engine::FieldBinder& binder) override;
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;

    // Listens to its events (once) and forgets every drawing and item.
    void Initialize();
    // Initialize, then takes over the given drawings, each with an item; the last is selected.
    void LoadFromStructure(engine::ToggleGroup& toggleGroup,
                           const std::vector<DrawningHandlerW4*>& drawings);
    LineHandlerW4Admin* AddNewLine(engine::ToggleGroup& toggleGroup,
                                   engine::GameObject& drawingsContainer, engine::Vector2 position);
    DrawningHandlerW4* CreateStamp(engine::ToggleGroup& toggleGroup,
                                   engine::GameObject& drawingsContainer, engine::Vector2 position,
                                   std::int32_t stampReference);
    // The point is made relative to the line's origin; the last point again is refused (logged).
    void AddNewPointForSelectedLine(engine::Vector2 tilePosition);
    void DestroyLastPointOnSelectedLine();
    void DestroyDrawing();

    DrawningHandlerW4* GetSelectedDrawing() const;
    LineHandlerW4Admin* GetLineIfSelected() const;
    void SelectDrawing(const DrawningHandlerW4* inputDrawingHandler);
    void SelectInUILastDrawing();
    void BringTo(DrawningHandlerW4* selectedDrawing, bool top);

    void ChangeWidthOnSelectedLine(std::int32_t width);
    void SetSharpEndingsOnSelectedLine(bool sharpEndings);
    void SetLoopForSharpSelectedLine(bool setLoop);
    void SetUnderTilesSelectedDrawing(bool underTiles);
    void SetColorForSelectedDrawing(engine::Color newColor);
    // True removes the filling; false fills with the line's stored filling colour.
    void SetOrRemoveFillingForSelectedLine(bool setFilling);
    void ShowHideSelectedLine(bool showLine);
    void SetFillingColorForSelectedLine(engine::Color newColor);
    void UpdateScale(float scale);
    void MoveAllDrawingsIn(engine::Vector2 moveVector);
    void SetVisibleLines(bool visible);
    ConfigDict GetDictForSaveToFile() const;

    // The panel's callbacks.
    void OnChangeWidthOnSelectedLine(const engine::Slider& slider);
    void OnChangeEndingOnSelectedLine(const engine::Slider& slider);
    void OnChangeUnderTilesSelectedDrawing(const engine::Slider& slider);
    void OnSetLoopForSharpSelectedLine();
    void OnSetOrRemoveFillingForSelectedLine(const engine::Toggle& toggle);
    void OnShowHideSelectedLine(const engine::Toggle& toggle);
    void ToogleDrawingOnValueChanged(const engine::Toggle& toggle);
    void ToogleItemButtonBringToTopOnClick();
    void ToogleItemButtonBringToBottomOnClick();
    // The pickers button: opens both colour pickers, or closes them when open.
    void ShowOrHideColorPickers();
    void ShowOrHideColorPickers(bool show);

    std::vector<DrawningHandlerW4*> Drawings() const;
    std::vector<ToggleDrawingHandlerW4Admin*> Items() const;

private:
    void Adopt(engine::ToggleGroup& toggleGroup, DrawningHandlerW4& drawing);
    void CreateListItem(engine::ToggleGroup& toggleGroup, const DrawningHandlerW4& drawing);
    // Drawings ordered by their order number (ties in list order), then numbered from first.
    void Renumber(std::int32_t first);
    int IndexOf(const DrawningHandlerW4* drawing) const;
    void ShowSelectedOnPanel(DrawningHandlerW4& selected);
    void ShowLoopToggle(bool show);

    std::vector<engine::ObjectRef<DrawningHandlerW4>> _drawings;
    std::vector<engine::ObjectRef<ToggleDrawingHandlerW4Admin>> _toggleDrawingsItems;
    bool _registered = false;
    bool _wired = false;

    engine::ObjectRef<engine::Image> _imageColor;
    engine::ObjectRef<engine::Image> _imageFillingColor;
    engine::ObjectRef<ColorPickerW4Admin> _colorPicker;
    engine::ObjectRef<ColorPickerW4Admin> _colorPickerFilling;
    engine::ObjectRef<engine::Slider> _sliderWidth;
    engine::ObjectRef<engine::Slider> _sliderZPosition;
    engine::ObjectRef<engine::Slider> _sliderRoundEnds;
    engine::ObjectRef<engine::Toggle> _toggleLoop;
    engine::ObjectRef<engine::Toggle> _toggleShowLine;
    engine::ObjectRef<engine::Toggle> _toggleShowFilling;
    engine::ObjectRef<engine::Button> _buttonColorPickers;
    engine::ObjectRef<engine::Button> _buttonRemoveDrawing;
    engine::ObjectRef<engine::Button> _buttonRemovePoint;
};

}  // namespace zefo
