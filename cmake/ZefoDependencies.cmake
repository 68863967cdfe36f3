# Every library comes from Debian's packages (scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

# Debian ships the SDL_Renderer backend of Dear ImGui only as source.
set(ZEFO_IMGUI_BACKEND_DIR /usr/share/doc/libimgui-dev/examples/backends)
if(NOT TARGET zefo_imgui_sdlrenderer)
  add_library(zefo_imgui_sdlrenderer STATIC ${ZEFO_IMGUI_BACKEND_DIR}/imgui_impl_sdlrenderer.cpp)
  target_include_directories(zefo_imgui_sdlrenderer SYSTEM PUBLIC /usr/include/imgui/backends)
  target_link_libraries(zefo_imgui_sdlrenderer PUBLIC PkgConfig::IMGUI SDL2::SDL2)
endif()

if(ZEFO_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(ZEFO_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
