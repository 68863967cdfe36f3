/*
 * Holds the real files under data to what the game expects of them: which languages are offered,
 * that their texts are complete, and that the stored task structure matches a fresh scan. The
 * language codes are read once while tests are registered, and each code becomes its own test
 * case. The plain checks read files straight through a FileRoot; the last two tests start a
 * Runtime on the same folder and go through the managers. Files are also compared as text with
 * what DumpJson writes, so a hand edit that changes only the layout fails too.
 */
#include <cctype>
#include <exception>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/resources/FileRoot.h"
#include "engine/resources/FileSystem.h"
#include "engine/resources/JsonFile.h"
#include "scene_common/FileManager.h"
#include "scene_common/LanguagesConfig.h"
#include "scene_common/LocalizationManager.h"
#include "tests/scene_common/SceneCommonTestSupport.h"

// The data folder that ships with the game.
namespace zefo {
namespace {

using namespace zefo::testing;

// ZEFO_SOURCE_DIR is a build-time define, so the tests read the source tree whatever the working
// directory is.
std::filesystem::path ShippedData() {
    return std::filesystem::path(ZEFO_SOURCE_DIR) / "data";
}

// Keys of the e-mail form. They are looked up in the English file only; ShippedLanguageTest
// carries the check over to the other languages by demanding the same keys there.
const std::vector<std::string> MAIL_KEYS = {
    "world_email-from",
    "world_email-to",
    "world_email-subject",
    "world_email-message",
    "world_email-attach",
    "world_email-button-send",
    "world_email-button-close",
    "world_email-to-placeholder",
    "world_email-subject-placeholder",
    "world_email-message-placeholder",
    "world_email-to-error",
    "world_email-subject-error",
    "world_email-message-error",
    "world_email-status-success",
    "world_email-status-error",
    "world_email-status-cancel",
};

// Returns a sorted set, so two files with the same keys in a different order compare equal, while
// a missing or an extra key makes them differ.
std::set<std::string> Keys(const nlohmann::ordered_json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.insert(key);
    }
    return keys;
}

// The codes languages.json offers; none when it can't be read (and
// TheGamesLanguagesAreOfferedWithEnglishFirst fails), as it is read while the tests are registered.
std::vector<std::string> OfferedLanguages() {
    // Declared outside the try block so that a failed read still returns a list. An exception here
    // would escape during registration, before a test could report it.
    std::vector<std::string> codes;
    try {
        const auto languages =
            engine::ReadJsonFile(engine::FileRoot(ShippedData()), "Localization/languages.json");
        for (const auto& [code, name] : languages.items()) {
            codes.push_back(code);
        }
    } catch (const std::exception&) {
        codes.clear();
    }
    return codes;
}

TEST(ShippedDataTest, TheGamesLanguagesAreOfferedWithEnglishFirst) {
    const engine::FileRoot root(ShippedData());
    const auto languages = engine::ReadJsonFile(root, "Localization/languages.json");
    ASSERT_TRUE(languages.is_object());
    // This relies on the parsed object keeping the order of the file; sorted keys would put cs or
    // de in front of English.
    EXPECT_EQ(languages.begin().key(), LanguagesConfig::en_GB) << "English is the fallback";
    const std::set<std::string> codes = {
        std::string(LanguagesConfig::sk_SK), std::string(LanguagesConfig::cs_CZ),
        std::string(LanguagesConfig::en_GB), std::string(LanguagesConfig::fr_CH),
        std::string(LanguagesConfig::ru_RU), std::string(LanguagesConfig::pl_PL),
        std::string(LanguagesConfig::hu_SK), std::string(LanguagesConfig::de_DE),
        std::string(LanguagesConfig::nn_NO)};
    EXPECT_EQ(Keys(languages), codes);
    // Parsing and dumping again must give the same bytes, which catches differences in
    // indentation, escapes or the final line end that the parsed values can't show.
    EXPECT_EQ(engine::ReadTextFile(root, "Localization/languages.json"),
              engine::DumpJson(languages))
        << "written as the game writes its files";

    const auto english = engine::ReadJsonFile(root, "Localization/text_en-gb.json");
    for (const std::string& key : MAIL_KEYS) {
        EXPECT_TRUE(english.contains(key)) << key;
    }
}

// One case per offered language, so one language with a gap hides no other.
class ShippedLanguageTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedLanguageTest, HasEveryTextTranslated) {
    const std::string& code = GetParam();
    const engine::FileRoot root(ShippedData());
    const auto languages = engine::ReadJsonFile(root, "Localization/languages.json");
    const auto english = engine::ReadJsonFile(root, "Localization/text_en-gb.json");
    // The object is const, so indexing it with a missing key would be undefined. The code comes
    // from this same file, so the key is there.
    ASSERT_TRUE(languages[code].is_string());
    EXPECT_FALSE(languages[code].get<std::string>().empty());
    const std::string path = "Localization/text_" + code + ".json";
    const auto texts = engine::ReadJsonFile(root, path);
    EXPECT_EQ(Keys(texts), Keys(english)) << "the same keys in every language";
    for (const auto& [key, text] : texts.items()) {
        // Stops this language at once, because get<std::string>() on another type would throw.
        ASSERT_TRUE(text.is_string()) << key;
        const std::string value = text.get<std::string>();
        // The empty test has to come first, since front() on an empty string is undefined. A
        // leading '@' marks a text still waiting for its translation.
        EXPECT_FALSE(value.empty() || value.front() == '@') << key << " is not translated";
    }
    EXPECT_EQ(engine::ReadTextFile(root, path), engine::DumpJson(texts));
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLanguageTest, ::testing::ValuesIn(OfferedLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name, so "en-gb" becomes "en_gb". The names must also stay distinct
                             // after the change.
                             std::string name = info.param;
                             for (char& c : name) {
                                 // The cast keeps bytes above 127 from reaching isalnum as
                                 // negative values, which would be undefined.
                                 c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
                             }
                             return name;
                         });

