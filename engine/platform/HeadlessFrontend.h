#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/OffscreenTarget.h"

namespace engine {

class Runtime;

// Shows the runtime's main camera in memory, with SDL's software renderer: no display, no
// GPU, no audio device. By default the picture is drawn only when asked for (scripts run
// thousands of frames and look at few); RenderEveryFrame makes it a frame stage.
class HeadlessFrontend final {
public:
    HeadlessFrontend(Runtime& runtime, int width = 1280, int height = 800);
    ~HeadlessFrontend();
    HeadlessFrontend(const HeadlessFrontend&) = delete;
    HeadlessFrontend& operator=(const HeadlessFrontend&) = delete;

    int Width() const { return _target.Width(); }
    int Height() const { return _target.Height(); }
    OffscreenTarget& Target() { return _target; }

    // Draw after every frame (the render stage), or only on ReadPixels.
    void RenderEveryFrame(bool everyFrame);
    // Draws what the main camera sees now (the background black without a camera).
    void Render();
    // The picture of the last frame, drawn now unless every frame is drawn anyway.
    Bitmap ReadPixels();
    // PNG, or JPEG when the name ends in .jpg/.jpeg; false and `error` on failure.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

private:
    Runtime& _runtime;
    OffscreenTarget _target;
    int _stage = 0;
    bool _everyFrame = false;
    bool _drawn = false;
};

}  // namespace engine
