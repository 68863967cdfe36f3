/*
 * Reads typed values out of parsed JSON dictionaries and pins down which conversions are accepted,
 * which are refused, and the exact wording of the errors. GetOrThrow fails on a missing key, while
 * GetOrNull and GetOrDefault replace it; a key that is present with the wrong kind of value is a
 * TypeMismatchException. The last part covers the text quoted in messages, which has to cope with
 * invalid bytes, huge records and deep nesting.
 */
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/FrameworkException.h"
#include "framework/IDictionaryExtension.h"
#include "framework/SceneMode.h"
#include "framework/TypeMismatchException.h"

namespace zefo {
namespace {

using namespace IDictionaryExtension;

ConfigDict Parse(const char* text) {
    return ConfigDict::parse(text);
}

TEST(IDictionaryExtensionTest, AcceptedConversions) {
    // The keys "big" and "min" lie just outside the 32-bit range on either side, so they show
    // wrapping rather than refusal.
    const ConfigDict dict = Parse(R"({
        "int": 2, "neg": -4, "real": 2.5, "zero-real": 0.0, "big": 4294967299, "min": -2147483649,
        "yes": true, "no": false, "null": null, "text": "abc", "list": [1, {"a": 2}],
        "dict": {"b": [3]}, "mode": "Admin"
    })");

    EXPECT_EQ(GetOrThrow<float>(dict, "int"), 2.0f);
    EXPECT_EQ(GetOrThrow<float>(dict, "real"), 2.5f);
    EXPECT_EQ(GetOrThrow<float>(dict, "neg"), -4.0f);
    // A null reads as zero for a float, but the same null is refused for a plain int or bool, as
    // the table of refused conversions shows.
    EXPECT_EQ(GetOrThrow<float>(dict, "null"), 0.0f);

    EXPECT_EQ(GetOrThrow<std::int32_t>(dict, "int"), 2);
    EXPECT_EQ(GetOrThrow<std::int32_t>(dict, "neg"), -4);
    // Low 32 bits: 2^32 + 3, and -(2^31) - 1 wrapping to 2^31 - 1.
    EXPECT_EQ(GetOrThrow<std::int32_t>(dict, "big"), 3);
    EXPECT_EQ(GetOrThrow<std::int32_t>(dict, "min"), std::numeric_limits<std::int32_t>::max());

    EXPECT_TRUE(GetOrThrow<bool>(dict, "yes"));
    EXPECT_FALSE(GetOrThrow<bool>(dict, "no"));
    EXPECT_EQ(GetOrThrow<std::optional<bool>>(dict, "no"), false);
    // The optional types keep null apart from a real value: "no" gives an optional holding false,
    // and "null" gives an empty one.
    EXPECT_EQ(GetOrThrow<std::optional<bool>>(dict, "null"), std::nullopt);

    EXPECT_EQ(GetOrThrow<std::optional<std::int64_t>>(dict, "big"), 4294967299LL);
    EXPECT_EQ(GetOrThrow<std::optional<std::int64_t>>(dict, "neg"), -4);
    EXPECT_EQ(GetOrThrow<std::optional<std::int64_t>>(dict, "null"), std::nullopt);

    EXPECT_EQ(GetOrThrow<std::string>(dict, "text"), "abc");
    // A plain string can't tell null from empty text; a caller that needs the difference has to
    // ask for the optional type.
    EXPECT_EQ(GetOrThrow<std::string>(dict, "null"), "");
    EXPECT_EQ(GetOrThrow<std::optional<std::string>>(dict, "text"), "abc");
    EXPECT_EQ(GetOrThrow<std::optional<std::string>>(dict, "null"), std::nullopt);

