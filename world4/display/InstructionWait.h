#pragma once

#include <cstdint>
#include <string>

#include "world4/display/InstructionW4.h"

namespace zefo {

// Does nothing: one tick passes.
class InstructionWait final : public InstructionW4 {
public:
    explicit InstructionWait(bool canSkip = true) : InstructionW4(canSkip, false) {}

    void Execute() override;
    std::string ToString() const override;
};

}  // namespace zefo
