#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // No display or sound device in tests; an explicit setting still wins.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
