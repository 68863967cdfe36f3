/*
 * Keeps a stamp's sprite number until the queue reaches this instruction and runs it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "world4/display/InstructionW4.h"

namespace zefo {

class InstructionQueueW4;

// Chooses the stamp shape and presses it.
class InstructionSetStamp final : public InstructionW4 {
public:
    InstructionSetStamp(InstructionQueueW4& manager, std::int32_t spriteRefNumber)
        : InstructionW4(false, true), _manager(manager), _spriteRefNumber(spriteRefNumber) {}

    void Execute() override;
    std::string ToString() const override;
    std::int32_t SpriteRefNumber() const { return _spriteRefNumber; }

private:
    // A plain reference, so the queue must outlive this instruction, as it does for those it owns
    // in _instructions.
    InstructionQueueW4& _manager;
    std::int32_t _spriteRefNumber;
};

}  // namespace zefo
