/*
 * Turns a width step into a size by looking up its decimal text in a JSON table: step 3 becomes
 * the key "3" and gives 0.9 for a line or 2.2 for a stamp. Nothing is clamped or interpolated, so
 * step 6 is valid for lines but throws for stamps.
 */
#include "world4/drawing/DrawingSizeTables.h"

#include <string>

#include "framework/FrameworkException.h"
#include "framework/StringFormat.h"

namespace zefo {

namespace {

float Lookup(const ConfigDict& table, std::int32_t step) {
    const std::string key = std::to_string(step);
    const auto found = table.find(key);
    if (found == table.end()) {
        throw FrameworkException(FormatMessage(
            "Value under key ({0}) doesn't exist in dictionary ({1})", {key, ToJsonText(table)}));
    }
    return found->get<float>();
}

}  // namespace

const ConfigDict& DrawingSizeTables::LINE_WIDTH_DICT() {
    // Parsed once, on the first call, so the table is ready even for a caller that runs during
    // static initialization.
    static const ConfigDict table = ConfigDict::parse(
        R"({"1": 0.2, "2": 0.5, "3": 0.9, "4": 1.4, "5": 2.0, "6": 2.0, "7": 2.0})");
    return table;
}

const ConfigDict& DrawingSizeTables::STAMP_WIDTH_DICT() {
    static const ConfigDict table =
        ConfigDict::parse(R"({"1": 0.9, "2": 1.5, "3": 2.2, "4": 3.0, "5": 4.0})");
    return table;
}

float DrawingSizeTables::GetRealLineWidth(std::int32_t lineWidthValue) {
    return Lookup(LINE_WIDTH_DICT(), lineWidthValue);
}

float DrawingSizeTables::GetRealStampWidth(std::int32_t stampWidthValue) {
    return Lookup(STAMP_WIDTH_DICT(), stampWidthValue);
}

}  // namespace zefo
