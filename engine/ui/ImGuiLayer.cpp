/*
 * Runs one Dear ImGui context against an SDL renderer, with a frame going from BeginFrame through
 * the caller's widgets to EndFrame. BeginFrame switches contexts, rebuilds a stale font, copies
 * the engine's input into ImGui and opens the frame. EndFrame turns the submitted widgets into
 * draw lists, hashes them to detect a changed picture, optionally draws them, and records what
 * ImGui wants from pointer and keyboard. The context that was current before is held in _outside
 * between the two calls.
 */
#include "engine/ui/ImGuiLayer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <utility>

#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include "engine/core/FrameChanges.h"

namespace engine {

namespace {

// Latin-1, Latin Extended-A (Slovak, Czech, Polish, Hungarian), Cyrillic, and the general
// punctuation of typed texts (dashes, quotes, ellipsis) with the euro sign.
constexpr ImWchar GLYPH_RANGES[] = {
    0x0020, 0x00FF, 0x0100, 0x017F, 0x0400, 0x04FF, 0x2010, 0x205E, 0x20AC, 0x20AC, 0,
};

struct KeyPair {
    ImGuiKey_ imgui;
    Key key;
};

// ImGui looks up io.KeysDown through io.KeyMap, and the constructor stores the engine's Key values
// there. FeedInput must therefore fill KeysDown at those same indices. A key that ImGui's own
// shortcuts need has to be listed here.
constexpr KeyPair KEY_MAP[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Insert, Key::Insert},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_KeyPadEnter, Key::KeypadEnter},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

// ImGui receives a pointer into the layer's _clipboard string, which stays valid until the next
// call overwrites it. SDL's own copy can thus be freed at once; a null result becomes empty text.
const char* GetClipboard(void* userData) {
    auto* text = static_cast<std::string*>(userData);
    char* clip = SDL_GetClipboardText();
    *text = clip != nullptr ? clip : "";
    SDL_free(clip);
    return text->c_str();
}

void SetClipboard(void*, const char* text) {
    SDL_SetClipboardText(text);
}

// The hash is passed by reference, so successive blocks chain into one value and their order
// matters. A size of 0 leaves it unchanged without reading data, which covers empty buffers.
void HashBytes(std::uint64_t& hash, const void* data, std::size_t size) {
    // FNV-1a: the draw lists are a few hundred kilobytes at most, hashed once a frame.
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 1099511628211ULL;
    }
}

// Everything that decides the picture: vertices, indices, and per command its texture, clip
// rectangle and range.
std::uint64_t PictureHash(const ImDrawData* data) {
    // The FNV offset basis is also the result for null data. It differs from the initial 0 of
    // _lastPicture, so even a first frame without data counts as changed.
    std::uint64_t hash = 14695981039346656037ULL;
    if (data == nullptr) {
        return hash;
    }
    HashBytes(hash, &data->DisplaySize, sizeof(data->DisplaySize));
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        HashBytes(hash, list->VtxBuffer.Data,
                  static_cast<std::size_t>(list->VtxBuffer.Size) * sizeof(ImDrawVert));
        HashBytes(hash, list->IdxBuffer.Data,
                  static_cast<std::size_t>(list->IdxBuffer.Size) * sizeof(ImDrawIdx));
        // Fields are hashed one by one, which keeps padding bytes and the callback's user data
        // out. Textures count by handle, not by their pixels, and a callback only by its presence.
        for (const ImDrawCmd& command : list->CmdBuffer) {
            HashBytes(hash, &command.ClipRect, sizeof(command.ClipRect));
            HashBytes(hash, &command.TextureId, sizeof(command.TextureId));
            HashBytes(hash, &command.VtxOffset, sizeof(command.VtxOffset));
            HashBytes(hash, &command.IdxOffset, sizeof(command.IdxOffset));
            HashBytes(hash, &command.ElemCount, sizeof(command.ElemCount));
            const bool callback = command.UserCallback != nullptr;
            HashBytes(hash, &callback, sizeof(callback));
        }
    }
    return hash;
}

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Renderer* renderer, SDL_Window* window, std::string fontPath)
    : _renderer(renderer), _window(window), _fontPath(std::move(fontPath)) {
    // Taken before CreateContext, which makes the new context current itself when there was none.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the layout is kept between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendPlatformName = "zefo_engine_input";
    for (const KeyPair& pair : KEY_MAP) {
        io.KeyMap[pair.imgui] = static_cast<int>(pair.key);
    }
    // ImGui keeps this address for the life of the context. The class is not copyable, so the
    // member stays where it is.
    io.ClipboardUserData = &_clipboard;
    io.GetClipboardTextFn = GetClipboard;
    io.SetClipboardTextFn = SetClipboard;
    ImGui_ImplSDLRenderer_Init(_renderer);
    ImGui::SetCurrentContext(previous);
}

