#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "framework/ConfigDict.h"
#include "world4/logic/GameState.h"

namespace zefo {

class FieldHandlerW4Play;

// The rules the play scene must keep whatever a child taps, checked around each step of the
// random-input checker:
//   1. idle, every panel shows exactly its procedure's actions in order (a stack as many as its
//      badge);
//   2. nothing logged an error;
//   3. a tap on the console, when idle, no picker open and not paused, removes exactly the last
//      action of the main program; in Error it removes the failed actions and the game is idle
//      again; while the robot moves or the game is paused it changes nothing;
//   4. idle with an empty queue, replaying the history draws the same picture (not after the
//      paper was cleaned, which the history does not know about, until the next full redraw);
//   5. the robot takes a drag only when idle, no procedure edited and no oblique line open;
//   6. on the console and idle, an enabled fill button means a fill is accepted now; an enabled
//      call button means the call closes no cycle of calls.
// Steps are the script steps by meaning; the field is looked up again for every step, since a
// reload makes a new one.
class PlayInvariants final {
public:
    struct Broken {
        int invariant = 0;
        std::string message;
    };

    // Starts listening to the log.
    PlayInvariants();
    ~PlayInvariants();
    PlayInvariants(const PlayInvariants&) = delete;
    PlayInvariants& operator=(const PlayInvariants&) = delete;

    // Remembers what the step must do (field: the scene's, or null while none is loaded).
    void BeforeStep(FieldHandlerW4Play* field, const ConfigDict& step);
    // The first rule the step broke, if any.
    std::optional<Broken> AfterStep(FieldHandlerW4Play* field, const ConfigDict& step);

    // The single rules, for a field whose task is loaded.
    static std::optional<Broken> PanelsShowThePrograms(const FieldHandlerW4Play& field);
    static std::optional<Broken> ReplayDrawsTheSame(FieldHandlerW4Play& field);
    static std::optional<Broken> DragOnlyWhenAllowed(const FieldHandlerW4Play& field);
    static std::optional<Broken> EnabledButtonsAreAccepted(const FieldHandlerW4Play& field);

private:
    struct ConsoleTap {
        GameState state = GameState::OnIdle;
        bool pickerOpen = false;
        bool paused = false;
        ConfigDict main;
        int failed = 0;
    };

    int _sink = 0;
    std::mutex _mutex;
    std::string _firstError;
    std::optional<ConsoleTap> _consoleTap;
    bool _paperCleaned = false;
    bool _navIgnored = false;
};

}  // namespace zefo
