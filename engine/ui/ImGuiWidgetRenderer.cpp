/*
 * Draws a Runtime's visible widgets through Dear ImGui and turns what people do with them into
 * widget calls. RunFrame splits the widgets into runs sharing one top-level widget, and DrawGroup
 * gives each run a host window and sends its widgets to the matching Visit. The visitors find the
 * current pixel rectangle in _rect, which DrawGroup sets just before. They don't change widgets
 * while drawing: interactions are queued with Later and run in order once the ImGui frame is
 * closed.
 */
#include "engine/ui/ImGuiWidgetRenderer.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetTree.h"

namespace engine {

namespace {

// The host windows are invisible carriers for the widgets. A click must not raise one above
// another, because their order comes from the widget tree.
constexpr ImGuiWindowFlags HOST_FLAGS =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus |
    ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoScrollWithMouse |
    ImGuiWindowFlags_NoNav;

ImVec2 ToIm(Vector2 v) {
    return {v.x, v.y};
}

// The extra alpha multiplies the colour's own: 0.5 drawn at 0.45 ends up as 0.225.
ImU32 ToImColor(Color c, float alpha = 1.0f) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a * alpha});
}

// Scales the three channels and keeps alpha; factor 0.8 turns 0.90 into 0.72.
Color Shade(Color c, float factor) {
    return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
            std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

// Moves each channel part of the way to white, keeping alpha: 0.22 with amount 0.12 gives 0.22 +
// 0.78 * 0.12 = 0.3136.
Color Lighten(Color c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

// Draws text inside rect, each line aligned on its own and the block centred vertically.
void DrawText(ImDrawList* draw, ImFont* font, float size, const ScreenRect& rect,
              std::string_view text, Color color, TextAlignment alignment, bool wrap) {
    if (text.empty() || font == nullptr || size <= 0) {
        return;
    }
    struct Line {
        const char* begin;
        const char* end;
    };
    // Lines are pointers into text, collected first because the vertical start depends on their
    // number.
    std::vector<Line> lines;
    const float scale = size / font->FontSize;
    const char* end = text.data() + text.size();
    for (const char* at = text.data();;) {
        // Each newline ends a paragraph. The inner loop runs at least once, so an empty paragraph
        // still adds an empty line and keeps its height; "a\n" gives two lines.
        const char* paragraphEnd = std::find(at, end, '\n');
        const char* p = at;
        do {
            const char* cut = paragraphEnd;
            if (wrap && rect.width > 0) {
                cut = font->CalcWordWrapPositionA(scale, p, paragraphEnd, rect.width);
                if (cut == p && p < paragraphEnd) {
                    // A letter wider than the rectangle still takes a line of its own.
                    unsigned int c = 0;
                    // Steps over a whole UTF-8 character so that none is split, and over at least
                    // one byte so that the loop moves on.
                    cut = p + std::max(ImTextCharFromUtf8(&c, p, paragraphEnd), 1);
                }
            }
            lines.push_back({p, cut});
            p = cut;
            // Spaces at a break are dropped, so a wrapped line doesn't begin with a gap.
            while (p < paragraphEnd && *p == ' ') {
                ++p;
            }
        } while (p < paragraphEnd);
        if (paragraphEnd == end) {
            break;
        }
        at = paragraphEnd + 1;
    }
    // Two lines of size 20 in a height of 100 start 30 below the top. When the lines need more
    // than the height, the offset is negative and the block sticks out equally above and below.
    float y = rect.y + (rect.height - size * static_cast<float>(lines.size())) * 0.5f;
    for (const Line& line : lines) {
        const float width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, line.begin, line.end).x;
        float x = rect.x;
        if (alignment == TextAlignment::Center) {
            x += (rect.width - width) * 0.5f;
        } else if (alignment == TextAlignment::Right) {
            x += rect.width - width;
        }
        draw->AddText(font, size, {x, y}, ToImColor(color), line.begin, line.end);
        y += size;
    }
}

// Keeps what ImGui edits the same as what the field would hold.
int InputFieldCallback(ImGuiInputTextCallbackData* data) {
    // UserData is the InputField that Visit passed to the ImGui call.
    const auto* field = static_cast<const InputField*>(data->UserData);
    if (data->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) {
        // Returning 1 makes ImGui drop the character before it enters the buffer.
        return field->AcceptsCharacter(static_cast<char32_t>(data->EventChar)) ? 0 : 1;
    }
    if (data->EventFlag == ImGuiInputTextFlags_CallbackEdit) {
        const std::string_view now(data->Buf, static_cast<std::size_t>(data->BufTextLen));
        const std::string clean = field->Sanitize(now);
        // Replaced only when the cleaned text differs, which leaves the cursor alone during
        // ordinary typing. DeleteChars and InsertChars keep ImGui's length and cursor in step with
        // the buffer, which writing to Buf directly would not.
        if (clean != now) {
            data->DeleteChars(0, data->BufTextLen);
            data->InsertChars(0, clean.c_str());
        }
    }
    return 0;
}

Widget* RootOf(Widget* widget) {
    while (Widget* parent = widget->ParentWidget()) {
        widget = parent;
    }
    return widget;
}

}  // namespace

