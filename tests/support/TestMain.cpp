#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // No display or sound device in tests; an explicit setting still wins.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // What the game keeps for the user (progress, pictures, settings, the sprite cache) goes to a
    // folder of this run, never into the home of whoever runs the tests.
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("zefo-test-home-" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_PICTURES_DIR", (home / "pictures").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
