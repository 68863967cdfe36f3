// Time from a tap on a window left alone to the first frame that shows what the tap did.
//
// Usage: window_tap_latency X Y [game options]. Runs the game in a window, leaves it untouched
// for IDLE_SECONDS, then presses at window point (X, Y) from another thread, as a person's
// tap arrives while the game sleeps. Every frame drawn is read back before it is shown; the
// first one that differs from the last frame drawn before the tap ends the run once it has
// been presented. Prints "BENCH frame_latency_tap <milliseconds> ms" (tap to that frame
// presented), the same in frames of 60 Hz, and how many frames were drawn up to the one
// showing the tap (1: the first frame after it).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "app/CommandLine.h"
#include "app/WindowRun.h"
#include "engine/platform/QuitRequest.h"
#include "engine/platform/WindowFrontend.h"

namespace {

constexpr double IDLE_SECONDS = 5.0;
// A tap that shows nothing within this time is reported as a failure.
constexpr double GIVE_UP_SECONDS = 5.0;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void PushMouse(Uint32 type, int x, int y, Uint32 window) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = window;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.windowID = window;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: window_tap_latency X Y [game options]\n";
        return 2;
    }
    const int x = std::stoi(argv[1]);
    const int y = std::stoi(argv[2]);
    const std::vector<std::string> arguments(argv + 3, argv + argc);
    const zefo::CommandLineResult parsed = zefo::ParseCommandLine(arguments);
    if (!parsed.options) {
        std::cerr << parsed.error << '\n';
        return 2;
    }

    std::atomic<bool> armed{false};
    std::atomic<bool> finished{false};
    std::atomic<double> tappedAt{0.0};
    double shownAt = 0.0;
    bool effectDrawn = false;
    int framesSinceTap = 0;  // drawn frames from the tap to the one showing it, that one too
    std::vector<std::uint8_t> before;
    std::vector<std::uint8_t> frame;
    std::thread tapper;
    const int code = zefo::RunWindow(*parsed.options, std::cerr, [&](engine::WindowFrontend& w) {
        w.AddOverlay([&](SDL_Renderer* renderer) {
            int width = 0;
            int height = 0;
            SDL_GetRendererOutputSize(renderer, &width, &height);
            frame.resize(static_cast<std::size_t>(width) * height * 4);
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.data(),
                                 width * 4);
            if (!armed) {
                before = frame;
                return;
            }
            if (shownAt == 0.0) {
                ++framesSinceTap;
            }
            if (shownAt == 0.0 && frame != before) {
                effectDrawn = true;
            } else if (shownAt == 0.0 && Now() - tappedAt > GIVE_UP_SECONDS) {
                engine::QuitRequest::Request();
            }
        });
        w.AddPresentListener([&] {
            if (effectDrawn && shownAt == 0.0) {
                shownAt = Now();
                engine::QuitRequest::Request();
            }
        });
        const Uint32 window = SDL_GetWindowID(w.Window());
        tapper = std::thread([&armed, &finished, &tappedAt, window, x, y] {
            std::this_thread::sleep_for(std::chrono::duration<double>(IDLE_SECONDS));
            PushMouse(SDL_MOUSEMOTION, x, y, window);
            tappedAt = Now();
            armed = true;
            PushMouse(SDL_MOUSEBUTTONDOWN, x, y, window);
            std::this_thread::sleep_for(std::chrono::milliseconds(80));
            PushMouse(SDL_MOUSEBUTTONUP, x, y, window);
            // A game that does not draw the tap (or does not wake for it) is closed.
            const double giveUp = Now() + GIVE_UP_SECONDS + 1.0;
            while (!finished && Now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (!finished) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
        });
    });
    finished = true;
    if (tapper.joinable()) {
        tapper.join();
    }
    if (code != 0) {
        return code;
    }
    if (shownAt == 0.0) {
        std::cerr << "window_tap_latency: no frame showed the tap at " << x << "," << y << '\n';
        return 1;
    }
    const double milliseconds = (shownAt - tappedAt) * 1000.0;
    std::printf("BENCH frame_latency_tap %.3f ms\n", milliseconds);
    std::printf("BENCH frame_latency_tap_frames %.3f x\n", milliseconds * 60.0 / 1000.0);
    std::printf("BENCH frame_latency_tap_drawn_frames %d x\n", framesSinceTap);
    return 0;
}