ImGuiWidgetRenderer::ImGuiWidgetRenderer(SDL_Renderer* renderer, SDL_Window* window,
                                         std::string fontPath)
    : _layer(renderer, window, std::move(fontPath)), _textures(renderer) {
    // The default resolver captures this, so the renderer must stay at its address while the
    // resolver is in use.
    _resolver = [this](const SpriteRef& sprite, int width, int height) {
        return _textures.Get(sprite, width, height);
    };
}

void ImGuiWidgetRenderer::Later(std::function<void()> action) {
    _actions.push_back(std::move(action));
}

// Gives the texture for the widget being visited, asking for it at the rectangle's size rounded to
// whole pixels (99.6 becomes 100). Null for an empty sprite, a missing resolver or a rectangle
// under one pixel; the visitors then fall back to a plain fill.
SDL_Texture* ImGuiWidgetRenderer::TextureFor(const SpriteRef& sprite) const {
    if (sprite.IsEmpty() || !_resolver || _rect.width < 1 || _rect.height < 1) {
        return nullptr;
    }
    return _resolver(sprite, static_cast<int>(_rect.width + 0.5f),
                     static_cast<int>(_rect.height + 0.5f));
}

void ImGuiWidgetRenderer::Draw(const Runtime& runtime, Input& input, float deltaSeconds) {
    RunFrame(runtime, input, deltaSeconds, true);
}

void ImGuiWidgetRenderer::Prepare(const Runtime& runtime, Input& input, float deltaSeconds) {
    RunFrame(runtime, input, deltaSeconds, false);
}

void ImGuiWidgetRenderer::RunFrame(const Runtime& runtime, Input& input, float deltaSeconds,
                                   bool draw) {
    // Drops actions left by a frame that an exception cut short.
    _actions.clear();
    _layer.BeginFrame(input, deltaSeconds);
    const ImGuiIO& io = ImGui::GetIO();
    // Kept after the frame, so that IsPointerOverWidgets tests against the same canvas the widgets
    // were drawn on.
    _canvas = {{io.DisplaySize.x, io.DisplaySize.y}, _layer.scale()};

    // Widgets of one top-level widget follow each other in drawing order.
    const std::vector<Widget*> widgets = CollectVisibleWidgets(runtime);
    std::vector<Widget*> group;
    Widget* groupRoot = nullptr;
    for (Widget* widget : widgets) {
        Widget* root = RootOf(widget);
        // A change of root closes the current group: roots A, A, B give one group of two and one
        // of one. The last group has no successor to close it and is drawn after the loop.
        if (root != groupRoot && !group.empty()) {
            DrawGroup(group);
            group.clear();
        }
        groupRoot = root;
        group.push_back(widget);
    }
    if (!group.empty()) {
        DrawGroup(group);
    }
    // Stack the widget windows in drawing order behind everything else, whatever was clicked
    // last, so that an open dropdown list stays in front of them.
    for (auto it = _hosts.rbegin(); it != _hosts.rend(); ++it) {
        // Each call puts a window behind the others, so the walk runs backwards: with hosts A and
        // B, first B and then A is sent back, leaving A behind B.
        ImGui::BringWindowToDisplayBack(*it);
    }
    _hosts.clear();
    _layer.EndFrame(draw);
    // Comes after the layer's EndFrame, whose drawing still uses the texture handles in the draw
    // lists.
    _textures.EndFrame();
    input.SetKeyboardTakenByUi(_layer.wantsTextInput());

    // Outside the ImGui frame: a callback may change or destroy widgets, or throw.
    std::vector<std::function<void()>> actions;
    // The queue is moved to a local list, so a callback that runs another frame, which clears
    // _actions, can't disturb the loop below.
    actions.swap(_actions);
    for (const auto& action : actions) {
        // Caught per action, so that one failing callback is logged and the later ones still run.
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error(std::string("a widget callback failed: ") + error.what());
        }
    }
}

