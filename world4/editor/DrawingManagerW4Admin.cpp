/*
 * Keeps the editor's template drawings, lines and stamps, next to a list of toggle items, where
 * the same index in both lists means the same drawing. The selection is not stored: it is
 * whichever item's toggle is on, and edits from sliders, toggles, buttons, key chords and colour
 * events look it up again before they act. Switching an item on runs the other way, copying the
 * drawing's state to the panel. Stacking is separate from the list position: each drawing holds
 * its own order number, which BringTo and Renumber rewrite.
 */
#include "world4/editor/DrawingManagerW4Admin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/GameEngine.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/ObjectCommand.h"
#include "scene_common/PathsW4.h"
#include "world4/drawing/DrawingSizeTables.h"
#include "world4/editor/DrawningExtensionW4Admin.h"
#include "world4/editor/StampDrawingHandlerW4Admin.h"
#include "world4/task/GameConfigW4.h"

namespace zefo {

namespace {

using PathsW4::Paths;

// The cast decides who gets a selected look: a drawing that is not a DrawningExtensionW4Admin, or
// a null one, is left unchanged.
void SelectLook(DrawningHandlerW4* drawing, bool select) {
    if (auto* extension = dynamic_cast<DrawningExtensionW4Admin*>(drawing)) {
        extension->Select(select);
    }
}

}  // namespace

// The width tables belong to DrawingSizeTables; this and the three functions below only forward to
// it, so a change to a step there shows up here without a second edit.
const ConfigDict& DrawingManagerW4Admin::LINE_WIDTH_DICT() {
    return DrawingSizeTables::LINE_WIDTH_DICT();
}

const ConfigDict& DrawingManagerW4Admin::STAMP_WIDTH_DICT() {
    return DrawingSizeTables::STAMP_WIDTH_DICT();
}

float DrawingManagerW4Admin::GetRealLineWidth(std::int32_t lineWidthValue) {
    return DrawingSizeTables::GetRealLineWidth(lineWidthValue);
}

float DrawingManagerW4Admin::GetRealStampWidth(std::int32_t stampWidthValue) {
    return DrawingSizeTables::GetRealStampWidth(stampWidthValue);
}

// The base class binds its own fields first. _wired and _registered are not bound, since they
// describe the running object and not its template.
void DrawingManagerW4Admin::Bind(engine::FieldBinder& binder) {
    SingletonComponentDestroy<DrawingManagerW4Admin>::Bind(binder);
    binder.Field("imageColor", _imageColor);
    binder.Field("imageFillingColor", _imageFillingColor);
    binder.Field("colorPicker", _colorPicker);
    binder.Field("colorPickerFilling", _colorPickerFilling);
    binder.Field("sliderWidth", _sliderWidth);
    binder.Field("sliderZPosition", _sliderZPosition);
    binder.Field("sliderRoundEnds", _sliderRoundEnds);
    binder.Field("toggleLoop", _toggleLoop);
    binder.Field("toggleShowLine", _toggleShowLine);
    binder.Field("toggleShowFilling", _toggleShowFilling);
    binder.Field("buttonColorPickers", _buttonColorPickers);
    binder.Field("buttonRemoveDrawing", _buttonRemoveDrawing);
    binder.Field("buttonRemovePoint", _buttonRemovePoint);
}

void DrawingManagerW4Admin::Update() {
    const engine::Input* input = engine::Input::Current();
    // Chords, not typing: they work while a text field has the keyboard.
    if (input == nullptr || !input->RawKey(engine::Key::LeftAlt) ||
        !input->RawKey(engine::Key::LeftControl)) {
        // Both left-hand modifiers must be down, so X or Z alone, or with only one of them,
        // changes nothing.
        return;
    }
    // X is tested first, so when both keys go down in one frame the whole drawing is removed and
    // the point step is skipped.
    if (input->RawKeyDown(engine::Key::X)) {
        DestroyDrawing();
    } else if (input->RawKeyDown(engine::Key::Z)) {
        DestroyLastPointOnSelectedLine();
    }
}

void DrawingManagerW4Admin::Start() {
    SingletonComponentDestroy<DrawingManagerW4Admin>::Start();
    // A second run would add each listener again, and one click on the remove-point button would
    // then take away two points.
    if (_wired) {
        return;
    }
    _wired = true;
    // Through a weak reference: a widget wired here may outlive this component.
    engine::ObjectRef<DrawingManagerW4Admin> self(this);
    if (engine::Slider* slider = _sliderWidth.Get()) {
        // The raw slider pointer is used only inside the slider's own notification, while the
        // manager is looked up through self on each call and may be gone by then.
        slider->onValueChanged.AddListener([self, slider](float) {
            if (auto* me = self.Get()) {
                me->OnChangeWidthOnSelectedLine(*slider);
            }
        });
    }
    if (engine::Slider* slider = _sliderRoundEnds.Get()) {
        slider->onValueChanged.AddListener([self, slider](float) {
            if (auto* me = self.Get()) {
                me->OnChangeEndingOnSelectedLine(*slider);
            }
        });
    }
    if (engine::Slider* slider = _sliderZPosition.Get()) {
        slider->onValueChanged.AddListener([self, slider](float) {
            if (auto* me = self.Get()) {
                me->OnChangeUnderTilesSelectedDrawing(*slider);
            }
        });
    }
    if (engine::Toggle* toggle = _toggleLoop.Get()) {
        // This listener takes no toggle, because OnSetLoopForSharpSelectedLine reads _toggleLoop
        // itself.
        toggle->onValueChanged.AddListener([self](bool) {
            if (auto* me = self.Get()) {
                me->OnSetLoopForSharpSelectedLine();
            }
        });
    }
    if (engine::Toggle* toggle = _toggleShowFilling.Get()) {
        toggle->onValueChanged.AddListener([self, toggle](bool) {
            if (auto* me = self.Get()) {
                me->OnSetOrRemoveFillingForSelectedLine(*toggle);
            }
        });
    }
    if (engine::Toggle* toggle = _toggleShowLine.Get()) {
        toggle->onValueChanged.AddListener([self, toggle](bool) {
            if (auto* me = self.Get()) {
                me->OnShowHideSelectedLine(*toggle);
            }
        });
    }
    if (engine::Button* button = _buttonColorPickers.Get()) {
        button->onClick.AddListener([self] {
            if (auto* me = self.Get()) {
                me->ShowOrHideColorPickers();
            }
        });
    }
    if (engine::Button* button = _buttonRemoveDrawing.Get()) {
        button->onClick.AddListener([self] {
            if (auto* me = self.Get()) {
                me->DestroyDrawing();
            }
        });
    }
    if (engine::Button* button = _buttonRemovePoint.Get()) {
        button->onClick.AddListener([self] {
            if (auto* me = self.Get()) {
                me->DestroyLastPointOnSelectedLine();
            }
        });
    }
}

// The main colour picker alone decides the direction for both: if it is hidden or missing they are
// shown, otherwise hidden. A filling picker that was in the other state is thereby brought back in
// step.
void DrawingManagerW4Admin::ShowOrHideColorPickers() {
    const ColorPickerW4Admin* picker = _colorPicker.Get();
    ShowOrHideColorPickers(picker == nullptr || !picker->gameObject()->activeSelf());
}

void DrawingManagerW4Admin::ShowOrHideColorPickers(bool show) {
    for (ColorPickerW4Admin* picker : {_colorPicker.Get(), _colorPickerFilling.Get()}) {
        // Either picker may be absent from the template; the other one is still switched.
        if (picker == nullptr) {
            continue;
        }
        if (show) {
            picker->ShowPanel();
        } else {
            picker->HidePanel();
        }
    }
}

// Must run before events can reach OnCommand. It may be called again for each loaded structure:
// the listeners are registered the first time only, while the lists are emptied on every call.
void DrawingManagerW4Admin::Initialize() {
    if (!_registered) {
        // Once per scene: the scene's event manager lives as long as this manager.
        EventManager& events = GameEngine::INSTANCE().EventManager();
        for (const char* name :
             {SELECT_DRAWING, SET_SELECTED_DRAWING_COLOR, SET_SELECTED_FILLING_COLOR}) {
            events.RegisterEventCommandListener(name, *this);
        }
        _registered = true;
    }
    // Both lists are cleared together to keep their indexes paired. Only the references go: the
    // drawings and item objects are not destroyed here.
    _drawings.clear();
    _toggleDrawingsItems.clear();
}

void DrawingManagerW4Admin::OnCommand(const std::string& eventName,
                                      const std::string& /*eventCommand*/,
                                      const std::any& objectCommand) {
    // The selection event carries a drawing, the two colour events carry a picker, so this case
    // has to return before the picker cast below. An object of another type is ignored.
    if (eventName == SELECT_DRAWING) {
        if (auto* drawing = ObjectDynamicAs<DrawningHandlerW4, GameObjectHandler>(objectCommand)) {
            SelectDrawing(drawing);
        }
        return;
    }
    auto* picker = ObjectDynamicAs<ColorPickerW4Admin, GameObjectHandler>(objectCommand);
    if (picker == nullptr) {
        return;
    }
    // The event name, not the picker that sent it, decides whether the colour goes to the drawing
    // or to its filling.
    if (eventName == SET_SELECTED_DRAWING_COLOR) {
        SetColorForSelectedDrawing(picker->ActualColor());
    } else if (eventName == SET_SELECTED_FILLING_COLOR) {
        SetFillingColorForSelectedLine(picker->ActualColor());
    }
}

// Replaces the current lists with the given drawings, skipping null entries. Their order numbers
// are left as they came; the last one in the list, not necessarily the topmost, ends up selected.
void DrawingManagerW4Admin::LoadFromStructure(engine::ToggleGroup& toggleGroup,
                                              const std::vector<DrawningHandlerW4*>& drawings) {
    Initialize();
    for (DrawningHandlerW4* drawing : drawings) {
        if (drawing != nullptr) {
            Adopt(toggleGroup, *drawing);
        }
    }
    SelectInUILastDrawing();
}

// Adds to both lists in one step, so the new drawing and its item get the same index as long as
// the lists were equally long before.
void DrawingManagerW4Admin::Adopt(engine::ToggleGroup& toggleGroup, DrawningHandlerW4& drawing) {
    _drawings.emplace_back(&drawing);
    CreateListItem(toggleGroup, drawing);
}

LineHandlerW4Admin* DrawingManagerW4Admin::AddNewLine(engine::ToggleGroup& toggleGroup,
                                                      engine::GameObject& drawingsContainer,
                                                      engine::Vector2 position) {
    auto* line = GameObjectHandlerHelper::CreateAndGetFromPrefab<LineHandlerW4Admin>(
        Paths::LINE_DRAWING_PLAY, Paths::LINE_DRAWING_ADMIN);
    line->Initialize(position, true);
    line->gameObject()->transform()->SetParent(drawingsContainer.transform(), false);
    line->SetScale(1.0f);
    // The template shows in the colour Zefo is to draw it with.
    line->SetColor(GameConfigW4::INSTANCE().PenColor());
    // The line has to be in the list before BringTo, which numbers and counts the listed drawings.
    // With two lines at 0 and 1, the new one sorts first at -1, the count is 3 and it ends at 2,
    // on top.
    _drawings.emplace_back(line);
    BringTo(line, true);
    CreateListItem(toggleGroup, *line);
    SelectInUILastDrawing();
    return line;
}

// Follows the same steps as AddNewLine, list entry, top order, item, selection, but sets no pen
// colour on the stamp.
DrawningHandlerW4* DrawingManagerW4Admin::CreateStamp(engine::ToggleGroup& toggleGroup,
                                                      engine::GameObject& drawingsContainer,
                                                      engine::Vector2 position,
                                                      std::int32_t stampReference) {
    auto* stamp = GameObjectHandlerHelper::CreateAndGetFromPrefab<StampDrawingHandlerW4Admin>(
        Paths::STAMP_DRAWING_PLAY, Paths::STAMP_DRAWING_ADMIN);
    stamp->gameObject()->transform()->SetParent(drawingsContainer.transform(), false);
    stamp->Initialize(position, stampReference);
    _drawings.emplace_back(stamp);
    BringTo(stamp, true);
    CreateListItem(toggleGroup, *stamp);
    SelectInUILastDrawing();
    return stamp;
}

void DrawingManagerW4Admin::CreateListItem(engine::ToggleGroup& toggleGroup,
                                           const DrawningHandlerW4& drawing) {
    auto* item = GameObjectHandlerHelper::CreateAndGetFromPrefab<ToggleDrawingHandlerW4Admin>(
        Paths::TOGGLE_DRAWING_ADMIN, Paths::TOGGLE_DRAWING_ADMIN);
    item->gameObject()->transform()->SetParent(toggleGroup.gameObject()->transform(), false);
    engine::ObjectRef<DrawingManagerW4Admin> self(this);
    if (engine::Toggle* toggle = item->Toggle()) {
        if (dynamic_cast<const StampDrawingHandlerW4*>(&drawing) != nullptr) {
            toggle->SetText(STAMP_ITEM_LABEL);
        }
        // The manager is told about each change of the toggle, on or off;
        // ToogleDrawingOnValueChanged drops the off ones.
        toggle->onValueChanged.AddListener([self, toggle](bool) {
            if (DrawingManagerW4Admin* manager = self.Get()) {
                manager->ToogleDrawingOnValueChanged(*toggle);
            }
        });
        toggle->SetGroup(&toggleGroup);
    }
    // The two item buttons do not know their own drawing and act on the selected one. That fits
    // because ToogleDrawingOnValueChanged shows the buttons only on an item whose toggle is on.
    if (engine::Button* button = item->ButtonBringToTop()) {
        button->onClick.AddListener([self] {
            if (DrawingManagerW4Admin* manager = self.Get()) {
                manager->ToogleItemButtonBringToTopOnClick();
            }
        });
    }
    if (engine::Button* button = item->ButtonBringToBottom()) {
        button->onClick.AddListener([self] {
            if (DrawingManagerW4Admin* manager = self.Get()) {
                manager->ToogleItemButtonBringToBottomOnClick();
            }
        });
    }
    // The size is read before the item is appended, so it equals the item's index: the first item
    // gets offset 0, the fourth gets 3 * DIST_TO_NEXT_TOGGLE. DestroyDrawing uses the same formula
    // when it closes a gap.
    item->SetListOffset(DIST_TO_NEXT_TOGGLE * static_cast<float>(_toggleDrawingsItems.size()));
    item->ShowButtons(false);
    _toggleDrawingsItems.emplace_back(item);
}

// Does nothing when no drawing is selected or the selected one is a stamp.
void DrawingManagerW4Admin::AddNewPointForSelectedLine(engine::Vector2 tilePosition) {
    if (_drawings.empty()) {
        return;
    }
    LineHandlerW4Admin* line = GetLineIfSelected();
    if (line == nullptr) {
        return;
    }
    const engine::Vector3 origin = line->LocalPosition();
    // Points are stored relative to the line's own position: a tile at (5, 3) with the line at (2,
    // 1) gives the point (3, 2). The comparison with the last point below needs the same
    // coordinates.
    const engine::Vector2 point{tilePosition.x - origin.x, tilePosition.y - origin.y};
    if (!line->Points().empty() && line->Points().back() == point) {
        engine::Log::Info("Can't add new point for the same position, like last added point");
        return;
    }
    line->AddPoint(point, false);
    // The filling depends on the points, so a filled line has it set again after the new point is
    // in. No colour is passed along.
    if (line->HasFilling()) {
        line->SetFilling(std::nullopt);
    }
}

// Removes one point per call and does nothing on a line without points. The line keeps its place
// in the lists even when its last point is gone.
void DrawingManagerW4Admin::DestroyLastPointOnSelectedLine() {
    LineHandlerW4Admin* line = GetLineIfSelected();
    if (line == nullptr || line->Points().empty()) {
        return;
    }
    line->RemoveLastPoint();
    if (line->HasFilling()) {
        line->SetFilling(std::nullopt);
    }
}

void DrawingManagerW4Admin::DestroyDrawing() {
    DrawningHandlerW4* selected = GetSelectedDrawing();
    if (selected == nullptr) {
        return;
    }
    // The cast is safe from -1, because GetSelectedDrawing returned a drawing found in _drawings,
    // at an index that also exists in the item list.
    const auto index = static_cast<std::size_t>(IndexOf(selected));
    if (ToggleDrawingHandlerW4Admin* item = _toggleDrawingsItems[index].Get()) {
        // Out of the group at once: the object itself goes at the end of the frame.
        if (engine::Toggle* toggle = item->Toggle()) {
            // Switched off silently, so that no selection handler runs while the two lists are
            // being changed.
            toggle->SetIsOnWithoutNotify(false);
            toggle->SetGroup(nullptr);
        }
        engine::Destroy(item->gameObject());
    }
    // The item and the drawing must be erased at the same index, otherwise each later toggle would
    // select its neighbour's drawing. The loop below moves the remaining items up to their new
    // index.
    _toggleDrawingsItems.erase(_toggleDrawingsItems.begin() + static_cast<std::ptrdiff_t>(index));
    for (std::size_t k = 0; k < _toggleDrawingsItems.size(); ++k) {
        if (ToggleDrawingHandlerW4Admin* item = _toggleDrawingsItems[k].Get()) {
            item->SetListOffset(DIST_TO_NEXT_TOGGLE * static_cast<float>(k));
        }
    }
    _drawings.erase(_drawings.begin() + static_cast<std::ptrdiff_t>(index));
    // Out of the container at once too, so a save in this frame does not list it.
    selected->gameObject()->transform()->SetParent(nullptr, true);
    engine::Destroy(selected->gameObject());
    // Closes the gap in the stacking order: with 0, 1, 2 and the middle one removed, 0 and 2
    // become 0 and 1. BringTo relies on numbers that start at 0.
    Renumber(0);
    SelectInUILastDrawing();
}

// Walks both lists up to the shorter length and takes the first item whose toggle is on. The
// result is null when none is on, or when that drawing no longer exists, so callers have to check
// it.
DrawningHandlerW4* DrawingManagerW4Admin::GetSelectedDrawing() const {
    for (std::size_t k = 0; k < _toggleDrawingsItems.size() && k < _drawings.size(); ++k) {
        const ToggleDrawingHandlerW4Admin* item = _toggleDrawingsItems[k].Get();
        const engine::Toggle* toggle = item != nullptr ? item->Toggle() : nullptr;
        if (toggle != nullptr && toggle->isOn()) {
            return _drawings[k].Get();
        }
    }
    return nullptr;
}

// Also null when a stamp is selected, which is how the line-only edits leave stamps alone.
LineHandlerW4Admin* DrawingManagerW4Admin::GetLineIfSelected() const {
    return dynamic_cast<LineHandlerW4Admin*>(GetSelectedDrawing());
}

// Gives the position in _drawings, which is also the item's index, or -1 for a drawing that is not
// listed.
int DrawingManagerW4Admin::IndexOf(const DrawningHandlerW4* drawing) const {
    for (std::size_t k = 0; k < _drawings.size(); ++k) {
        if (_drawings[k].Get() == drawing) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// Selects by switching the item's toggle on, the same route as a click in the list, so the look,
// the item buttons and the panel follow through its listener. An unlisted drawing is ignored.
void DrawingManagerW4Admin::SelectDrawing(const DrawningHandlerW4* inputDrawingHandler) {
    const int index = IndexOf(inputDrawingHandler);
    if (index < 0 || static_cast<std::size_t>(index) >= _toggleDrawingsItems.size()) {
        return;
    }
    if (ToggleDrawingHandlerW4Admin* item =
            _toggleDrawingsItems[static_cast<std::size_t>(index)].Get()) {
        if (engine::Toggle* toggle = item->Toggle()) {
            toggle->SetIsOn(true);
        }
    }
}

void DrawingManagerW4Admin::SelectInUILastDrawing() {
    if (_drawings.empty() || _toggleDrawingsItems.empty()) {
        return;
    }
    // Each item is told to go off first, so that switching on the last one is a change even if it
    // was selected already, for example after its neighbour was removed.
    for (const auto& item : _toggleDrawingsItems) {
        if (ToggleDrawingHandlerW4Admin* living = item.Get(); living && living->Toggle()) {
            living->Toggle()->SetIsOn(false);
        }
    }
    if (ToggleDrawingHandlerW4Admin* last = _toggleDrawingsItems.back().Get();
        last && last->Toggle()) {
        last->Toggle()->SetIsOn(true);
    }
}

// Gives consecutive numbers from first upwards, following the present order; the list itself is
// not rearranged. The sort is stable, so equal numbers keep their list position: orders 4, 1, 1
// with first 0 become 2, 0, 1.
void DrawingManagerW4Admin::Renumber(std::int32_t first) {
    std::vector<DrawningHandlerW4*> ordered = Drawings();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const DrawningHandlerW4* a, const DrawningHandlerW4* b) {
                         return a->Order() < b->Order();
                     });
    std::int32_t number = first;
    for (DrawningHandlerW4* drawing : ordered) {
        drawing->SetOrder(number++);
    }
}

void DrawingManagerW4Admin::BringTo(DrawningHandlerW4* selectedDrawing, bool top) {
    if (selectedDrawing == nullptr) {
        return;
    }
    // The selected one sorts first and takes the number just below the rest; then it moves to
    // the far end, so the others keep their order among themselves.
    selectedDrawing->SetOrder(-1);
    // Moving b to the top of a, b, c at 0, 1, 2: b becomes -1, renumbering from -1 gives b -1, a
    // 0, c 1, and b then takes 2. To the bottom, renumbering from 0 gives b 0, a 1, c 2, which is
    // already final.
    Renumber(top ? -1 : 0);
    const auto count = static_cast<std::int32_t>(Drawings().size());
    selectedDrawing->SetOrder(top ? count - 1 : 0);
}

// Works for lines and stamps alike. The width is a step number, and the playground scale goes with
// it so the drawing can size itself.
void DrawingManagerW4Admin::ChangeWidthOnSelectedLine(std::int32_t width) {
    if (DrawningHandlerW4* selected = GetSelectedDrawing()) {
        selected->SetWidth(width, GameConfigW4::INSTANCE().PlaygroundScale());
    }
}

void DrawingManagerW4Admin::SetSharpEndingsOnSelectedLine(bool sharpEndings) {
    if (LineHandlerW4Admin* line = GetLineIfSelected()) {
        line->SetSharpEndings(sharpEndings);
    }
}

void DrawingManagerW4Admin::SetLoopForSharpSelectedLine(bool setLoop) {
    if (LineHandlerW4Admin* line = GetLineIfSelected()) {
        line->SetLoopForSharpLine(setLoop);
    }
}

void DrawingManagerW4Admin::SetUnderTilesSelectedDrawing(bool underTiles) {
    if (DrawningHandlerW4* selected = GetSelectedDrawing()) {
        selected->SetUnderTiles(underTiles);
    }
}

void DrawingManagerW4Admin::SetColorForSelectedDrawing(engine::Color newColor) {
    DrawningHandlerW4* selected = GetSelectedDrawing();
    if (selected == nullptr) {
        return;
    }
    selected->SetColor(newColor);
    // The swatch changes only together with a selected drawing; without one the method has already
    // returned.
    if (engine::Image* swatch = _imageColor.Get()) {
        swatch->SetColor(newColor);
    }
}

void DrawingManagerW4Admin::SetOrRemoveFillingForSelectedLine(bool setFilling) {
    LineHandlerW4Admin* line = GetLineIfSelected();
    if (line == nullptr) {
        return;
    }
    // True takes the filling away and false sets it. OnSetOrRemoveFillingForSelectedLine passes
    // the negated toggle to match, so a toggle that is on leads to SetFilling.
    if (setFilling) {
        line->RemoveFilling();
    } else {
        line->SetFilling(std::nullopt);
    }
}

void DrawingManagerW4Admin::ShowHideSelectedLine(bool showLine) {
    LineHandlerW4Admin* line = GetLineIfSelected();
    if (line == nullptr) {
        return;
    }
    if (showLine) {
        line->ShowLine();
    } else {
        line->HideLine();
    }
}

void DrawingManagerW4Admin::SetFillingColorForSelectedLine(engine::Color newColor) {
    LineHandlerW4Admin* line = GetLineIfSelected();
    if (line == nullptr) {
        return;
    }
    line->SetFillingColor(newColor);
    if (engine::Image* swatch = _imageFillingColor.Get()) {
        swatch->SetColor(newColor);
    }
}

void DrawingManagerW4Admin::UpdateScale(float scale) {
    for (DrawningHandlerW4* drawing : Drawings()) {
        drawing->UpdateScale(scale);
    }
}

void DrawingManagerW4Admin::MoveAllDrawingsIn(engine::Vector2 moveVector) {
    for (DrawningHandlerW4* drawing : Drawings()) {
        // The z part stays 0, so a shift in the plane does not change any depth.
        drawing->MoveIn(engine::Vector3{moveVector.x, moveVector.y, 0.0f});
    }
}

// Switches the objects of all listed drawings, stamps included, and not just lines.
void DrawingManagerW4Admin::SetVisibleLines(bool visible) {
    for (DrawningHandlerW4* drawing : Drawings()) {
        drawing->gameObject()->SetActive(visible);
    }
}

// Writes the drawings in list order, not in stacking order. With no drawings the result is an
// empty array rather than null.
ConfigDict DrawingManagerW4Admin::GetDictForSaveToFile() const {
    ConfigDict list = ConfigDict::array();
    for (DrawningHandlerW4* drawing : Drawings()) {
        list.push_back(drawing->SaveStatus());
    }
    return list;
}

void DrawingManagerW4Admin::OnChangeWidthOnSelectedLine(const engine::Slider& slider) {
    // Cuts the fraction off instead of rounding: 3.9 is still step 3.
    ChangeWidthOnSelectedLine(static_cast<std::int32_t>(std::trunc(slider.value())));
}

void DrawingManagerW4Admin::OnChangeEndingOnSelectedLine(const engine::Slider& slider) {
    // The slider serves as a two-way switch: exactly 1 means sharp ends, any other value round
    // ones. Looping is offered only for sharp ends, so the loop toggle follows at once.
    const bool sharp = slider.value() == 1.0f;
    SetSharpEndingsOnSelectedLine(sharp);
    ShowLoopToggle(sharp);
}

void DrawingManagerW4Admin::ShowLoopToggle(bool show) {
    if (engine::Toggle* toggle = _toggleLoop.Get()) {
        toggle->SetInteractable(show);
        toggle->gameObject()->SetActive(show);
    }
}

void DrawingManagerW4Admin::OnChangeUnderTilesSelectedDrawing(const engine::Slider& slider) {
    SetUnderTilesSelectedDrawing(slider.value() == 1.0f);
}

void DrawingManagerW4Admin::OnSetLoopForSharpSelectedLine() {
    if (const engine::Toggle* toggle = _toggleLoop.Get()) {
        SetLoopForSharpSelectedLine(toggle->isOn());
    }
}

void DrawingManagerW4Admin::OnSetOrRemoveFillingForSelectedLine(const engine::Toggle& toggle) {
    SetOrRemoveFillingForSelectedLine(!toggle.isOn());
}

void DrawingManagerW4Admin::OnShowHideSelectedLine(const engine::Toggle& toggle) {
    ShowHideSelectedLine(toggle.isOn());
}

void DrawingManagerW4Admin::ToogleDrawingOnValueChanged(const engine::Toggle& toggle) {
    // Changing the selection can switch one toggle off and another on; only the one going on is
    // handled, so the panel is not refreshed for the item being left.
    if (!toggle.isOn()) {
        return;
    }
    DrawningHandlerW4* selected = GetSelectedDrawing();
    if (selected == nullptr) {
        return;
    }
    // The look is cleared on all drawings before the new one is marked, so there is no need to
    // remember which was selected before.
    for (DrawningHandlerW4* drawing : Drawings()) {
        SelectLook(drawing, false);
    }
    SelectLook(selected, true);
    for (const auto& item : _toggleDrawingsItems) {
        if (ToggleDrawingHandlerW4Admin* living = item.Get()) {
            living->ShowButtons(living->Toggle() != nullptr && living->Toggle()->isOn());
        }
    }
    ShowSelectedOnPanel(*selected);
}

void DrawingManagerW4Admin::ShowSelectedOnPanel(DrawningHandlerW4& selected) {
    auto* line = dynamic_cast<LineDrawingHandlerW4*>(&selected);
    // The panel follows the drawing without writing back into it.
    if (engine::Slider* slider = _sliderWidth.Get()) {
        // Stamps have fewer width steps than lines; the slider offers only the drawing's own.
        const auto steps = (line != nullptr ? LINE_WIDTH_DICT() : STAMP_WIDTH_DICT()).size();
        // The value first, so the new range does not move it and notify the old drawing's step.
        const auto width = static_cast<float>(selected.Width());
        slider->SetValueWithoutNotify(width);
        slider->SetRange(1.0f, static_cast<float>(steps));
        // Set again because the old range may have limited the first value. Coming from a range of
        // 1 to 5 to a line of width 8, the first call could leave 5, and only this one shows 8.
        slider->SetValueWithoutNotify(width);
    }
    if (engine::Slider* slider = _sliderZPosition.Get()) {
        slider->SetValueWithoutNotify(selected.IsUnderTiles() ? 1.0f : 0.0f);
    }
    if (engine::Image* swatch = _imageColor.Get()) {
        swatch->SetColor(selected.Color());
    }
    if (ColorPickerW4Admin* picker = _colorPicker.Get()) {
        picker->SetActualColor(selected.Color());
    }
    if (line == nullptr) {
        // A stamp has no loop, ends or filling, so the widgets below keep what they showed for the
        // last line.
        return;
    }
    if (engine::Toggle* toggle = _toggleLoop.Get()) {
        toggle->SetIsOnWithoutNotify(line->HasLoopForSharpLine());
    }
    if (engine::Toggle* toggle = _toggleShowLine.Get()) {
        toggle->SetIsOnWithoutNotify(line->IsShowLine());
    }
    if (engine::Toggle* toggle = _toggleShowFilling.Get()) {
        toggle->SetIsOnWithoutNotify(line->HasFilling());
    }
    if (engine::Slider* slider = _sliderRoundEnds.Get()) {
        slider->SetValueWithoutNotify(line->HasSharpEnds() ? 1.0f : 0.0f);
    }
    // The toggle is shown or hidden here as well, because the silent slider update above does not
    // run OnChangeEndingOnSelectedLine.
    ShowLoopToggle(line->HasSharpEnds());
    if (engine::Image* swatch = _imageFillingColor.Get()) {
        swatch->SetColor(line->FillingColor());
    }
    if (ColorPickerW4Admin* picker = _colorPickerFilling.Get()) {
        picker->SetActualColor(line->FillingColor());
    }
}

void DrawingManagerW4Admin::ToogleItemButtonBringToTopOnClick() {
    if (DrawningHandlerW4* selected = GetSelectedDrawing()) {
        BringTo(selected, true);
    }
}

void DrawingManagerW4Admin::ToogleItemButtonBringToBottomOnClick() {
    if (DrawningHandlerW4* selected = GetSelectedDrawing()) {
        BringTo(selected, false);
    }
}

// Skips references whose object is gone, so a position in this result may differ from the index in
// _drawings. Use IndexOf, not this list, to find the matching item.
std::vector<DrawningHandlerW4*> DrawingManagerW4Admin::Drawings() const {
    std::vector<DrawningHandlerW4*> drawings;
    for (const auto& drawing : _drawings) {
        if (DrawningHandlerW4* living = drawing.Get()) {
            drawings.push_back(living);
        }
    }
    return drawings;
}

// Living items only, so as with Drawings the positions need not match those in
// _toggleDrawingsItems.
std::vector<ToggleDrawingHandlerW4Admin*> DrawingManagerW4Admin::Items() const {
    std::vector<ToggleDrawingHandlerW4Admin*> items;
    for (const auto& item : _toggleDrawingsItems) {
        if (ToggleDrawingHandlerW4Admin* living = item.Get()) {
            items.push_back(living);
        }
    }
    return items;
}

}  // namespace zefo
