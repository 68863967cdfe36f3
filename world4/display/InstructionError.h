#pragma once

#include <cstdint>
#include <string>

#include "world4/display/InstructionW4.h"

namespace zefo {

// Reports a command that could not be carried out ("Error-feedback", "IncorrectNextCommand").
class InstructionError final : public InstructionW4 {
public:
    InstructionError() : InstructionW4(false, true) {}

    void Execute() override;
    std::string ToString() const override;
};

}  // namespace zefo
