#pragma once

#include <cstdint>
#include <string>

#include <SDL.h>

#include "engine/input/Input.h"

struct ImGuiContext;
struct ImFont;

namespace engine {

// One Dear ImGui context drawing into one SDL_Renderer (a window's, or a software renderer's
// off-screen surface). It is fed from engine::Input rather than from SDL events, so scripted
// and real input look the same to it. Every call makes its own context current and puts the
// previous one back, so several layers can live side by side.
//
// Display units are pixels of the render output; sizes in points are multiplied by scale().
class ImGuiLayer final {
public:
    static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Font size in points of the atlas; other sizes are drawn scaled from it.
    static constexpr float FONT_POINTS = 32.0f;

    // window may be null (headless): then the on-screen keyboard is never asked for.
    explicit ImGuiLayer(SDL_Renderer* renderer, SDL_Window* window = nullptr,
                        std::string fontPath = DEFAULT_FONT);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Pixels per point. A change rebuilds the font and the style at the next BeginFrame.
    float scale() const { return _scale; }
    void SetScale(float scale);

    // Starts an ImGui frame with this frame's input; widgets are submitted until EndFrame,
    // which draws them into the renderer (or, with draw false, only makes the picture for
    // DrawLastFrame). The context stays current in between.
    void BeginFrame(const Input& input, float deltaSeconds);
    void EndFrame(bool draw = true);
    // Draws the picture the last EndFrame made, once more or for the first time.
    void DrawLastFrame();
    // Whether the last EndFrame made a picture other than the one before (also marked in
    // FrameChanges).
    bool lastFrameChanged() const { return _lastFrameChanged; }
    bool InFrame() const { return _inFrame; }

    // The font, loaded at FONT_POINTS * scale() pixels (the built-in one when the file is
    // missing); valid in a frame.
    ImFont* font() const { return _font; }
    bool fontLoaded() const { return _fontLoaded; }
    // Whether ImGui wanted the pointer or the keyboard in the last frame (it was over a
    // window or a text field was being edited).
    bool wantsPointer() const { return _wantsPointer; }
    bool wantsKeyboard() const { return _wantsKeyboard; }
    // A text field is being edited.
    bool wantsTextInput() const { return _wantsTextInput; }
    // Vertices drawn by the last EndFrame.
    int lastVertexCount() const { return _lastVertexCount; }

    SDL_Renderer* renderer() const { return _renderer; }
    ImGuiContext* context() const { return _context; }

private:
    void RebuildFont();
    void FeedInput(const Input& input);

    SDL_Renderer* _renderer;
    SDL_Window* _window;
    std::string _fontPath;
    ImGuiContext* _context = nullptr;
    ImGuiContext* _outside = nullptr;  // the context current before BeginFrame
    ImFont* _font = nullptr;
    float _scale = 1.0f;
    bool _fontDirty = true;
    bool _fontLoaded = false;
    bool _inFrame = false;
    bool _wantsPointer = false;
    bool _wantsKeyboard = false;
    bool _wantsTextInput = false;
    bool _textInputOn = false;
    int _lastVertexCount = 0;
    std::uint64_t _lastPicture = 0;  // hash of the last frame's draw lists
    bool _lastFrameChanged = true;
    std::string _clipboard;
};

}  // namespace engine
