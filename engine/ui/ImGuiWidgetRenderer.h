#pragma once

#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Color.h"
#include "engine/core/SpriteRef.h"
#include "engine/input/Input.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/SpriteTextures.h"
#include "engine/ui/WidgetVisitor.h"

struct ImDrawList;
struct ImGuiWindow;

namespace engine {

class Runtime;
class Widget;

// Draws the visible widgets of a runtime's scenes with Dear ImGui, on top of whatever the
// renderer already holds, and hands what a person did back to the widgets.
//
// Each top-level widget (one with no widget above it) and everything laid out in it becomes
// one ImGui window, stacked in the order of CollectVisibleWidgets, so a panel covers what was
// drawn before it and takes the pointer from it. A person's clicks, drags, choices and typing
// are collected while drawing and applied after the frame through the widgets' own Click and
// User* methods, so they fire the same callbacks as the script runner and tests; a callback
// that throws is logged and the others still run.
class ImGuiWidgetRenderer final : private WidgetVisitor {
public:
    // A texture for a sprite drawn at this size in pixels, or null to draw the colour alone.
    // By default the sprites of the render resources, uploaded to this renderer.
    using TextureResolver =
        std::function<SDL_Texture*(const SpriteRef& sprite, int width, int height)>;

    explicit ImGuiWidgetRenderer(SDL_Renderer* renderer, SDL_Window* window = nullptr,
                                 std::string fontPath = ImGuiLayer::DEFAULT_FONT);

    // Pixels per point of the widget layout (see UiCanvas).
    float scale() const { return _layer.scale(); }
    void SetScale(float scale) { _layer.SetScale(scale); }
    void SetTextureResolver(TextureResolver resolver) { _resolver = std::move(resolver); }

    // One frame: draws the widgets into the renderer, then applies the person's input, and
    // tells the input whether a text field now has the keyboard.
    void Draw(const Runtime& runtime, Input& input, float deltaSeconds);
    // The same frame without drawing it yet: for a window that draws only frames that
    // changed. DrawPrepared then draws it, after the scene.
    void Prepare(const Runtime& runtime, Input& input, float deltaSeconds);
    void DrawPrepared() { _layer.DrawLastFrame(); }
    // Whether the last frame's widgets look other than the frame's before.
    bool lastFrameChanged() const { return _layer.lastFrameChanged(); }

    // The canvas of the last frame (render output size and scale).
    const UiCanvas& canvas() const { return _canvas; }
    // Whether the pointer was over a widget window (or a text field had the keyboard) in the
    // last frame; the game can leave such input alone.
    bool wantsPointer() const { return _layer.wantsPointer(); }
    // Whether a press at this screen point goes to the widgets: a widget that blocks the
    // pointer is there, or ImGui held the pointer in the last frame (an open dropdown list, a
    // slider being dragged). For Input::SetPointerOverUi at the start of a frame.
    bool IsPointerOverWidgets(const Runtime& runtime, Vector2 screenPoint) const;
    bool wantsKeyboard() const { return _layer.wantsKeyboard(); }
    ImGuiLayer& layer() { return _layer; }

private:
    void Visit(Button& widget) override;
    void Visit(Dropdown& widget) override;
    void Visit(Image& widget) override;
    void Visit(InputField& widget) override;
    void Visit(Label& widget) override;
    void Visit(Panel& widget) override;
    void Visit(Slider& widget) override;
    void Visit(Toggle& widget) override;

    void RunFrame(const Runtime& runtime, Input& input, float deltaSeconds, bool draw);
    void DrawGroup(const std::vector<Widget*>& group);
    void Later(std::function<void()> action);
    SDL_Texture* TextureFor(const SpriteRef& sprite) const;
    // Style for an ImGui frame of the current rectangle's height; pops in EndFrameStyle.
    void BeginFrameStyle(float fontPoints);
    void EndFrameStyle();
    void OutlineSwatch(ImDrawList* draw, Color color, float alpha, float rounding) const;

    ImGuiLayer _layer;
    SpriteTextures _textures;
    TextureResolver _resolver;
    UiCanvas _canvas;
    ScreenRect _rect;  // of the widget being drawn
    std::vector<std::function<void()>> _actions;
    std::vector<ImGuiWindow*> _hosts;  // widget windows of this frame, in drawing order
};

}  // namespace engine
