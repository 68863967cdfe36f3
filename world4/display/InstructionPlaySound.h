#pragma once

#include <string>

#include "framework/SoundCue.h"
#include "world4/display/InstructionW4.h"

namespace zefo {

class InstructionQueueW4;

// A sound that goes with the instructions around it (the footsteps of a move). Skippable: speed
// mode and a replay at once pass over it.
class InstructionPlaySound final : public InstructionW4 {
public:
    InstructionPlaySound(InstructionQueueW4& manager, SoundCue cue)
        : InstructionW4(true, true), _manager(manager), _cue(cue) {}

    void Execute() override;
    std::string ToString() const override;

private:
    InstructionQueueW4& _manager;
    SoundCue _cue;
};

}  // namespace zefo
