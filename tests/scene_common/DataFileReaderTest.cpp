/*
 * Checks how start-up JSON is turned into data: ParseObject must refuse text that is too deep, too
 * large or not an object, and KeepTexts must then strip entries that aren't strings. Refusals
 * arrive as a GameException whose message is compared, while stripped entries only leave an error
 * in the log, read through a LogCapture.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/GameException.h"
#include "scene_common/DataFileReader.h"

namespace zefo {
namespace {

// Gives depth lists inside one another, closed in balance, so that depth is the only thing wrong
// with the text.
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Each start-up file is read within its own limits, naming the file, the limit and the value.
TEST(DataFileReaderTest, StartUpFilesAreReadWithinTheirLimits) {
    struct Case {
        const char* name;
        std::string text;
        engine::JsonLimits limits;
        const char* message;
    };
    // The object itself is level 1, so the first text has 50,001 levels, yet the message says 17:
    // counting ends at the first level past the limit. The second has 11 bytes before the 70,000
    // and 2 after, hence 70013.
    const Case cases[] = {
        {"a structure nested 50,000 deep", "{\"world4\": " + Nested(50000) + "}",
         engine::JsonLimits::Structure(),
         "JSON file (FilesStructure/Structure.json) is nested too deep: the limit is 16 levels, "
         "found 17."},
        {"languages of 70 KB", "{\"en-gb\": \"" + std::string(70000, 'x') + "\"}",
         engine::JsonLimits::Languages(), "is too large: the limit is 65536 bytes, found 70013."},
        {"a list", "[\"en-gb\"]", engine::JsonLimits::Languages(),
         "File (FilesStructure/Structure.json) doesn't hold a JSON object."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DataFileReader::ParseObject(c.text, "FilesStructure/Structure.json", c.limits);
            // Unlike FAIL, this doesn't leave the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const GameException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(DataFileReaderTest, ValuesOfATextFileThatAreNotTextsAreLeftOutNamingTheKey) {
    ConfigDict texts = DataFileReader::ParseObject(
        R"({"world_email-to": "To", "world_email-from": 5, "(task-code)world4_A_01": ["x"],
            "world_email-subject": null})",
        "Localization/text_en-gb.json", engine::JsonLimits::Texts());
    // Capturing starts after the parsing, so the counts below cover KeepTexts alone.
    engine::LogCapture captured;
    DataFileReader::KeepTexts(texts, "Localization/text_en-gb.json");
    EXPECT_EQ(texts, ConfigDict({{"world_email-to", "To"}}));
    EXPECT_EQ(captured.Count(engine::LogLevel::Error,
                             "Text (world_email-from) in file (Localization/text_en-gb.json) is "
                             "left out: expected a text, found (5)."),
              1u);
    // The number, the list and the null each give one error.
    EXPECT_EQ(captured.Count(engine::LogLevel::Error, "is left out"), 3u);
}

}  // namespace
}  // namespace zefo
