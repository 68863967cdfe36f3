#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/SpriteRef.h"
#include "framework/SpriteHandler.h"
#include "world4/drawing/DrawningHandlerW4.h"

namespace zefo {

// A picture pressed onto the paper, tinted with the pen colour and sized by the pen width.
//
// Template fields: "spriteHandler" (the stamp's sprite node), "stampSprites" (the pictures;
// stamp k shows element k - 1). Record key (besides the drawing's): "stamp-reference".
class StampDrawingHandlerW4 : public DrawningHandlerW4 {
public:
    void Start() override;
    void Bind(engine::FieldBinder& binder) override;

    using DrawningHandlerW4::Initialize;
    void Initialize(const ConfigDict& configurationDict) override;
    ConfigDict SaveStatus() override;
    // Position, order 0, then the stamp and width 1.
    virtual void Initialize(engine::Vector2 position, std::int32_t stampReference);

    // A number outside the pictures shows none.
    void SetStamp(std::int32_t spriteIndex);
    void SetColor(engine::Color color) override;
    void SetOrder(std::int32_t order) override;
    void SetUnderTiles(bool underTiles) override;
    // The object's scale becomes the stamp size of the step; scale is not used.
    void SetWidth(std::int32_t width, float scale) override;

    std::int32_t StampReference() const { return _stampReference; }
    SpriteHandler& GetSpriteHandler() const;

private:
    engine::ObjectRef<SpriteHandler> _spriteHandler;
    std::vector<engine::SpriteRef> _stampSprites;
    std::int32_t _stampReference = 1;
};

}  // namespace zefo
