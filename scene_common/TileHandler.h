#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "framework/GameException.h"
#include "framework/GameObjectHandler.h"
#include "framework/StringFormat.h"
#include "scene_common/TileSpritetHandler.h"

namespace zefo {

class CoulisseHandler;

// One place of the grid. Record keys beyond the node envelope: "grid-position" ({"row",
// "column"}) and "is-visible". The tile's sprite is the template field "tileSprite".
class TileHandler : public GameObjectHandler {
public:
    // Fails without the tile sprite: every tile template must carry one.
    void CheckAndAddComponents() override;

    // Places the tile under parent at the 2D local position and names it after its place.
    virtual void Initialize(GameObjectHandler* parent, engine::Vector2 position, int row,
                            int column);
    // The envelope, then "grid-position" and "is-visible", then z = y.
    void Initialize(const ConfigDict& configurationDict) override;
    // The envelope without "local-scale", plus "grid-position". Visibility is not written.
    ConfigDict SaveStatus() override;

    // Hidden tiles take no touches: the sprite's collider goes off with the sprite.
    void HideTile();
    void ShowTile();

    int Row() const { return _row; }
    void SetRow(int row) { _row = row; }
    int Column() const { return _column; }
    void SetColumn(int column) { _column = column; }
    bool IsVisible() const { return _isVisible; }
    bool HasCoulisse() const;
    TileSpritetHandler* TileSprite() const { return _tileSprite.Get(); }

    // The first T among the descendants, or null.
    template <class T>
    T* GetCoulisse() const {
        for (T* coulisse : gameObject()->GetComponentsInChildren<T>(true)) {
            if (coulisse->gameObject() != gameObject()) {
                return coulisse;
            }
        }
        return nullptr;
    }

    // The front-most T among the descendants (smallest world z; the first found on a tie).
    template <class T>
    T* GetTopCoulisse() const {
        T* top = nullptr;
        for (T* coulisse : gameObject()->GetComponentsInChildren<T>(true)) {
            if (coulisse->gameObject() == gameObject()) {
                continue;
            }
            if (top == nullptr || coulisse->Position().z < top->Position().z) {
                top = coulisse;
            }
        }
        if (top == nullptr) {
            throw GameException(
                FormatMessage("Any coulisse on tile ({0}) isn't exist.", {gameObject()->name()}));
        }
        return top;
    }

    void Bind(engine::FieldBinder& binder) override;

protected:
    // World z = world y: lower tiles are nearer the viewer.
    void ApplyDepthRule();

    engine::ObjectRef<TileSpritetHandler> _tileSprite;
    bool _isVisible = true;

private:
    int _row = 0;
    int _column = 0;
};

}  // namespace zefo
