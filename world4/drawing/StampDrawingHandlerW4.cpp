/*
 * Shows one picture from a bound list as a drawing and keeps its sprite in step with the drawing's
 * state. The colour, order, layer and width setters run the base class first, then update the
 * sprite node or the object's scale. Both Initialize overloads pick the picture through SetStamp,
 * one with the number from a saved record, the other with the caller's. The sprite handler must be
 * bound before these calls, because GetSpriteHandler throws without it.
 */
#include "world4/drawing/StampDrawingHandlerW4.h"

#include "engine/core/FieldBinder.h"
#include "framework/GameException.h"
#include "framework/IDictionaryExtension.h"
#include "world4/drawing/DrawingSizeTables.h"

namespace zefo {

namespace ide = IDictionaryExtension;

void StampDrawingHandlerW4::Start() {
    DrawningHandlerW4::Start();
    gameObject()->SetName("Stamp");
}

void StampDrawingHandlerW4::Bind(engine::FieldBinder& binder) {
    DrawningHandlerW4::Bind(binder);
    binder.Field("spriteHandler", _spriteHandler);
    binder.Field("stampSprites", _stampSprites);
}

SpriteHandler& StampDrawingHandlerW4::GetSpriteHandler() const {
    SpriteHandler* handler = _spriteHandler.Get();
    if (handler == nullptr) {
        throw GameException("stamp drawing has no sprite handler");
    }
    return *handler;
}

void StampDrawingHandlerW4::Initialize(const ConfigDict& configurationDict) {
    DrawningHandlerW4::Initialize(configurationDict);
    // A record without this key shows stamp 1, the first picture.
    SetStamp(ide::GetOrDefault<std::int32_t>(configurationDict, "stamp-reference", 1));
}

ConfigDict StampDrawingHandlerW4::SaveStatus() {
    ConfigDict record = DrawningHandlerW4::SaveStatus();
    record["stamp-reference"] = _stampReference;
    return record;
}

void StampDrawingHandlerW4::Initialize(engine::Vector2 position, std::int32_t stampReference) {
    DrawningHandlerW4::Initialize(position);
    SetStamp(stampReference);
    SetWidth(1, 1.0f);
}

void StampDrawingHandlerW4::SetStamp(std::int32_t spriteIndex) {
    // Kept even when no picture matches, so SaveStatus writes the same number back. With three
    // pictures, 3 shows element 2, while 0 and 4 clear the sprite.
    _stampReference = spriteIndex;
    SpriteHandler& sprite = GetSpriteHandler();
    if (spriteIndex < 1 || static_cast<std::size_t>(spriteIndex) > _stampSprites.size()) {
        sprite.SetSprite(engine::SpritePtr{}, false);
        return;
    }
    const engine::SpriteRef& picture = _stampSprites[static_cast<std::size_t>(spriteIndex - 1)];
    sprite.SetSprite(picture.texture + "/" + picture.name, true);
}

void StampDrawingHandlerW4::SetColor(engine::Color color) {
    DrawningHandlerW4::SetColor(color);
    GetSpriteHandler().AddColor(ShownColor(color));
}

void StampDrawingHandlerW4::SetOrder(std::int32_t order) {
    DrawningHandlerW4::SetOrder(order);
    GetSpriteHandler().SetSortingOrder(order);
}

void StampDrawingHandlerW4::SetUnderTiles(bool underTiles) {
    DrawningHandlerW4::SetUnderTiles(underTiles);
    GetSpriteHandler().SetSortingLayer(SortingLayerName());
}

void StampDrawingHandlerW4::SetWidth(std::int32_t width, float /*scale*/) {
    const float size =
        DrawingSizeTables::GetRealStampWidth(width) * DrawingSizeTables::STAMP_SCALE_FACTOR;
    // SetScale comes after the base call, so the stamp size is the scale that remains.
    DrawningHandlerW4::SetWidth(width, 1.0f);
    SetScale(size);
}

}  // namespace zefo
