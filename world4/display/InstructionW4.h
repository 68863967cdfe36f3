#pragma once

#include <string>

namespace zefo {

// One step of what the display does for a robot command. A skippable instruction is passed over
// in speed mode and when the queue is replayed at once; an instruction that runs with others is
// executed in the same tick as the one before it.
class InstructionW4 {
public:
    InstructionW4(const InstructionW4&) = delete;
    InstructionW4& operator=(const InstructionW4&) = delete;
    virtual ~InstructionW4() = default;

    virtual void Execute() {}

    bool CanSkip() const { return _canSkip; }
    bool CanExecuteWithOthersAtOnce() const { return _executeWithOthersAtOnce; }
    // The text of the instruction in diagnostic logs.
    virtual std::string ToString() const = 0;

protected:
    InstructionW4(bool canSkip, bool executeWithOthersAtOnce)
        : _canSkip(canSkip), _executeWithOthersAtOnce(executeWithOthersAtOnce) {}

private:
    bool _canSkip;
    bool _executeWithOthersAtOnce;
};

}  // namespace zefo
