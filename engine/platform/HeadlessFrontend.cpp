/*
 * Draws the main camera's view into a target in memory, either as a stage at the end of each frame
 * or when pixels are asked for. The constructor registers that stage and the destructor removes
 * it. Screenshots go through ReadPixels, which decides whether a new drawing is needed.
 */
#include "engine/platform/HeadlessFrontend.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace engine {

HeadlessFrontend::HeadlessFrontend(Runtime& runtime, int width, int height)
    : _runtime(runtime), _target(width, height) {
    // Every frame, drawn or not, the camera learns the picture's size: screen points of input
    // and scripts refer to it.
    _stage = _runtime.AddStage(FramePhase::AfterFrame, "headless frame", [this] {
        if (_everyFrame) {
            Render();
        } else if (Camera* camera = Camera::main()) {
            camera->SetPixelSize(_target.Width(), _target.Height());
        }
    });
    if (Camera* camera = Camera::main()) {
        camera->SetPixelSize(_target.Width(), _target.Height());
    }
}

HeadlessFrontend::~HeadlessFrontend() {
    // The stage's function holds a pointer to this object, so it has to go before the target does.
    _runtime.RemoveStage(_stage);
}

void HeadlessFrontend::RenderEveryFrame(bool everyFrame) {
    _everyFrame = everyFrame;
}

void HeadlessFrontend::Render() {
    if (Camera* camera = Camera::main()) {
        camera->Render(_target);
    } else {
        _target.Clear({0, 0, 0, 255});
    }
    _target.Present();
    _drawn = true;
}

Bitmap HeadlessFrontend::ReadPixels() {
    // Just after RenderEveryFrame(true) no frame may have been drawn yet; _drawn makes the first
    // read draw one.
    if (!_everyFrame || !_drawn) {
        Render();
    }
    return _target.ReadPixels();
}

bool HeadlessFrontend::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    std::string extension = file.extension().string();
    // tolower needs an unsigned char value. "Shot.JPG" compares as ".jpg", and a name without an
    // extension falls through to PNG.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const Bitmap picture = ReadPixels();
    if (extension == ".jpg" || extension == ".jpeg") {
        return picture.SaveJpg(file, 90, error);
    }
    return picture.SavePng(file, error);
}

}  // namespace engine
