/*
 * Checks that JSON documents are read, parsed and written without losing key order or number
 * kinds, and that errors name the file. ParseJson works on text under a name the caller gives, and
 * ReadJsonFile does the same for a file below a FileRoot. Broken text is a FileFormatError, while
 * a file that is missing or too large to read is a FileError. WriteJsonFile must store exactly
 * what DumpJson returns. In JsonLimits the first number bounds the bytes and the second the levels
 * of nesting.
 */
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
    // The three leading bytes are a UTF-8 byte order mark, which has to be skipped before the
    // first brace.
    folder.Put("Localization/languages.json",
               "\xEF\xBB\xBF{\"sk-sk\": \"Slovenčina\", \"en-gb\": \"English\", \"n\": 3, "
               "\"r\": 3.0}");
    const FileRoot root(folder.Path());
    const nlohmann::ordered_json languages = ReadJsonFile(root, "Localization/languages.json");
    ASSERT_TRUE(languages.is_object());
    // "en-gb" would come first if the keys were sorted.
    EXPECT_EQ(languages.begin().key(), "sk-sk");
    EXPECT_EQ(languages["sk-sk"], "Slovenčina");
    EXPECT_TRUE(languages["n"].is_number_integer());
    EXPECT_TRUE(languages["r"].is_number_float());
}

// The document is the one nlohmann's own parse builds: key order, number kinds, nesting,
// and a key given twice keeping its first place with its last value.
TEST(JsonFileTest, ParsedDocumentIsTheLibrarysOwn) {
    // In the object under "c", p is given first as 1 and last as 6, so the result is p 6, q 2, r
    // 3, s 4, t 5. The repeated "b" also changes from a number to an object.
    const std::string text = R"({"b": 1, "a": {"x": [1, -2, 18446744073709551615, 2.5, 1e3],
        "y": {}, "z": [], "x": [{"k": "v\u00e9\n"}, [[null, true, false]]]},
        "b": {"again": "last"}, "c": [{"p": 1, "q": 2, "r": 3, "s": 4, "t": 5, "p": 6}],
        "": "empty key"})";
    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(text);
    const nlohmann::ordered_json unlimited = ParseJson(text, "t.json");
    // The text nests five levels at its deepest and is far shorter than 10000 bytes, so these
    // limits must change nothing in the result.
    const nlohmann::ordered_json limited = ParseJson(text, "t.json", JsonLimits{10000, 8});
    for (const nlohmann::ordered_json* parsed : {&unlimited, &limited}) {
        EXPECT_EQ(parsed->dump(), expected.dump());
        EXPECT_EQ(*parsed, expected);
    }
    EXPECT_EQ(unlimited.begin().key(), "b");
    EXPECT_TRUE(unlimited["a"]["x"].is_array());
    EXPECT_EQ(unlimited["b"]["again"], "last");
    EXPECT_EQ(ParseJson("7", "t.json"), 7);
    // The largest unsigned 64-bit number does not fit a signed one, and must not turn into a
    // rounded float.
    EXPECT_TRUE(ParseJson("18446744073709551615", "t.json").is_number_unsigned());
}

TEST(JsonFileTest, BrokenJsonNamesTheFileAndThePlace) {
    TemporaryFolder folder;
    // In the third line four spaces, "name" in quotes, a colon and a space fill columns 1 to 12,
    // so the stray comma is at column 13.
    folder.Put("world4/unitA/01.json", "{\n  \"scalable-area\": {\n    \"name\": ,\n  }\n}\n");
    folder.Put("world4/unitA/02.json", "");
    // Valid JSON grammar, but the number is too large for a double, so the message speaks of
    // overflow.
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
            // The library's own exception prefix must not reach the reader of the message.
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
    // nlohmann makes an object from a braced list only when every element is itself a pair that
    // starts with a string, so two plain strings give an array.
    value["world4"]["unitB"] = {"01", "01_sk-sk"};
    // Empty containers are made by name, because a default-constructed value would be null.
    value["world4"]["unitA"] = nlohmann::ordered_json::array();
    value["text"] = "Ďakujem \"Zefo\"";
    value["scale"] = 0.75;
    value["count"] = 3;
    value["flag"] = false;
    value["empty"] = nlohmann::ordered_json::object();
    // The fixed format is a two-space indent, keys in the order they were added, empty containers
    // on one line, letters outside ASCII left unescaped and a newline at the end.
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
    // The byte C3 opens a two-byte UTF-8 sequence, and the bracket after it cannot continue one.
    value["(task-code)world4_A_01"] = std::string("broken \xC3(");
    try {
        WriteJsonFile(root, "Localization/text_sk-sk.json", value);
        ADD_FAILURE() << "no FileFormatError";
    } catch (const FileFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("Localization/text_sk-sk.json"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("UTF-8"), std::string::npos) << error.what();
    }
    // The refusal must come before the target is touched, so the old content is still there.
    EXPECT_EQ(TemporaryFolder::Slurp(folder.Path() / "Localization/text_sk-sk.json"),
              "{\"a\": \"b\"}\n");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Nesting is refused while parsing, however deep the file goes; the limit itself is allowed.
TEST(JsonFileTest, LimitsRefuseDeepNestingAndLargeTextsNamingTheLimitAndTheValue) {
    const JsonLimits limits{200000, 4};
    // Counted from outside: object 1, array 2, array 3, object 4, which is just the limit. The
    // first refused row puts one more array inside.
    EXPECT_NO_THROW(ParseJson(R"({"a": [[{"b": 1}]]})", "01.json", limits));
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // The outer object is level 1, so the fourth of the hundred thousand brackets is level 5, and
    // "found 5" shows that parsing stops there. That text has 100006 bytes, within the size limit,
    // so only its depth can refuse it. The last row is one byte over the size limit.
    const Case cases[] = {
        {"five levels", R"({"a": [[{"b": [1]}]]})",
         "is nested too deep: the limit is 4 levels, found 5."},
        {"a hundred thousand brackets under a key", R"({"x": )" + std::string(100000, '['),
         "is nested too deep: the limit is 4 levels, found 5."},
        {"too large", std::string(200001, ' '),
         "is too large: the limit is 200000 bytes, found 200001."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ParseJson(c.text, "world4/unitA/01.json", limits);
            ADD_FAILURE() << "accepted";
        } catch (const FileFormatError& e) {
            const std::string message = e.what();
            // rfind from position 0 can match only at the very start, so this checks the beginning
            // of the message.
            EXPECT_EQ(message.rfind("JSON file (world4/unitA/01.json) ", 0), 0u) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

TEST(JsonFileTest, AFileLargerThanTheLimitIsRefusedBeforeItIsRead) {
    testing::TemporaryFolder folder;
    // Valid JSON, an empty array padded to 1 + 5000 + 1 = 5002 bytes, so nothing but the size can
    // refuse it.
    folder.Put("big.json", "[" + std::string(5000, ' ') + "]");
    const FileRoot root(folder.Path());
    try {
        ReadJsonFile(root, "big.json", JsonLimits{4096, 8});
        ADD_FAILURE() << "accepted";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("too large, the limit is 4096 bytes, found 5002"),
                  std::string::npos)
            << e.what();
    }
    // The same file passes once the limit is above its size.
    EXPECT_NO_THROW(ReadJsonFile(root, "big.json", JsonLimits{8192, 8}));
}

}  // namespace
}  // namespace engine
