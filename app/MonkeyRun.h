#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace zefo {

class GameRuntime;

// The random-input checker: plays the steps of a restless child into the play scene (taps on
// whatever the scene offers, drags of the robot, waits of random length, often none) and checks
// the game's rules after each. The choices follow --seed, so a run repeats; the steps played
// are kept as a script that replays them.
class MonkeyRun final {
public:
    // 0 after all steps, with the count of each kind of input on out; 1 at the first broken
    // rule, with the seed, the step and the rule on errors and the replay script written.
    static int Run(GameRuntime& game, const CommandLineOptions& options, std::ostream& out,
                   std::ostream& errors);
};

}  // namespace zefo