bool ImGuiWidgetRenderer::IsPointerOverWidgets(const Runtime& runtime, Vector2 screenPoint) const {
    // ImGui's answer from the last frame covers what lies outside the widgets' rectangles, such as
    // an open dropdown list; the widget search covers the point asked about now.
    return _layer.wantsPointer() || FindWidgetAt(runtime, _canvas, screenPoint) != nullptr;
}

// Opens one window over the bounding box of the group and draws its widgets into it. The group
// must not be empty, as its first widget names the window. Rectangles spanning 10 to 110 and 50 to
// 200 give a window from 10 to 200.
void ImGuiWidgetRenderer::DrawGroup(const std::vector<Widget*>& group) {
    std::vector<ScreenRect> rects;
    rects.reserve(group.size());
    Vector2 low{FLT_MAX, FLT_MAX};
    Vector2 high{-FLT_MAX, -FLT_MAX};
    bool blocks = false;
    for (Widget* widget : group) {
        const ScreenRect rect = widget->ComputeScreenRect(_canvas);
        rects.push_back(rect);
        low = {std::min(low.x, rect.x), std::min(low.y, rect.y)};
        high = {std::max(high.x, rect.max().x), std::max(high.y, rect.max().y)};
        // One blocking widget is enough for the window to take the pointer; without one, NoInputs
        // lets clicks pass through the whole window.
        blocks = blocks || widget->blocksPointer();
    }
    const Vector2 size{std::max(high.x - low.x, 1.0f), std::max(high.y - low.y, 1.0f)};

    // Window names are not scoped by the ID stack: each group needs its own.
    char name[40];
    // The first widget's address keeps the name the same between frames while it leads the group.
    // ImGui derives item IDs from the window name, so a changed name would lose the active item.
    std::snprintf(name, sizeof name, "##widgets%p", static_cast<void*>(group.front()));
    ImGui::SetNextWindowPos(ToIm(low));
    ImGui::SetNextWindowSize(ToIm(size));
    ImGui::Begin(name, nullptr, HOST_FLAGS | (blocks ? 0 : ImGuiWindowFlags_NoInputs));
    _hosts.push_back(ImGui::GetCurrentWindow());
    for (std::size_t i = 0; i < group.size(); ++i) {
        _rect = rects[i];
        // The visitors use fixed item names such as "##button"; the widget's address keeps two
        // widgets of the same kind apart.
        ImGui::PushID(group[i]);
        const bool disabled = !group[i]->IsInteractable();
        if (disabled) {
            ImGui::BeginDisabled();
        }
        group[i]->Accept(*this);
        if (disabled) {
            ImGui::EndDisabled();
        }
        ImGui::PopID();
    }
    // ImGui requires End after Begin whatever Begin returned.
    ImGui::End();
}

// Makes ImGui's next framed control fill _rect, as its height is the font size plus twice the
// vertical padding. For a height of 72 and 28 points at scale 1, the padding is (72 - 28) / 2 =
// 22. The font scale is set first because GetFontSize depends on it. Position and width apply to
// the next item, so the control must follow directly, and EndFrameStyle must come after it.
void ImGuiWidgetRenderer::BeginFrameStyle(float fontPoints) {
    ImGui::SetWindowFontScale(fontPoints / ImGuiLayer::FONT_POINTS);
    const float fontPixels = ImGui::GetFontSize();
    const float padY = std::max(0.0f, (_rect.height - fontPixels) * 0.5f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {ImGui::GetStyle().FramePadding.x, padY});
    ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, std::max(_rect.height * 0.6f, 4.0f));
    ImGui::SetCursorScreenPos(ToIm(_rect.min()));
    ImGui::SetNextItemWidth(std::max(_rect.width, 1.0f));
}

