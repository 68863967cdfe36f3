#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

std::filesystem::path& Home() {
    static std::filesystem::path home;
    return home;
}

void RemoveHome() {
    std::error_code ignored;
    std::filesystem::remove_all(Home(), ignored);
}

}  // namespace

int main(int argc, char** argv) {
    // No display or sound device in tests; an explicit setting still wins.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // What the game keeps for the user (progress, pictures, settings, the sprite cache) goes to a
    // folder of this run, never into the home of whoever runs the tests.
    Home() =
        std::filesystem::temp_directory_path() / ("zefo-test-home-" + std::to_string(getpid()));
    const std::filesystem::path& home = Home();
    // Removed after the singletons made later are gone: pictures still being read ahead when the
    // tests end write to the sprite cache until then.
    std::atexit(RemoveHome);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_PICTURES_DIR", (home / "pictures").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
