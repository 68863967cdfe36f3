/*
 * Runs whole scenes through the two frontends and judges them by what comes out: pixels, frame
 * counts and elapsed time. Each test hands its Runtime to the frontend by reference, so the
 * runtime is declared first and destroyed last. The headless tests step the runtime themselves and
 * read the picture back, while the window tests let Run drive the frames and feed it through SDL's
 * event queue. That queue and QuitRequest belong to the whole process, so what one test leaves
 * there could reach the next.
 */
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/platform/HeadlessFrontend.h"
#include "engine/platform/QuitRequest.h"
#include "engine/platform/WindowFrontend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

// The check scene: a 2x2 sprite at (-4, 2), left half red, right half blue, on white.
void ExpectCheckScene(const Bitmap& shot, const std::string& where) {
    SCOPED_TRACE(where);
    // The camera shows 10.8 units from top to bottom, twice the orthographic size of 5.4, whatever
    // the width. At 640 x 400 that is 37.04 pixels a unit, so the sprite's centre falls on (171,
    // 125): 320 - 148.1 across and, because rows count downwards, 200 - 74.1.
    const float ppu = static_cast<float>(shot.Height()) / 10.8f;
    const int cx = static_cast<int>(static_cast<float>(shot.Width()) / 2.0f - 4.0f * ppu);
    const int cy = static_cast<int>(static_cast<float>(shot.Height()) / 2.0f - 2.0f * ppu);
    // Half a unit to either side is the middle of a half that is one unit wide (18 pixels off at
    // 400 rows), far enough from the seam and the edges for the truncation above not to matter.
    EXPECT_PIXEL(shot, cx - static_cast<int>(0.5f * ppu), cy, RED, 0);
    EXPECT_PIXEL(shot, cx + static_cast<int>(0.5f * ppu), cy, BLUE, 0);
    EXPECT_PIXEL(shot, 3, shot.Height() - 3, WHITE, 0);
}

TEST(HeadlessFrontendTest, DrawsTheSceneCameraAndWritesScreenshots) {
    Runtime runtime(test::RenderSettings());
    RegisterRenderComponents(runtime.registry());
    runtime.LoadSceneNow("RenderCheck");
    HeadlessFrontend frontend(runtime, 640, 400);
    runtime.RunFrames(2);
    ExpectCheckScene(frontend.ReadPixels(), "read back");

    testing::TemporaryFolder folder;
    std::string error;
    ASSERT_TRUE(frontend.SaveScreenshot(folder.Path() / "shot.png", error)) << error;
    const Bitmap png = Bitmap::Load(folder.Path() / "shot.png", error);
    ASSERT_EQ(png.Width(), 640);
    ExpectCheckScene(png, "png");
    // JPEG is lossy, so only the height is compared and not the exact colours.
    ASSERT_TRUE(frontend.SaveScreenshot(folder.Path() / "shot.jpg", error)) << error;
    EXPECT_EQ(Bitmap::Load(folder.Path() / "shot.jpg", error).Height(), 400);
    EXPECT_FALSE(frontend.SaveScreenshot(folder.Path() / "no/such/folder/x.png", error));

    // Drawn every frame as a stage: a change shows without asking.
    frontend.RenderEveryFrame(true);
    Camera::main()->SetBackgroundColor({0, 0, 0, 1});
    runtime.Step();
    // The same bottom left corner that ExpectCheckScene found white, now read from the target
    // without going through the frontend's ReadPixels.
    EXPECT_PIXEL(frontend.Target().ReadPixels(), 3, 397, (Color32{0, 0, 0, 255}), 0);
}

TEST(HeadlessFrontendTest, ACameraArrivingLaterStillLearnsThePictureSize) {
    Runtime runtime(test::RenderSettings());
    RegisterRenderComponents(runtime.registry());
    // Built before the scene is loaded, so there is no camera yet that could be told the size.
    HeadlessFrontend frontend(runtime, 640, 400);
    runtime.LoadSceneNow("RenderCheck");
    runtime.Step();
    // Not drawn, yet screen points already refer to the 640 x 400 picture.
    EXPECT_EQ(Camera::main()->pixelWidth(), 640);
    EXPECT_EQ(Camera::main()->pixelHeight(), 400);
}

TEST(HeadlessFrontendTest, WithoutACameraThePictureIsBlack) {
    Runtime runtime(test::RenderSettings());
    HeadlessFrontend frontend(runtime, 64, 40);
    runtime.Step();
    EXPECT_PIXEL(frontend.ReadPixels(), 10, 10, (Color32{0, 0, 0, 255}), 0);
}

// A window of that size without vsync, over the check scene.
std::unique_ptr<WindowFrontend> OpenWindow(Runtime& runtime, int width, int height,
                                           std::string& error) {
    WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    return WindowFrontend::Open(runtime, settings, error);
}

