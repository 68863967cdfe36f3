#include <string>

#include <gtest/gtest.h>

#include "engine/resources/FileError.h"
#include "engine/resources/FileFormatError.h"
#include "engine/resources/JsonFile.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using engine::testing::TemporaryFolder;

TEST(JsonFileTest, ReadKeepsKeyOrderAndNumberKinds) {
    TemporaryFolder folder;
    folder.Put("Localization/languages.json",
               "\xEF\xBB\xBF{\"sk-sk\": \"Slovenčina\", \"en-gb\": \"English\", \"n\": 3, "
               "\"r\": 3.0}");
    const FileRoot root(folder.Path());
    const nlohmann::ordered_json languages = ReadJsonFile(root, "Localization/languages.json");
    ASSERT_TRUE(languages.is_object());
    EXPECT_EQ(languages.begin().key(), "sk-sk");
    EXPECT_EQ(languages["sk-sk"], "Slovenčina");
    EXPECT_TRUE(languages["n"].is_number_integer());
    EXPECT_TRUE(languages["r"].is_number_float());
}

TEST(JsonFileTest, BrokenJsonNamesTheFileAndThePlace) {
    TemporaryFolder folder;
    folder.Put("world4/unitA/01.json", "{\n  \"scalable-area\": {\n    \"name\": ,\n  }\n}\n");
    folder.Put("world4/unitA/02.json", "");
    folder.Put("world4/unitA/03.json", "{\"x\": 1e999}");
    const FileRoot root(folder.Path());
    struct Case {
        const char* path;
        const char* place;
    };
    for (const Case& c : {Case{"world4/unitA/01.json", "line 3, column 13"},
                          Case{"world4/unitA/02.json", "line 1, column 1"},
                          Case{"world4/unitA/03.json", "overflow"}}) {
        SCOPED_TRACE(c.path);
        try {
            (void)ReadJsonFile(root, c.path);
            ADD_FAILURE() << "no FileFormatError";
        } catch (const FileFormatError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(root.Text() + "/" + c.path), std::string::npos) << message;
            EXPECT_NE(message.find(c.place), std::string::npos) << message;
            EXPECT_EQ(message.find("[json.exception"), std::string::npos) << message;
            EXPECT_EQ(error.Path(), root.Text() + "/" + c.path);
        }
    }
    // A missing file is a file error, not a format error.
    EXPECT_THROW((void)ReadJsonFile(root, "world4/unitA/04.json"), FileError);
    // Parsing text from a request names whatever the caller calls it.
    try {
        (void)ParseJson("[1, 2", "data/FilesStructure/Structure.json");
        ADD_FAILURE() << "no FileFormatError";
    } catch (const FileFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("(data/FilesStructure/Structure.json)"),
                  std::string::npos)
            << error.what();
    }
}

TEST(JsonFileTest, WritesOneStableFormat) {
    nlohmann::ordered_json value;
    value["world4"]["unitB"] = {"01", "01_sk-sk"};
    value["world4"]["unitA"] = nlohmann::ordered_json::array();
    value["text"] = "Ďakujem \"Zefo\"";
    value["scale"] = 0.75;
    value["count"] = 3;
    value["flag"] = false;
    value["empty"] = nlohmann::ordered_json::object();
    const std::string expected =
        "{\n"
        "  \"world4\": {\n"
        "    \"unitB\": [\n"
        "      \"01\",\n"
        "      \"01_sk-sk\"\n"
        "    ],\n"
        "    \"unitA\": []\n"
        "  },\n"
        "  \"text\": \"Ďakujem \\\"Zefo\\\"\",\n"
        "  \"scale\": 0.75,\n"
        "  \"count\": 3,\n"
        "  \"flag\": false,\n"
        "  \"empty\": {}\n"
        "}\n";
    EXPECT_EQ(DumpJson(value), expected);

    TemporaryFolder folder;
    const FileRoot root(folder.Path());
    WriteJsonFile(root, "FilesStructure/Structure.json", value, {.createParents = true});
    EXPECT_EQ(TemporaryFolder::Slurp(folder.Path() / "FilesStructure/Structure.json"), expected);
    EXPECT_EQ(ReadJsonFile(root, "FilesStructure/Structure.json"), value);
}

TEST(JsonFileTest, TextThatIsNotUtf8IsNotWritten) {
    TemporaryFolder folder;
    folder.Put("Localization/text_sk-sk.json", "{\"a\": \"b\"}\n");
    const FileRoot root(folder.Path());
    nlohmann::ordered_json value;
    value["(task-code)world4_A_01"] = std::string("broken \xC3(");
    try {
        WriteJsonFile(root, "Localization/text_sk-sk.json", value);
        ADD_FAILURE() << "no FileFormatError";
    } catch (const FileFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("Localization/text_sk-sk.json"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("UTF-8"), std::string::npos) << error.what();
    }
    EXPECT_EQ(TemporaryFolder::Slurp(folder.Path() / "Localization/text_sk-sk.json"),
              "{\"a\": \"b\"}\n");
}

}  // namespace
}  // namespace engine