    const ConfigList list = GetOrThrow<ConfigList>(dict, "list");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1], Parse(R"({"a": 2})"));
    EXPECT_TRUE(GetOrThrow<ConfigList>(dict, "null").empty());
    EXPECT_EQ(GetOrThrow<std::optional<ConfigList>>(dict, "null"), std::nullopt);

    EXPECT_EQ(GetOrThrow<ConfigDict>(dict, "dict"), Parse(R"({"b": [3]})"));
    // A null read as a dictionary stays null and isn't turned into an empty object, unlike the
    // list above, for which only emptiness is checked.
    EXPECT_TRUE(GetOrThrow<ConfigDict>(dict, "null").is_null());

    // Enum values are matched by member name with exact case; "admin" is refused in the next test.
    EXPECT_EQ(GetOrThrow<SceneMode>(dict, "mode"), SceneMode::Admin);
}

TEST(IDictionaryExtensionTest, RefusedConversionsNameKeyKindAndValue) {
    // "real" is 3.0, a whole number that is still refused as an integer because it was written as
    // a real. "huge" is 2^64 - 1, above the signed 64-bit maximum of 2^63 - 1, so it is refused,
    // whereas 2^32 + 3 was accepted and wrapped.
    const ConfigDict dict = Parse(R"({
        "real": 3.0, "frac": 3.7, "text": "3", "yes": true, "null": null, "int": 1, "list": [],
        "dict": {}, "huge": 18446744073709551615, "mode": "admin"
    })");
    struct Case {
        const char* name;
        // Wrapping each read in a function without a result lets reads of different types share
        // one table.
        std::function<void()> read;
        const char* message;
    };
    // The "null for bool" row uses GetOrDefault on purpose: the default stands in for a missing
    // key only, so a null that is present is still checked against the type. Expected kinds say
    // "or null" just for the types that accept it, and the found value is quoted as JSON, so the
    // text "3" keeps its quotes.
    const Case cases[] = {
        {"real for int", [&] { GetOrThrow<std::int32_t>(dict, "real"); },
         "value under key (real) has the wrong kind, expected (integer), found (3.0)"},
        {"fraction for int", [&] { GetOrThrow<std::int32_t>(dict, "frac"); },
         "value under key (frac) has the wrong kind, expected (integer), found (3.7)"},
        {"text for int", [&] { GetOrThrow<std::int32_t>(dict, "text"); },
         "value under key (text) has the wrong kind, expected (integer), found (\"3\")"},
        {"null for int", [&] { GetOrThrow<std::int32_t>(dict, "null"); },
         "value under key (null) has the wrong kind, expected (integer), found (null)"},
        {"beyond 64-bit signed for int", [&] { GetOrThrow<std::int32_t>(dict, "huge"); },
         "value under key (huge) has the wrong kind, expected (integer), found "
         "(18446744073709551615)"},
        {"real for optional long", [&] { GetOrThrow<std::optional<std::int64_t>>(dict, "real"); },
         "value under key (real) has the wrong kind, expected (integer or null), found (3.0)"},
        {"text for float", [&] { GetOrThrow<float>(dict, "text"); },
         "value under key (text) has the wrong kind, expected (number), found (\"3\")"},
        {"bool for float", [&] { GetOrThrow<float>(dict, "yes"); },
         "value under key (yes) has the wrong kind, expected (number), found (true)"},
        {"int for bool", [&] { GetOrThrow<bool>(dict, "int"); },
         "value under key (int) has the wrong kind, expected (boolean), found (1)"},
        {"null for bool", [&] { GetOrDefault<bool>(dict, "null", true); },
         "value under key (null) has the wrong kind, expected (boolean), found (null)"},
        {"text for optional bool", [&] { GetOrThrow<std::optional<bool>>(dict, "text"); },
         "value under key (text) has the wrong kind, expected (boolean or null), found (\"3\")"},
        {"int for string", [&] { GetOrThrow<std::string>(dict, "int"); },
         "value under key (int) has the wrong kind, expected (string or null), found (1)"},
        {"dict for list", [&] { GetOrThrow<ConfigList>(dict, "dict"); },
         "value under key (dict) has the wrong kind, expected (list or null), found ({})"},
        {"list for dict", [&] { GetOrThrow<ConfigDict>(dict, "list"); },
         "value under key (list) has the wrong kind, expected (dictionary or null), found ([])"},
        {"wrong-case enum name", [&] { GetOrThrow<SceneMode>(dict, "mode"); },
         "value under key (mode) has the wrong kind, expected (zefo::SceneMode member name), "
         "found (\"admin\")"},
        {"number for enum", [&] { GetOrThrow<SceneMode>(dict, "int"); },
         "value under key (int) has the wrong kind, expected (zefo::SceneMode member name), "
         "found (1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.read();
            // ADD_FAILURE records the failure and lets the loop go on to the other rows; FAIL
            // would return from the test at the first one.
            ADD_FAILURE() << "expected TypeMismatchException";
        } catch (const TypeMismatchException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(IDictionaryExtensionTest, MissingKeyMessageHoldsKeyAndCompactDictionary) {
    const ConfigDict dict = Parse(R"({ "zeta": 1,
        "alpha": { "y": [1, 2.5], "b": "t" } })");
    // The record is quoted without the spaces and line break of the source, and its keys stay in
    // written order: "zeta" comes before "alpha", so a sorting dictionary type would break this
    // text.
    const char* expected =
        R"(value under key (name) doesn't exist in dictionary ({"zeta":1,"alpha":{"y":[1,2.5],"b":"t"}}))";
    struct Case {
        const char* name;
        std::function<void()> read;
    };
    const Case cases[] = {
        {"ThrowIfDoesNotExist", [&] { ThrowIfDoesNotExist(dict, "name"); }},
        {"GetOrThrow string", [&] { GetOrThrow<std::string>(dict, "name"); }},
        {"GetOrThrow float", [&] { GetOrThrow<float>(dict, "name"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Handlers are tried from the top, so a TypeMismatchException is reported as the wrong
        // kind of error before the general handler can compare its message.
        try {
            c.read();
            ADD_FAILURE() << "expected FrameworkException";
        } catch (const TypeMismatchException&) {
            ADD_FAILURE() << "a missing key is not a type mismatch";
        } catch (const FrameworkException& error) {
            EXPECT_STREQ(error.what(), expected);
        }
    }
    EXPECT_NO_THROW(ThrowIfDoesNotExist(dict, "zeta"));
    // Keys are exact: a nested key is not a key of the outer dictionary.
    EXPECT_THROW(ThrowIfDoesNotExist(dict, "y"), FrameworkException);
    // Keys are also case-sensitive.
    EXPECT_THROW(ThrowIfDoesNotExist(dict, "Zeta"), FrameworkException);
}

// GetOrNull turns a missing key into the empty value of the type asked for: an empty optional, an
// empty string, zero, a null dictionary or SceneMode::NoneDefinied. An int therefore reads as 0
// when its key is missing, although a null stored under the key is refused.
TEST(IDictionaryExtensionTest, MissingKeyReadsAsNullOrDefault) {
    const ConfigDict dict = Parse(R"({"flip-horizontal": false})");
    EXPECT_EQ(GetOrNull<std::optional<std::string>>(dict, "x"), std::nullopt);
    EXPECT_EQ(GetOrNull<std::string>(dict, "x"), "");
    EXPECT_EQ(GetOrNull<float>(dict, "x"), 0.0f);
    EXPECT_EQ(GetOrNull<std::int32_t>(dict, "x"), 0);
    EXPECT_EQ(GetOrNull<std::optional<std::int64_t>>(dict, "x"), std::nullopt);
    EXPECT_TRUE(GetOrNull<ConfigDict>(dict, "x").is_null());
    EXPECT_EQ(GetOrNull<SceneMode>(dict, "x"), SceneMode::NoneDefinied);

    EXPECT_TRUE(GetOrDefault<bool>(dict, "missing", true));
    // The stored false differs from the default true, so this fails if a false value is ever
    // mistaken for a missing one.
    EXPECT_FALSE(GetOrDefault<bool>(dict, "flip-horizontal", true));
    EXPECT_EQ(GetOrDefault<float>(dict, "scale", 1.5f), 1.5f);
    EXPECT_EQ(GetOrDefault<std::string>(dict, "name", "robot"), "robot");
}

TEST(IDictionaryExtensionTest, NonObjectDictionaryHasNoKeys) {
    // Null, a list, a text and a number all behave like a dictionary without keys: the lenient
    // reads give their substitutes, and GetOrThrow reports a missing key instead of failing on the
    // container's kind.
    for (const char* text : {"null", "[1, 2]", "\"name\"", "3"}) {
        SCOPED_TRACE(text);
        const ConfigDict notADict = Parse(text);
        EXPECT_EQ(GetOrNull<std::optional<std::string>>(notADict, "name"), std::nullopt);
        EXPECT_EQ(GetOrDefault<std::int32_t>(notADict, "name", 9), 9);
        EXPECT_THROW(GetOrThrow<std::string>(notADict, "name"), FrameworkException);
    }
}

TEST(IDictionaryExtensionTest, InvalidTextInAMessageIsReplacedNotThrown) {
    ConfigDict dict;
    // Neither byte can occur in UTF-8, so writing this value strictly as JSON would fail while the
    // message is being made and hide the real error.
    dict["bad"] = std::string("\xff\xfe");
    try {
        GetOrThrow<std::int32_t>(dict, "bad");
        FAIL() << "expected TypeMismatchException";
    } catch (const TypeMismatchException& error) {
        EXPECT_NE(std::string(error.what()).find("(bad)"), std::string::npos);
    }
    // The missing-key message quotes the whole dictionary, so the invalid bytes pass through the
    // second message path as well.
    EXPECT_THROW(ThrowIfDoesNotExist(dict, "other"), FrameworkException);
}

}  // namespace
}  // namespace zefo

namespace zefo {
namespace {

// A message quotes a record, it doesn't copy it: the missing-key message of a record of
// megabytes stays short, keeps its wording, and its cut never splits a character.
TEST(IDictionaryExtensionTest, TheMissingKeyMessageQuotesAHugeRecordCut) {
    ConfigDict record = ConfigDict::object();
    record["points"] = ConfigDict::array();
    // Each point takes at least 13 characters as JSON, so the whole record runs well past a
    // megabyte.
    for (int i = 0; i < 100000; ++i) {
        record["points"].push_back({{"x", i}, {"y", i}});
    }
    try {
        IDictionaryExtension::ThrowIfDoesNotExist(record, "sharp-line");
        ADD_FAILURE() << "no error";
    } catch (const FrameworkException& e) {
        const std::string message = e.what();
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the beginning of the message.
        EXPECT_EQ(message.rfind("value under key (sharp-line) doesn't exist in dictionary "
                                "({\"points\":[{\"x\":0,\"y\":0},",
                                0),
                  0u)
            << message;
        EXPECT_LT(message.size(), 300u) << message;
        // The ellipsis stands right before the closing bracket of the wording, so the cut falls
        // inside the quoted record and the sentence around it stays complete.
        EXPECT_NE(message.find("…)"), std::string::npos) << message;
    }

    EXPECT_EQ(ToJsonExcerpt(ConfigDict{{"a", 1}}), R"({"a":1})") << "short records are whole";
    // The limit of 10 covers the opening quote and nine letters; the ellipsis comes on top of it,
    // and the closing quote is lost.
    const std::string cut = ToJsonExcerpt(ConfigDict(std::string(300, 'e') + "é"), 10);
    EXPECT_EQ(cut, "\"eeeeeeeee…");
    ConfigDict deep = ConfigDict::array();
    // One empty array wrapped 1000 times makes 1001 levels, or 2002 brackets when written in full.
    for (int i = 0; i < 1000; ++i) {
        deep = ConfigDict::array({deep});
    }
    // Here depth is the limit, not length: 16 opening brackets, the ellipsis and 16 closing ones
    // are far below 1000 characters. Unlike a cut by length, the levels that were opened are
    // closed again.
    EXPECT_EQ(ToJsonExcerpt(deep, 1000), std::string(16, '[') + "…" + std::string(16, ']'));
}

}  // namespace
}  // namespace zefo
