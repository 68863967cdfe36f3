#pragma once

#include <cstdint>
#include <string>

#include "world4/display/InstructionW4.h"

namespace zefo {

class InstructionQueueW4;

// Sticks a pin: opens or closes an oblique line.
class InstructionSticker final : public InstructionW4 {
public:
    explicit InstructionSticker(InstructionQueueW4& manager)
        : InstructionW4(false, true), _manager(manager) {}

    void Execute() override;
    std::string ToString() const override;

private:
    InstructionQueueW4& _manager;
};

}  // namespace zefo