void ImGuiWidgetRenderer::EndFrameStyle() {
    // The count must match the style variables pushed in BeginFrameStyle. The font scale is reset
    // because the rest of the group shares this window.
    ImGui::PopStyleVar(2);
    ImGui::SetWindowFontScale(1.0f);
}

// A plain colour swatch keeps a thin darker edge, so white stays visible on a light panel.
void ImGuiWidgetRenderer::OutlineSwatch(ImDrawList* draw, Color color, float alpha,
                                        float rounding) const {
    draw->AddRect(ToIm(_rect.min()), ToIm(_rect.max()), ToImColor(Shade(color, 0.75f), alpha),
                  rounding, 0, std::max(1.0f, scale()));
}

void ImGuiWidgetRenderer::Visit(Button& widget) {
    if (_rect.width < 1 || _rect.height < 1) {
        return;
    }
    ImGui::SetCursorScreenPos(ToIm(_rect.min()));
    // ImGui supplies just the hit area. It comes before the drawing so that the colours below can
    // use this frame's pressed and hovered state.
    const bool clicked = ImGui::InvisibleButton("##button", ToIm(_rect.size()));
    Color fill = widget.color();
    if (ImGui::IsItemActive()) {
        fill = Shade(fill, 0.8f);
    } else if (ImGui::IsItemHovered()) {
        fill = Lighten(fill, 0.12f);
    }
    // BeginDisabled dims ImGui's own controls through the style, but not colours handed straight
    // to the draw list, so this fading is done by hand.
    const float alpha = widget.IsInteractable() ? 1.0f : 0.45f;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // At most half the height, so a button 20 pixels high gets a radius of 10 at scale 1 instead
    // of 12.
    const float rounding = std::min(12.0f * scale(), _rect.height * 0.5f);
    if (SDL_Texture* texture = TextureFor(widget.sprite())) {
        // A picture button darkens while pressed.
        const Color tint = ImGui::IsItemActive() ? Shade(Color::White(), 0.8f) : Color::White();
        draw->AddImageRounded(texture, ToIm(_rect.min()), ToIm(_rect.max()), {0, 0}, {1, 1},
                              ToImColor(tint, alpha), rounding);
    } else {
        draw->AddRectFilled(ToIm(_rect.min()), ToIm(_rect.max()), ToImColor(fill, alpha), rounding);
        if (widget.text().empty()) {
            OutlineSwatch(draw, widget.color(), alpha, rounding);
        }
    }
    Color text = widget.textColor();
    text.a *= alpha;
    DrawText(draw, _layer.font(), widget.fontSize() * scale(), _rect, widget.text(), text,
             TextAlignment::Center, true);
    if (clicked) {
        // An earlier action of the same frame may destroy the button, so the reference is tested
        // when the action runs. Click checks again whether the button is interactable.
        Later([target = ObjectRef<Button>(&widget)] {
            if (target) {
                target->Click();
            }
        });
    }
}

void ImGuiWidgetRenderer::Visit(Toggle& widget) {
    if (_rect.width < 1 || _rect.height < 1) {
        return;
    }
    ImGui::SetCursorScreenPos(ToIm(_rect.min()));
    const bool clicked = ImGui::InvisibleButton("##toggle", ToIm(_rect.size()));
    const bool hovered = ImGui::IsItemHovered();
    const float alpha = widget.IsInteractable() ? 1.0f : 0.45f;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // The box takes 80% of the shorter side and is centred in a square as wide as the toggle is
    // high. A toggle of 200 by 50 gets a box of 40, set in by 5.
    const float box = std::min(_rect.height, _rect.width) * 0.8f;
    const ImVec2 boxMin{_rect.x + (_rect.height - box) * 0.5f,
                        _rect.y + (_rect.height - box) * 0.5f};
    const ImVec2 boxMax{boxMin.x + box, boxMin.y + box};
    const Color accent{0.22f, 0.52f, 0.90f, 1.0f};
    const Color boxColor =
        widget.isOn() ? accent : (hovered ? Color{0.9f, 0.93f, 1, 1} : Color::White());
    draw->AddRectFilled(boxMin, boxMax, ToImColor(boxColor, alpha), box * 0.2f);
    draw->AddRect(boxMin, boxMax, ToImColor(Shade(accent, 0.8f), alpha), box * 0.2f, 0,
                  std::max(2.0f * scale(), 1.0f));
    if (widget.isOn()) {
        // An inset of 18% on both sides leaves 64% for the mark.
        ImGui::RenderCheckMark(draw, {boxMin.x + box * 0.18f, boxMin.y + box * 0.18f},
                               ToImColor(Color::White(), alpha), box * 0.64f);
    }
    const float textLeft = _rect.x + _rect.height + 8.0f * scale();
    const ScreenRect textRect{textLeft, _rect.y, std::max(_rect.max().x - textLeft, 0.0f),
                              _rect.height};
    DrawText(draw, _layer.font(), widget.fontSize() * scale(), textRect, widget.text(),
             {0.13f, 0.13f, 0.17f, alpha}, TextAlignment::Left, false);
    if (clicked) {
        // The click runs after drawing, so what it changes shows from the next frame.
        Later([target = ObjectRef<Toggle>(&widget)] {
            if (target) {
                target->Click();
            }
        });
    }
}

