/*
 * Starts the image and font libraries once each, keeping the result in a function-local static.
 */
#include "engine/render/SdlLibraries.h"

#include <cstdlib>

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

bool InitImageLibrary() {
    static const bool started = [] {
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        // IMG_Init returns the formats it has ready, so both PNG and JPG must be present.
        const bool ok = (IMG_Init(wanted) & wanted) == wanted;
        std::atexit(IMG_Quit);
        return ok;
    }();
    return started;
}

bool InitFontLibrary() {
    static const bool started = [] {
        const bool ok = TTF_Init() == 0;
        std::atexit(TTF_Quit);
        return ok;
    }();
    return started;
}

}  // namespace engine
