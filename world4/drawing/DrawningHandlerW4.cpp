/*
 * Holds the state that lines and stamps share and converts it to and from a task record. The
 * setters are virtual, so loading through them also reaches whatever a subclass does to show a
 * value.
 */
#include "world4/drawing/DrawningHandlerW4.h"

#include "framework/IDictionaryExtension.h"
#include "world4/task/TaskFileValues.h"

namespace zefo {

namespace ide = IDictionaryExtension;

// The setters run in this order, and a missing key throws at its own step, leaving the earlier
// values already set.
void DrawningHandlerW4::Initialize(const ConfigDict& configurationDict) {
    GameObjectHandler::Initialize(configurationDict);
    SetUnderTiles(ide::GetOrThrow<bool>(configurationDict, "under-tiles"));
    SetOrder(ide::GetOrThrow<std::int32_t>(configurationDict, "sorting-order"));
    SetWidth(ide::GetOrThrow<std::int32_t>(configurationDict, "width"), 1.0f);
    SetColor(TaskFileValues::ReadColor(configurationDict, "color"));
}

ConfigDict DrawningHandlerW4::SaveStatus() {
    ConfigDict record = GameObjectHandler::SaveStatus();
    record["under-tiles"] = _isUnderTiles;
    record["sorting-order"] = _order;
    record["width"] = _width;
    record["color"] = TaskFileValues::WriteColor(_color);
    return record;
}

void DrawningHandlerW4::Initialize(engine::Vector2 position) {
    gameObject()->transform()->SetLocalPosition(engine::Vector3{position.x, position.y, 0.0f});
    _order = 0;
    _width = 1;
}

void DrawningHandlerW4::UpdateScale(float /*scale*/) {}

void DrawningHandlerW4::SetWidth(std::int32_t width, float /*scale*/) {
    _width = width;
}

void DrawningHandlerW4::SetColor(engine::Color color) {
    _color = color;
}

void DrawningHandlerW4::ShowAsTemplate() {
    // The flag must be on before the colour is set again: that call changes no stored value, but
    // lets an override repaint through ShownColor().
    _shownAsTemplate = true;
    SetColor(_color);
}

engine::Color DrawningHandlerW4::TemplateShade(engine::Color color) {
    // Lifts dark channels most: 0 becomes 0.4, 0.5 becomes 0.7 and 1 stays 1. Alpha is left as it
    // was.
    const auto paler = [](float channel) { return 0.6f * channel + 0.4f; };
    return {paler(color.r), paler(color.g), paler(color.b), color.a};
}

void DrawningHandlerW4::SetUnderTiles(bool underTiles) {
    _isUnderTiles = underTiles;
}

void DrawningHandlerW4::SetOrder(std::int32_t order) {
    _order = order;
}

}  // namespace zefo
