/*
 * Exercises GlobalData as a store of values under text keys, where each entry remembers the kind
 * it was written with. SetItem writes or replaces, GetItemOrThrow insists on the key being
 * present, GetItemOrDefault accepts its absence, and both refuse to read an entry as another kind.
 * Each test makes its own GlobalData, so no entries pass between tests.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "framework/GlobalData.h"

namespace zefo {
namespace {

// The same default is passed before and after the write, so the changed result can come from the
// stored value alone.
TEST(GlobalDataTest, DefaultBeforeWriteThenStoredValue) {
    GlobalData data;
    EXPECT_EQ(data.GetItemOrDefault("world-name", WorldEnum::NoneDefinied),
              WorldEnum::NoneDefinied);
    data.SetItem("world-name", WorldEnum::World4);
    EXPECT_EQ(data.GetItemOrDefault("world-name", WorldEnum::NoneDefinied), WorldEnum::World4);
    EXPECT_EQ(data.GetItemOrThrow<WorldEnum>("world-name"), WorldEnum::World4);
}

TEST(GlobalDataTest, EachKindRoundTrips) {
    GlobalData data;
    const ConfigList procedures{ConfigDict::parse(R"({"procedure-name":"Proc1","editable":true})"),
                                ConfigDict::parse(R"({"procedure-name":"Proc2"})")};
    data.SetItem("isSpeed", true);
    data.SetItem("tiles-rows", std::int32_t{-7});
    data.SetItem("scene-mode", SceneMode::Admin);
    // A literal has to be stored as a string. C++ prefers converting a char pointer to bool over
    // building a std::string, so without an overload that takes the literal this would be stored
    // as true. The literal default further down needs the same care.
    data.SetItem("mail-to", "a@b.cz; c@d.sk");
    data.SetItem("procedures", procedures);

    EXPECT_TRUE(data.GetItemOrThrow<bool>("isSpeed"));
    EXPECT_EQ(data.GetItemOrThrow<std::int32_t>("tiles-rows"), -7);
    EXPECT_EQ(data.GetItemOrThrow<SceneMode>("scene-mode"), SceneMode::Admin);
    EXPECT_EQ(data.GetItemOrThrow<std::string>("mail-to"), "a@b.cz; c@d.sk");
    EXPECT_EQ(data.GetItemOrDefault("mail-to", ""), "a@b.cz; c@d.sk");
    EXPECT_EQ(data.GetItemOrThrow<ConfigList>("procedures"), procedures);
}

// The kind belongs to the latest write, not to the key: true, then false, then the integer 3 all
// succeed under one key.
TEST(GlobalDataTest, SetReplacesEvenWithAnotherKind) {
    GlobalData data;
    data.SetItem("create-new-level", true);
    data.SetItem("create-new-level", false);
    // The default is the opposite of the stored value, so a result of false proves the entry was
    // found.
    EXPECT_FALSE(data.GetItemOrDefault("create-new-level", true));
    data.SetItem("create-new-level", std::int32_t{3});
    EXPECT_EQ(data.GetItemOrThrow<std::int32_t>("create-new-level"), 3);
}

TEST(GlobalDataTest, AbsentKeyThrowsWithTheKeyInTheMessage) {
    GlobalData data;
    try {
        data.GetItemOrThrow<SceneMode>("scene-mode");
        FAIL() << "expected FrameworkException";
    } catch (const FrameworkException& error) {
        EXPECT_STREQ(error.what(),
                     "Value under key (scene-mode) doesn't exist in GlobalData dictionary.");
    }
}

TEST(GlobalDataTest, RemoveItem) {
    GlobalData data;
    // Removing an absent key is allowed, so callers need not check for it first.
    EXPECT_NO_THROW(data.RemoveItem("procedures"));
    data.SetItem("procedures", ConfigList{});
    data.SetItem("mail-to", "x@y.cz");
    data.RemoveItem("procedures");
    EXPECT_THROW(data.GetItemOrThrow<ConfigList>("procedures"), FrameworkException);
    EXPECT_EQ(data.GetItemOrThrow<std::string>("mail-to"), "x@y.cz");
}

// A stored entry of the wrong kind throws even where a default is given; the default covers
// absence, not mismatch. Two enums count as different kinds, and an integer is not turned into a
// bool or into text.
TEST(GlobalDataTest, ReadOfAnotherKindFailsNamingKeyAndBothKinds) {
    GlobalData data;
    data.SetItem("scene-mode", SceneMode::Play);
    data.SetItem("tiles-rows", std::int32_t{5});
    struct Case {
        const char* name;
        std::function<void()> read;
        const char* message;
    };
    // The lambdas hold data by reference and run later in the loop, so the entries must be in
    // place by then and data must outlive them.
    const Case cases[] = {
        {"enum as other enum", [&] { data.GetItemOrThrow<WorldEnum>("scene-mode"); },
         "Value under key (scene-mode) in GlobalData dictionary is of kind (SceneMode), not "
         "(WorldEnum)."},
        {"int as bool with default", [&] { data.GetItemOrDefault("tiles-rows", false); },
         "Value under key (tiles-rows) in GlobalData dictionary is of kind (int), not (bool)."},
        {"int as string", [&] { data.GetItemOrDefault("tiles-rows", "5"); },
         "Value under key (tiles-rows) in GlobalData dictionary is of kind (int), not (string)."},
        {"enum as list", [&] { data.GetItemOrThrow<ConfigList>("scene-mode"); },
         "Value under key (scene-mode) in GlobalData dictionary is of kind (SceneMode), not (list "
         "of "
         "dictionaries)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.read();
            ADD_FAILURE() << "expected TypeMismatchException";
        } catch (const TypeMismatchException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace zefo