ImGuiLayer::~ImGuiLayer() {
    ImGuiContext* restore = ImGui::GetCurrentContext();
    // Restoring the layer's own context would leave a destroyed one current. In the middle of a
    // frame the right one is _outside; otherwise there is none to return to.
    if (restore == _context) {
        restore = _inFrame ? _outside : nullptr;
    }
    ImGui::SetCurrentContext(_context);
    // An open frame is closed without rendering before the backend and the context go away.
    if (_inFrame) {
        ImGui::EndFrame();
    }
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui::DestroyContext(_context);
    ImGui::SetCurrentContext(restore);
}

// Limits the scale to 0.25 to 8, so 0.1 becomes 0.25, and only marks the font as stale. The
// rebuild waits for BeginFrame because ImGui locks the atlas during a frame.
void ImGuiLayer::SetScale(float scale) {
    scale = std::clamp(scale, 0.25f, 8.0f);
    if (scale != _scale) {
        _scale = scale;
        _fontDirty = true;
    }
}

// Needs the layer's context current and no frame open. The old texture is dropped here, and the
// backend makes a new one in its NewFrame. At scale 1.5 the atlas font is 32 * 1.5 = 48 pixels
// high.
void ImGuiLayer::RebuildFont() {
    ImGuiIO& io = ImGui::GetIO();
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    io.Fonts->Clear();
    const float pixels = FONT_POINTS * _scale;
    _font = nullptr;
    std::error_code error;
    // Checked first because ImGui asserts on a font file it can't open. The error_code overload
    // makes a failed check return false instead of throwing.
    if (std::filesystem::is_regular_file(_fontPath, error)) {
        _font = io.Fonts->AddFontFromFileTTF(_fontPath.c_str(), pixels, nullptr, GLYPH_RANGES);
    }
    _fontLoaded = _font != nullptr;
    if (_font == nullptr) {
        SDL_Log("UI font \"%s\" could not be loaded; using the built-in font", _fontPath.c_str());
        ImFontConfig config;
        config.SizePixels = pixels;
        _font = io.Fonts->AddFontDefault(&config);
    }

    // Large, touch-friendly controls, in points times the scale.
    ImGuiStyle style;
    ImGui::StyleColorsLight(&style);
    style.WindowPadding = {0, 0};
    style.WindowMinSize = {1, 1};
    style.WindowBorderSize = 0;
    style.FramePadding = {12, 8};
    style.ItemSpacing = {12, 12};
    style.ItemInnerSpacing = {12, 8};
    style.FrameRounding = 10;
    style.GrabRounding = 10;
    style.PopupRounding = 8;
    style.GrabMinSize = 36;
    style.ScrollbarSize = 28;
    style.TouchExtraPadding = {4, 4};
    style.SelectableTextAlign = {0.0f, 0.5f};
    // Works on a fresh style with unscaled sizes, so repeated changes don't multiply. Sizes are
    // rounded down: at scale 0.5 the minimum window size of 1 becomes 0, which is raised again
    // below.
    style.ScaleAllSizes(_scale);
    // ImGui wants windows of at least a pixel, also below scale 1.
    style.WindowMinSize = {std::max(style.WindowMinSize.x, 1.0f),
                           std::max(style.WindowMinSize.y, 1.0f)};
    ImGui::GetStyle() = style;
    _fontDirty = false;
}

