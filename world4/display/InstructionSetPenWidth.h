#pragma once

#include <cstdint>
#include <string>

#include "world4/display/InstructionW4.h"

namespace zefo {

class InstructionQueueW4;

// Changes the pen width; the next forward move starts a new line.
class InstructionSetPenWidth final : public InstructionW4 {
public:
    InstructionSetPenWidth(InstructionQueueW4& manager, std::int32_t width)
        : InstructionW4(false, true), _manager(manager), _width(width) {}

    void Execute() override;
    std::string ToString() const override;
    std::int32_t Width() const { return _width; }

private:
    InstructionQueueW4& _manager;
    std::int32_t _width;
};

}  // namespace zefo