TEST(ShippedDataTest, TheStructureFileListsTheTaskFolders) {
    engine::Runtime runtime(engine::RuntimeSettings{ShippedData(), ShippedData(), 1.0 / 60});
    FileManager& manager = FileManager::INSTANCE();
    const engine::FileRoot root(ShippedData());
    // Scans the folders anew and compares the result as text with the stored file, so both the
    // entries and their order count.
    const auto scanned = manager.ReadAndCreateTasksStructure(manager.DataFolder().Text());
    EXPECT_EQ(engine::ReadTextFile(root, "FilesStructure/Structure.json"),
              engine::DumpJson(scanned))
        << "refresh the structure file after adding or removing tasks";
}

TEST(ShippedDataTest, TheGameSpeaksTheDevicesLanguage) {
    struct Case {
        const char* device;
        const char* send;
    };
    // "sk-sk" shows that letter case doesn't matter, and "es-ES", which isn't offered, must end in
    // the English "Send".
    for (const Case& c : {Case{"sk-SK", "Odoslať"}, Case{"sk-sk", "Odoslať"},
                          Case{"ru-RU", "Отправить"}, Case{"es-ES", "Send"}}) {
        SCOPED_TRACE(c.device);
        engine::Runtime runtime(engine::RuntimeSettings{ShippedData(), ShippedData(), 1.0 / 60});
        // Set before Initialize(), so that the language is chosen from this source and not from
        // the machine running the test.
        LocalizationManager::SetSystemLanguageSource([&c] { return std::string(c.device); });
        LocalizationManager& manager = LocalizationManager::INSTANCE();
        manager.Initialize();
        // Loading finishes over several frames, so the runtime is stepped until the manager
        // reports ready; asking for a text sooner could miss it.
        ASSERT_TRUE(StepUntil(runtime, [&manager] { return manager.IsInitialize(); }));
        EXPECT_EQ(manager.GetInGameText("world_email-button-send"), c.send);
    }
    // Takes the source out again: it was set through a static function and its lambda refers to a
    // loop variable that no longer exists.
    LocalizationManager::SetSystemLanguageSource({});
}

}  // namespace
}  // namespace zefo
