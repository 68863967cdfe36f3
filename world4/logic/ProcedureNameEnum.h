/*
 * Identifies the procedures of a program and supplies the text for each value, which
 * ProcedurePlannedCommand takes as its default name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world4/logic/EnumNames.h"

namespace zefo {

// The main program and the three sub-procedures.
enum class ProcedureNameEnum : std::int32_t {
    Main = 0,
    Proc1 = 1,
    Proc2 = 2,
    Proc3 = 3,
};

template <>
struct EnumNames<ProcedureNameEnum> {
    static constexpr std::string_view TYPE_NAME = "zefo::ProcedureNameEnum";
    // In value order: Proc2 is 2 and its text is at index 2.
    static constexpr std::array<std::string_view, 4> NAMES = {"Main", "Proc1", "Proc2", "Proc3"};
};

static_assert(EnumNameIs(ProcedureNameEnum::Proc3, "Proc3"));

}  // namespace zefo
