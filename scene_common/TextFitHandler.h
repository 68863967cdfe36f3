#pragma once

#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextRenderer.h"
#include "framework/Handler.h"
#include "scene_common/TaskTextLayout.h"

namespace zefo {

// Keeps the text of its object's text renderer inside an area around the object: wrapped
// between words and at the largest size from the renderer's own down to the smallest readable
// one (TaskTextLayout), measured by the game's font at the size the camera draws it. Whoever
// sets the renderer's text (a localised text, code) sets it whole; it is fitted again then, and
// when the window changes size. Template field: "area" (width and height in world units, centred
// on the object).
class TextFitHandler final : public Handler {
public:
    // Fetches or adds the text renderer.
    void CheckAndAddComponents() override;
    void Update() override;
    void Bind(engine::FieldBinder& binder) override;

    engine::Vector2 Area() const { return _area; }
    // The last fit (no lines before there was a text and a camera).
    const TaskTextLayout::Result& Layout() const { return _layout; }

private:
    void Fit(float pixelsPerUnit, int screenHeight);

    engine::Vector2 _area{1.0f, 1.0f};
    engine::ObjectRef<engine::TextRenderer> _textRenderer;
    float _preferredFontSize = 0.0f;
    std::string _source;
    std::string _shown;
    float _pixelsPerUnit = 0.0f;
    int _screenHeight = 0;
    TaskTextLayout::Result _layout;
};

}  // namespace zefo
