// A task file as the game reads it: parsed within the task limits and validated. A fault is a
// crash, a sanitizer report, an exception that escapes, or a refusal message that is not short.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/resources/FileFormatError.h"
#include "engine/resources/JsonFile.h"
#include "world4/task/TaskValidator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zefo::ConfigDict task;
    try {
        task = engine::ParseJson(text, "world4/unitA/01.json", engine::JsonLimits::Task());
    } catch (const engine::FileFormatError&) {
        return 0;
    }
    zefo::TaskValidator validator(nullptr);
    if (const auto refusal = validator.Check(task, "world4/unitA/01.json")) {
        if (refusal->Message().size() > 4096) {
            std::abort();
        }
    }
    return 0;
}