void ImGuiWidgetRenderer::Visit(Slider& widget) {
    if (_rect.width < 1 || _rect.height < 1) {
        return;
    }
    BeginFrameStyle(Label::DEFAULT_FONT_SIZE);
    // ImGui edits a local copy. The next frame starts again from the widget's own value, whatever
    // it made of the one passed to UserSetValue.
    float value = widget.value();
    // No number on the bar: the scenes show values in their own labels and fields.
    const bool changed = ImGui::SliderFloat("##slider", &value, widget.minValue(),
                                            widget.maxValue(), "", ImGuiSliderFlags_AlwaysClamp);
    EndFrameStyle();
    if (changed) {
        Later([target = ObjectRef<Slider>(&widget), value] {
            if (target) {
                target->UserSetValue(value);
            }
        });
    }
}

void ImGuiWidgetRenderer::Visit(Dropdown& widget) {
    if (_rect.width < 1 || _rect.height < 1) {
        return;
    }
    BeginFrameStyle(widget.fontSize());
    const std::string caption = widget.captionText();
    // -1 stands for no pick in this frame; the index of an option is 0 or more.
    int chosen = -1;
    // The list gets a margin of its own; the widget windows have none.
    const float margin = 8.0f * scale();
    // The list's window reads its padding when it begins, so the wider margin is pushed around
    // BeginCombo alone.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {margin, margin});
    const bool open = ImGui::BeginCombo("##dropdown", caption.c_str(), ImGuiComboFlags_HeightLarge);
    ImGui::PopStyleVar();
    if (open) {
        const auto& options = widget.options();
        for (std::size_t i = 0; i < options.size(); ++i) {
            // Identified by position, so options with equal captions remain separate rows.
            ImGui::PushID(static_cast<int>(i));
            const bool selected = static_cast<int>(i) == widget.value();
            // Rows as tall as the dropdown itself, for fingers.
            if (ImGui::Selectable(options[i].c_str(), selected, 0, {0, _rect.height * 0.8f})) {
                chosen = static_cast<int>(i);
            }
            if (selected) {
                ImGui::SetItemDefaultFocus();
            }
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    // Must follow EndCombo: while the list is open it is the current window, and the font scale to
    // reset belongs to the host window.
    EndFrameStyle();
    if (chosen >= 0) {
        // Queued also when the chosen option is picked again, since UserSelect reports that too.
        Later([target = ObjectRef<Dropdown>(&widget), chosen] {
            if (target) {
                target->UserSelect(chosen);
            }
        });
    }
}

void ImGuiWidgetRenderer::Visit(InputField& widget) {
    if (_rect.width < 1 || _rect.height < 1) {
        return;
    }
    // ImGui draws this control from its style colours, so BeginDisabled fades it without a factor
    // here. The four pushes are matched by PopStyleColor(4) below.
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ToImColor(widget.color()));
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, ToImColor(Shade(widget.color(), 0.96f)));
    ImGui::PushStyleColor(ImGuiCol_FrameBgActive, ToImColor(widget.color()));
    ImGui::PushStyleColor(ImGuiCol_Text, ToImColor(widget.textColor()));
    ImGuiInputTextFlags flags =
        ImGuiInputTextFlags_CallbackCharFilter | ImGuiInputTextFlags_CallbackEdit;
    if (widget.readOnly()) {
        flags |= ImGuiInputTextFlags_ReadOnly;
    }
    std::string buffer = widget.text();
    bool changed = false;
    if (widget.multiLine()) {
        ImGui::SetWindowFontScale(widget.fontSize() / ImGuiLayer::FONT_POINTS);
        ImGui::SetCursorScreenPos(ToIm(_rect.min()));
        changed = ImGui::InputTextMultiline("##input", &buffer, ToIm(_rect.size()), flags,
                                            InputFieldCallback, &widget);
        // The multi-line control has no hint of its own, so the placeholder is drawn by hand at
        // the position of the first line, while the field is empty and not being edited.
        if (buffer.empty() && !ImGui::IsItemActive() && !widget.placeholder().empty()) {
            const ImVec2 padding = ImGui::GetStyle().FramePadding;
            ImGui::GetWindowDrawList()->AddText(
                _layer.font(), ImGui::GetFontSize(), {_rect.x + padding.x, _rect.y + padding.y},
                ImGui::GetColorU32(ImGuiCol_TextDisabled), widget.placeholder().c_str());
        }
        ImGui::SetWindowFontScale(1.0f);
    } else {
        BeginFrameStyle(widget.fontSize());
        changed = ImGui::InputTextWithHint("##input", widget.placeholder().c_str(), &buffer, flags,
                                           InputFieldCallback, &widget);
        EndFrameStyle();
    }
    // Refers to the last submitted item, so no other item may come between the input control and
    // this line.
    const bool ended = ImGui::IsItemDeactivated();
    ImGui::PopStyleColor(4);
    const ObjectRef<InputField> target(&widget);
    if (changed) {
        Later([target, buffer] {
            if (target) {
                target->UserEdit(buffer);
            }
        });
    }
    // Queued after the edit, so when both happen in one frame UserEndEdit runs with the last text
    // already handed over.
    if (ended) {
        Later([target] {
            if (target) {
                target->UserEndEdit();
            }
        });
    }
}