void ImGuiLayer::FeedInput(const Input& input) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = {input.pointerPosition().x, input.pointerPosition().y};
    // A press and release within one frame still reaches ImGui as a click: down in this frame,
    // up in the next.
    const MouseButton buttons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
    for (int i = 0; i < 3; ++i) {
        io.MouseDown[i] = input.GetMouseButton(buttons[i]) || input.GetMouseButtonDown(buttons[i]);
    }
    io.MouseWheel = input.mouseScrollDelta().y;
    io.MouseWheelH = input.mouseScrollDelta().x;
    // Starts at 1, leaving out key value 0. Keys follow the same rule as the buttons: one pressed
    // and released within a frame still counts as down. KEY_COUNT must fit within io.KeysDown.
    for (int k = 1; k < KEY_COUNT; ++k) {
        const Key key = static_cast<Key>(k);
        io.KeysDown[k] = input.RawKey(key) || input.RawKeyDown(key);
    }
    // The modifier flags are read from KeysDown, so this has to follow the loop that fills it.
    io.KeyCtrl = io.KeysDown[static_cast<int>(Key::LeftControl)] ||
                 io.KeysDown[static_cast<int>(Key::RightControl)];
    io.KeyShift = io.KeysDown[static_cast<int>(Key::LeftShift)] ||
                  io.KeysDown[static_cast<int>(Key::RightShift)];
    io.KeyAlt =
        io.KeysDown[static_cast<int>(Key::LeftAlt)] || io.KeysDown[static_cast<int>(Key::RightAlt)];
    io.KeySuper =
        io.KeysDown[static_cast<int>(Key::LeftGUI)] || io.KeysDown[static_cast<int>(Key::RightGUI)];
    if (!input.inputString().empty()) {
        io.AddInputCharactersUTF8(input.inputString().c_str());
    }
}

void ImGuiLayer::BeginFrame(const Input& input, float deltaSeconds) {
    // Finishes a frame left open, which also puts the outside context back. Without that, _outside
    // would be set to the layer's own context.
    if (_inFrame) {
        EndFrame();
    }
    _outside = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(_context);
    if (_fontDirty) {
        RebuildFont();
    }
    ImGuiIO& io = ImGui::GetIO();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    // An output size of 0, also left when the query fails, becomes one pixel.
    io.DisplaySize = {static_cast<float>(std::max(width, 1)),
                      static_cast<float>(std::max(height, 1))};
    io.DisplayFramebufferScale = {1, 1};
    // ImGui needs time to pass; a paused or fixed clock of 0 still moves it a little.
    io.DeltaTime = std::max(deltaSeconds, 1.0f / 1000.0f);
    FeedInput(input);
    // Recreates the font texture after a rebuild, which builds the atlas too; ImGui::NewFrame
    // requires a built atlas.
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    _inFrame = true;
}

// Without an open frame this does nothing. With draw false the draw lists stay in the context
// until the next NewFrame, where DrawLastFrame finds them.
void ImGuiLayer::EndFrame(bool draw) {
    if (!_inFrame) {
        return;
    }
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    const std::uint64_t picture = PictureHash(data);
    _lastFrameChanged = picture != _lastPicture;
    if (_lastFrameChanged) {
        _lastPicture = picture;
        FrameChanges::Mark();
    }
    if (draw) {
        ImGui_ImplSDLRenderer_RenderDrawData(data);
    }
    _lastVertexCount = data != nullptr ? data->TotalVtxCount : 0;
    const ImGuiIO& io = ImGui::GetIO();
    _wantsPointer = io.WantCaptureMouse;
    _wantsKeyboard = io.WantCaptureKeyboard;
    // Whether a text field is active at the end of this frame; io.WantTextInput lags a frame.
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    // Both IDs are 0 when no field has been edited and nothing is active, so ActiveId must be
    // tested for 0 as well.
    _wantsTextInput = g.ActiveId != 0 && g.ActiveId == g.InputTextState.ID;
    // SDL is called only when the wish changes, not on each frame a field stays active.
    if (_window != nullptr && io.WantTextInput != _textInputOn) {
        // Brings up the on-screen keyboard on touch devices.
        _textInputOn = io.WantTextInput;
        if (_textInputOn) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    _inFrame = false;
    ImGui::SetCurrentContext(_outside);
    _outside = nullptr;
}

// Skipped inside a frame, because NewFrame has invalidated the previous draw data. The lists hold
// raw texture handles, so the textures of the last frame must still exist when this runs.
void ImGuiLayer::DrawLastFrame() {
    if (_inFrame) {
        return;
    }
    ImGuiContext* outside = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(_context);
    if (ImDrawData* data = ImGui::GetDrawData(); data != nullptr && data->Valid) {
        ImGui_ImplSDLRenderer_RenderDrawData(data);
    }
    ImGui::SetCurrentContext(outside);
}

}  // namespace engine
