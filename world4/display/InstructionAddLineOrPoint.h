#pragma once

#include <cstdint>
#include <string>

#include "world4/display/InstructionW4.h"

namespace zefo {

class InstructionQueueW4;

// The start of a forward move: a new line, a new vertex or nothing (see the manager).
class InstructionAddLineOrPoint final : public InstructionW4 {
public:
    explicit InstructionAddLineOrPoint(InstructionQueueW4& manager)
        : InstructionW4(false, true), _manager(manager) {}

    void Execute() override;
    std::string ToString() const override;

private:
    InstructionQueueW4& _manager;
};

}  // namespace zefo
