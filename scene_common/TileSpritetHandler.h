#pragma once

#include "framework/SpriteHandler.h"

namespace zefo {

// The sprite of a grid tile. The editor fades it out and in through the tint's alpha alone,
// so a grid colour chosen earlier survives.
class TileSpritetHandler : public SpriteHandler {
public:
    void HideInAdmin();
    void ShowInAdmin();

private:
    void SetAlpha(float alpha);
};

}  // namespace zefo
