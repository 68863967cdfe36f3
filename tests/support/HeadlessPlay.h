#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputModule.h"
#include "framework/SceneMode.h"

namespace zefo::testing {

// The game's engine without a window, for the tests and benchmarks that build play and editor
// scenes: the packaged resources over a data folder, a fixed step of 1/60 s, every component
// the game registers (the app's own registration), and the scene services the test asks for.
class HeadlessPlay final {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    // How the scene services come up before the test builds anything.
    enum class Services {
        None,          // as they are: a scene the test loads brings its own
        Fresh,         // a new handler factory and event manager, no game sorting layers
        SceneHandler,  // the play and editor scenes' handler on a "Services" object
    };

    // Each member has a default of its own, so a designated initialiser may leave any out.
    struct Setup {
        std::filesystem::path data = ShippedData();
        Services services = Services::None;
        // The active scene's sorting layers; empty: those of the services.
        std::vector<std::string> layers = {};
        std::optional<SceneMode> mode = std::nullopt;
        // Input attached to the runtime, as the frontends feed it.
        bool input = false;
    };

    static std::filesystem::path SourceRoot();
    static std::filesystem::path Resources();
    static std::filesystem::path ShippedData();

    explicit HeadlessPlay(const Setup& setup);
    HeadlessPlay(const HeadlessPlay&) = delete;
    HeadlessPlay& operator=(const HeadlessPlay&) = delete;

    engine::Runtime& runtime() { return _runtime; }
    // Only with Setup::input.
    engine::InputModule& inputModule() { return _input.value(); }

private:
    engine::Runtime _runtime;
    std::optional<engine::InputModule> _input;
};

}  // namespace zefo::testing
