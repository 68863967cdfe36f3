#pragma once

namespace engine {

// SDL_image and SDL_ttf are started on first use and stopped at process exit.
// Both return false (and log nothing) when the library cannot start.
bool InitImageLibrary();
bool InitFontLibrary();

}  // namespace engine
