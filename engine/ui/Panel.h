#pragma once

#include "engine/ui/Image.h"

namespace engine {

// A background for a group of widgets laid out inside it; moving or hiding the panel moves or
// hides them all. It blocks the pointer from what lies under it. Template fields: those of
// Image, and "cornerRadius" (points).
class Panel final : public Image {
public:
    Panel();

    float cornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float points) { _cornerRadius = points; }

    void Accept(WidgetVisitor& visitor) override;
    void Bind(FieldBinder& binder) override;

private:
    float _cornerRadius = 16.0f;
};

}  // namespace engine
