#pragma once

#include <cstdint>
#include <string>

#include "world4/display/InstructionW4.h"

namespace zefo {

class RepresentationManagerW4;

// The start of a forward move: a new line, a new vertex or nothing (see the manager).
class InstructionAddLineOrPoint final : public InstructionW4 {
public:
    explicit InstructionAddLineOrPoint(RepresentationManagerW4& manager)
        : InstructionW4(false, true), _manager(manager) {}

    void Execute() override;
    std::string ToString() const override;

private:
    RepresentationManagerW4& _manager;
};

}  // namespace zefo
