#pragma once

#include <cstdint>

#include "framework/ConfigDict.h"

namespace zefo {

// The pen width steps and what they mean on the paper: the real line width (world units before
// the playground scale) and the stamp size. The editor's drawing manager reads the same tables.
class DrawingSizeTables final {
public:
    DrawingSizeTables() = delete;

    // Steps 1 to 7; 5 and above are all as wide as 5.
    static const ConfigDict& LINE_WIDTH_DICT();
    // Steps 1 to 5; the stamp's scale is the value times STAMP_SCALE_FACTOR.
    static const ConfigDict& STAMP_WIDTH_DICT();
    static constexpr float STAMP_SCALE_FACTOR = 0.25f;

    // A step missing from its table fails with FrameworkException
    // "Value under key ({0}) doesn't exist in dictionary ({1})" ({1} the table as JSON).
    static float GetRealLineWidth(std::int32_t lineWidthValue);
    static float GetRealStampWidth(std::int32_t stampWidthValue);
};

}  // namespace zefo
