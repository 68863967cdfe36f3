#pragma once

namespace engine {

class Button;
class Dropdown;
class Image;
class InputField;
class Label;
class Panel;
class Slider;
class Toggle;

// One call per kind of widget; the drawing layer is one.
class WidgetVisitor {
public:
    virtual ~WidgetVisitor() = default;
    virtual void Visit(Button& widget) = 0;
    virtual void Visit(Dropdown& widget) = 0;
    virtual void Visit(Image& widget) = 0;
    virtual void Visit(InputField& widget) = 0;
    virtual void Visit(Label& widget) = 0;
    virtual void Visit(Panel& widget) = 0;
    virtual void Visit(Slider& widget) = 0;
    virtual void Visit(Toggle& widget) = 0;
};

}  // namespace engine
