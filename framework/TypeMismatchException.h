#pragma once

#include <string>

#include "framework/FrameworkException.h"

namespace zefo {

// A value was found but is not of the kind the reader asked for.
class TypeMismatchException final : public FrameworkException {
public:
    explicit TypeMismatchException(const std::string& message) : FrameworkException(message) {}
};

}  // namespace zefo
