/*
 * Ties a cell's visibility to its texture reference. A cell created by position gets the dashed
 * texture; one loaded from a record gets the recorded texture or is hidden. Saving mirrors
 * loading, so a hidden cell comes back hidden.
 */
#include "scene_common/VisualTileHandlerW4.h"

#include "framework/IDictionaryExtension.h"
#include "scene_common/PathsW4.h"

namespace zefo {

using namespace IDictionaryExtension;

void VisualTileHandlerW4::Initialize(GameObjectHandler* parent, engine::Vector2 position, int row,
                                     int column) {
    TileHandler::Initialize(parent, position, row, column);
    _tileSprite->SetSprite(PathsW4::Paths::TILE_DASHED, false);
}

void VisualTileHandlerW4::Initialize(const ConfigDict& configurationDict) {
    TileHandler::Initialize(configurationDict);
    if (const auto reference =
            GetOrNull<std::optional<std::string>>(configurationDict, "sprite-reference")) {
        _tileSprite->SetSprite(*reference, false);
        // Overrides an "is-visible" of false that the base call has just applied: here the
        // presence of the texture key decides.
        ShowTile();
    } else {
        HideTile();
    }
}

ConfigDict VisualTileHandlerW4::SaveStatus() {
    ConfigDict status = TileHandler::SaveStatus();
    if (_isVisible) {
        if (const auto& reference = _tileSprite->SpriteReference()) {
            status["sprite-reference"] = *reference;
        }
    }
    return status;
}

void VisualTileHandlerW4::SetGridColor(engine::Color color) {
    _tileSprite->AddColor(color);
}

}  // namespace zefo