TEST(WindowFrontendTest, ShowsTheSceneFollowsTheWindowAndStopsOnQuit) {
    Runtime runtime(test::RenderSettings());
    RegisterRenderComponents(runtime.registry());
    runtime.LoadSceneNow("RenderCheck");
    std::string error;
    auto window = OpenWindow(runtime, 480, 300, error);
    ASSERT_NE(window, nullptr) << error;
    // Starts at 0 x 0, so the width check below fails if the overlay never ran.
    Bitmap seen(0, 0);
    window->AddOverlay([&](SDL_Renderer*) { seen = window->Backend().ReadPixels(); });
    int keys = 0;
    window->AddEventListener(
        [&](const SDL_Event& event) { keys += event.type == SDL_KEYDOWN ? 1 : 0; });

    EXPECT_EQ(window->Run(3), 3);
    ASSERT_EQ(seen.Width(), window->PixelWidth());
    ExpectCheckScene(seen, "window");
    // The aspect follows the window; the orthographic size stays.
    EXPECT_FLOAT_EQ(Camera::main()->aspect(), 480.0f / 300.0f);
    EXPECT_FLOAT_EQ(Camera::main()->orthographicSize(), 5.4f);

    SDL_SetWindowSize(window->Window(), 400, 400);
    window->Run(1);
    // Compared with the size the window reports and not with 1.0, since the desktop may not grant
    // 400 x 400.
    EXPECT_FLOAT_EQ(Camera::main()->aspect(), static_cast<float>(window->PixelWidth()) /
                                                  static_cast<float>(window->PixelHeight()));
    ExpectCheckScene(seen, "resized");

    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&f11);
    window->PumpEvents();
    EXPECT_EQ(keys, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit is found before a frame is counted, so none of the 100 runs, and the next
    // PumpEvents still says stop although the event is used up.
    EXPECT_EQ(window->Run(100), 0);
    EXPECT_FALSE(window->PumpEvents());
}

// Frames that would look like the one on screen are left out, and the loop still keeps the
// pace of the display instead of spinning.
TEST(WindowFrontendTest, DrawsOnlyWhatChangedAndPacesTheIdleLoop) {
    Runtime runtime(test::RenderSettings());
    RegisterRenderComponents(runtime.registry());
    runtime.LoadSceneNow("RenderCheck");
    std::string error;
    auto window = OpenWindow(runtime, 320, 200, error);
    ASSERT_NE(window, nullptr) << error;
    int shown = 0;
    window->AddPresentListener([&shown] { ++shown; });
    int prepared = 0;
    int overlaid = 0;
    window->AddOverlay([&prepared] { ++prepared; }, [&overlaid](SDL_Renderer*) { ++overlaid; });

    window->Run(5);  // the first frame, and whatever the window's opening events ask for
    ASSERT_GE(window->framesDrawn(), 1u);
    const auto drawn = window->framesDrawn();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(window->Run(10), 10);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(window->framesDrawn(), drawn) << "nothing changed, nothing drawn";
    EXPECT_GE(window->framesSkipped(), 10u);
    // Ten frames have nine full periods between them, and 0.01 s is allowed for timer error. At 60
    // Hz this asks for at least 0.14 s.
    EXPECT_GE(seconds, 9.0 * window->framePeriod() - 0.01) << "idle frames are paced";
    EXPECT_EQ(prepared, 15) << "the overlay's own work runs every frame";

    const struct {
        const char* what;
        std::function<void()> cause;
    } changes[] = {
        {"a scene change",
         [] {
             Camera::main()->SetBackgroundColor({0, 0, 0, 1});
         }},
        {"an event",
         [] {
             SDL_Event event{};
             event.type = SDL_USEREVENT;
             SDL_PushEvent(&event);
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const auto before = window->framesDrawn();
        c.cause();
        window->Run(3);
        EXPECT_EQ(window->framesDrawn(), before + 1) << "drawn once, then left alone";
    }
    // Both counters were attached before the first Run, so they cover every frame drawn, including
    // the opening ones.
    EXPECT_EQ(static_cast<std::uint64_t>(shown), window->framesDrawn());
    EXPECT_EQ(static_cast<std::uint64_t>(overlaid), window->framesDrawn());
}

// The game's quit ends the run between frames; closing the window asks the scene's guard first.
TEST(WindowFrontendTest, TheGamesQuitEndsTheRunAndAGuardCanHoldAClose) {
    Runtime runtime(test::RenderSettings());
    RegisterRenderComponents(runtime.registry());
    runtime.LoadSceneNow("RenderCheck");
    std::string error;
    auto window = OpenWindow(runtime, 320, 200, error);
    ASSERT_NE(window, nullptr) << error;
    QuitRequest::Clear();

    int asked = 0;
    // Refuses the first time and agrees from the second on: asked becomes 1, then 2.
    QuitRequest::SetCloseGuard([&asked] { return ++asked > 1; });
    const auto close = [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    close();
    EXPECT_TRUE(window->PumpEvents()) << "the guard held the first close";
    close();
    EXPECT_FALSE(window->PumpEvents());
    EXPECT_EQ(asked, 2);
    // The guard refers to the local asked, so it must be gone before the test returns.
    QuitRequest::SetCloseGuard({});

    // The first window has accepted its close and would run no more frames, so the game's own quit
    // needs a fresh one.
    auto again = OpenWindow(runtime, 320, 200, error);
    window.reset();
    ASSERT_NE(again, nullptr) << error;
    QuitRequest::Request();
    EXPECT_EQ(again->Run(100), 0);
    // Left set, the request would end the runs of tests that follow in the same process.
    QuitRequest::Clear();
}

}  // namespace
}  // namespace engine
