/*
 * Fades the sprite by reading its current colour, replacing only the alpha and passing the result
 * to AddColor.
 */
#include "scene_common/TileSpritetHandler.h"

namespace zefo {

void TileSpritetHandler::HideInAdmin() {
    SetAlpha(0.0f);
}

void TileSpritetHandler::ShowInAdmin() {
    SetAlpha(1.0f);
}

void TileSpritetHandler::SetAlpha(float alpha) {
    engine::Color color = GetColor();
    color.a = alpha;
    AddColor(color);
}

}  // namespace zefo