void ImGuiWidgetRenderer::Visit(Label& widget) {
    // No ImGui item is submitted, so a label draws its text without reacting to the pointer.
    DrawText(ImGui::GetWindowDrawList(), _layer.font(), widget.fontSize() * scale(), _rect,
             widget.text(), widget.color(), widget.alignment(), widget.wrap());
}

void ImGuiWidgetRenderer::Visit(Image& widget) {
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // A picture set on the widget takes precedence over its sprite.
    SDL_Texture* texture =
        widget.picture() ? _textures.Get(widget.picture()) : TextureFor(widget.sprite());
    if (texture == nullptr) {
        draw->AddRectFilled(ToIm(_rect.min()), ToIm(_rect.max()), ToImColor(widget.color()));
        OutlineSwatch(draw, widget.color(), 1.0f, 0.0f);
        return;
    }
    ScreenRect target = _rect;
    int width = 0;
    int height = 0;
    if (widget.preserveAspect() &&
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0 && width > 0 &&
        height > 0) {
        // The smaller ratio makes the whole texture fit: 200 by 100 in a square of 300 gives
        // min(1.5, 3) = 1.5, so it is drawn at 300 by 150, 75 below the top. If the texture's size
        // can't be read, the picture fills the rectangle.
        const float fit = std::min(_rect.width / static_cast<float>(width),
                                   _rect.height / static_cast<float>(height));
        const float w = static_cast<float>(width) * fit;
        const float h = static_cast<float>(height) * fit;
        target = {_rect.x + (_rect.width - w) * 0.5f, _rect.y + (_rect.height - h) * 0.5f, w, h};
    }
    draw->AddImage(texture, ToIm(target.min()), ToIm(target.max()), {0, 0}, {1, 1},
                   ToImColor(widget.color()));
}

void ImGuiWidgetRenderer::Visit(Panel& widget) {
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const float rounding = widget.cornerRadius() * scale();
    // The panel's colour tints the picture when there is one and is the fill otherwise; white
    // leaves a picture as it is.
    if (SDL_Texture* texture = TextureFor(widget.sprite())) {
        draw->AddImageRounded(texture, ToIm(_rect.min()), ToIm(_rect.max()), {0, 0}, {1, 1},
                              ToImColor(widget.color()), rounding);
    } else {
        draw->AddRectFilled(ToIm(_rect.min()), ToIm(_rect.max()), ToImColor(widget.color()),
                            rounding);
    }
}

}  // namespace engine
