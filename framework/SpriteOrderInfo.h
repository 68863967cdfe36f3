#pragma once

namespace zefo {

// Where a hit object's picture sits in the draw order: its sorting layer's index in the
// scene's list and its order within the layer.
struct SpriteOrderInfo {
    int sortingOrder = 0;
    int sortingLayerOrder = 0;

    bool operator==(const SpriteOrderInfo&) const = default;
};

}  // namespace zefo
