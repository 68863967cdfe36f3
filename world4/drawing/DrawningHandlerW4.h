#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "framework/GameObjectHandler.h"

namespace zefo {

// The base of everything drawn on the paper (lines and stamps): layer, order, pen width step
// and colour. Here the setters only store; subclasses give them their visual effect.
//
// Record keys: "under-tiles", "sorting-order", "width", "color" (all required).
class DrawningHandlerW4 : public GameObjectHandler {
public:
    static constexpr const char* UnderTilesLayer = "UnderTiles";
    static constexpr const char* AboveTilesLayer = "Carpet";

    using GameObjectHandler::Initialize;
    // The envelope, then under-tiles, order, width (scale 1) and colour through the setters.
    void Initialize(const ConfigDict& configurationDict) override;
    ConfigDict SaveStatus() override;

    // Local position (z 0), order 0, width 1; fields only, no renderer is touched.
    virtual void Initialize(engine::Vector2 position);
    virtual void UpdateScale(float scale);
    virtual void SetWidth(std::int32_t width, float scale);
    virtual void SetColor(engine::Color color);
    virtual void SetUnderTiles(bool underTiles);
    virtual void SetOrder(std::int32_t order);
    // From now on the drawing shows as a template to copy: in a paler shade of its colours, so
    // the child's drawing stands out as it covers it. Color() stays the colour to copy.
    virtual void ShowAsTemplate();

    // The shade a template is shown in: 60 % of the colour, 40 % white.
    static engine::Color TemplateShade(engine::Color color);

    bool IsUnderTiles() const { return _isUnderTiles; }
    std::int32_t Width() const { return _width; }
    std::int32_t Order() const { return _order; }
    engine::Color Color() const { return _color; }
    bool IsShownAsTemplate() const { return _shownAsTemplate; }

protected:
    // The colour as shown: the template shade for a template.
    engine::Color ShownColor(engine::Color color) const {
        return _shownAsTemplate ? TemplateShade(color) : color;
    }
    std::string SortingLayerName() const {
        return _isUnderTiles ? UnderTilesLayer : AboveTilesLayer;
    }

    bool _isUnderTiles = false;
    std::int32_t _order = 0;
    std::int32_t _width = 1;
    engine::Color _color = engine::Color::White();
    bool _shownAsTemplate = false;
};

}  // namespace zefo
