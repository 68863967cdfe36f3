// The data files read at start-up: the first byte picks Structure.json, languages.json or a
// text file, the rest is the file. Each is parsed within its limits and checked as the
// managers check it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/GameException.h"
#include "scene_common/DataFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The checks log what they leave out; a fuzzing run would only print.
    static const bool muted = [] {
        engine::Log::SetStandardErrorEnabled(false);
        return true;
    }();
    (void)muted;
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    namespace dfr = zefo::DataFileReader;
    try {
        switch (data[0] % 3) {
            case 0: {
                const zefo::ConfigDict structure = dfr::ParseObject(
                    text, "FilesStructure/Structure.json", engine::JsonLimits::Structure());
                (void)zefo::ToJsonExcerpt(structure);
                break;
            }
            case 1: {
                zefo::ConfigDict languages = dfr::ParseObject(text, "Localization/languages.json",
                                                              engine::JsonLimits::Languages());
                dfr::KeepValidLanguages(languages, "Localization/languages.json");
                break;
            }
            default: {
                zefo::ConfigDict texts = dfr::ParseObject(text, "Localization/text_en-gb.json",
                                                          engine::JsonLimits::Texts());
                dfr::KeepTexts(texts, "Localization/text_en-gb.json");
                for (const auto& entry : texts.items()) {
                    if (!entry.value().is_string()) {
                        std::terminate();
                    }
                }
                break;
            }
        }
    } catch (const zefo::GameException&) {
    }
    return 0;
}
