#pragma once

#include <string>
#include <string_view>

#include "framework/FrameworkException.h"
#include "framework/StringFormat.h"

namespace zefo {

// Thrown when a switch meets an enumeration value it does not handle.
class NotProcessedEnumTypeException : public FrameworkException {
public:
    // typeName: the full name of the enumeration type; valueText: the value's text, or
    // "null" when there is no value.
    NotProcessedEnumTypeException(std::string_view typeName, std::string_view valueText)
        : FrameworkException(
              FormatMessage("unknown enum ({0}) value: ({1})", {typeName, valueText})) {}
};

}  // namespace zefo
