/*
 * Sets up a grid tile either from a parent, position and grid place or from a saved record, and
 * writes its place back into such a record. The component check comes first and demands a sprite.
 * Hiding and showing keep a flag and the sprite in step. Loading a record ends with the depth
 * rule, which derives z from the world position.
 */
#include "scene_common/TileHandler.h"

#include "engine/core/Transform.h"
#include "framework/FrameworkException.h"
#include "framework/IDictionaryExtension.h"
#include "scene_common/CoulisseHandler.h"

namespace zefo {

using namespace IDictionaryExtension;

void TileHandler::CheckAndAddComponents() {
    GameObjectHandler::CheckAndAddComponents();
    if (_tileSprite.Get() == nullptr) {
        throw FrameworkException("Variable (_tileSprite) can't be null");
    }
}

void TileHandler::Initialize(GameObjectHandler* parent, engine::Vector2 position, int row,
                             int column) {
    SetParent(parent, true);
    SetLocalPosition({position.x, position.y, 0.0f});
    _row = row;
    _column = column;
    gameObject()->SetName(
        FormatMessage("Tile({0},{1})", {std::to_string(row), std::to_string(column)}));
}

void TileHandler::Initialize(const ConfigDict& configurationDict) {
    GameObjectHandler::Initialize(configurationDict);
    const ConfigDict& gridPosition = GetDictOrNull(configurationDict, "grid-position");
    if (!gridPosition.is_null()) {
        _row = GetOrThrow<int>(gridPosition, "row");
        _column = GetOrThrow<int>(gridPosition, "column");
    }
    // Only an explicit false acts here; an absent key or true leaves the visibility as it was.
    if (const auto visible = GetOrNull<std::optional<bool>>(configurationDict, "is-visible");
        visible && !*visible) {
        HideTile();
    }
    // Comes last because it reads the world y, which has to be settled by then.
    ApplyDepthRule();
}

ConfigDict TileHandler::SaveStatus() {
    ConfigDict status = GameObjectHandler::SaveStatus();
    status.erase("local-scale");
    status["grid-position"] = ConfigDict{{"row", _row}, {"column", _column}};
    return status;
}

void TileHandler::HideTile() {
    _isVisible = false;
    // The flag is set even when the reference is empty, so IsVisible still answers.
    if (TileSpritetHandler* sprite = _tileSprite.Get()) {
        sprite->Hide();
    }
}

void TileHandler::ShowTile() {
    _isVisible = true;
    if (TileSpritetHandler* sprite = _tileSprite.Get()) {
        sprite->Show();
    }
}

// A coulisse on the tile's own object does not count, since GetCoulisse skips it.
bool TileHandler::HasCoulisse() const {
    return GetCoulisse<CoulisseHandler>() != nullptr;
}

void TileHandler::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("tileSprite", _tileSprite);
}

void TileHandler::ApplyDepthRule() {
    const engine::Vector3 position = transform()->position();
    // A tile at y = -2 gets z = -2 and lies in front of one at y = 1.
    transform()->SetPosition({position.x, position.y, position.y});
}

}  // namespace zefo
