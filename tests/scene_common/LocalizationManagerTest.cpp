/*
 * Runs the localization code against language lists and text files that the tests write into a
 * data folder, from the mapping of a device language up to keeping a choice in the settings file.
 * A typical test writes the files, starts the manager and steps a runtime until the manager
 * reports that it is initialized, since loading completes only as frames run. Texts carry the code
 * of their language, so a lookup shows which file was really loaded. The current user settings and
 * the command-line flag are shared by the whole process, so the tests that set them put them back
 * at the end.
 */
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/FrameworkException.h"
#include "framework/UserSettings.h"
#include "scene_common/LanguagesConfig.h"
#include "scene_common/LocalizationManager.h"
#include "tests/scene_common/SceneCommonTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::HasSubstr;

TEST(LanguagesConfigTest, MapsTheDeviceLanguageToACode) {
    struct Case {
        const char* device;
        std::string_view code;
    };
    // Only the language part before the separator decides: "de-AT" gives the German code and
    // "SK_sk.UTF-8" the Slovak one, whatever the case, region or encoding suffix. The part must
    // match as a whole, so "skx" is not taken for "sk". A language without a code of its own, like
    // "es-ES", and an empty one give English.
    for (const Case& c :
         {Case{"sk-SK", LanguagesConfig::sk_SK}, Case{"sk", LanguagesConfig::sk_SK},
          Case{"SK_sk.UTF-8", LanguagesConfig::sk_SK}, Case{"cs-CZ", LanguagesConfig::cs_CZ},
          Case{"fr-FR", LanguagesConfig::fr_CH}, Case{"de-AT", LanguagesConfig::de_DE},
          Case{"hu-HU", LanguagesConfig::hu_SK}, Case{"nb-NO", LanguagesConfig::nn_NO},
          Case{"no", LanguagesConfig::nn_NO}, Case{"pl-PL", LanguagesConfig::pl_PL},
          Case{"ru-RU", LanguagesConfig::ru_RU}, Case{"en-US", LanguagesConfig::en_GB},
          Case{"es-ES", LanguagesConfig::en_GB}, Case{"", LanguagesConfig::en_GB},
          Case{"skx", LanguagesConfig::en_GB}}) {
        SCOPED_TRACE(c.device);
        EXPECT_EQ(LanguagesConfig::ForSystemLanguage(c.device), c.code);
    }
    // A language given as one of the game's codes (on the command line) stays itself.
    for (const std::string_view code :
         {LanguagesConfig::sk_SK, LanguagesConfig::cs_CZ, LanguagesConfig::en_GB,
          LanguagesConfig::fr_CH, LanguagesConfig::ru_RU, LanguagesConfig::pl_PL,
          LanguagesConfig::hu_SK, LanguagesConfig::de_DE, LanguagesConfig::nn_NO}) {
        EXPECT_EQ(LanguagesConfig::ForSystemLanguage(code), code);
    }
}

class LocalizationManagerTest : public DataFolderTest {
protected:
    // A language list of these codes, each with a text file that names its own language.
    void PutLanguages(const std::vector<std::string>& codes) const {
        // For the codes en-gb and sk-sk this builds "en-gb": "en-gb name", "sk-sk": "sk-sk name",
        // in the order given, which matters because the first entry can become the fallback. The
        // codes are pasted in unescaped, so they must hold no quotes or backslashes.
        std::string list;
        for (const std::string& code : codes) {
            list += (list.empty() ? "" : ", ") + ("\"" + code + "\": \"" + code + " name\"");
            Put("Localization/text_" + code + ".json",
                R"({"world_email-to": "to in )" + code + R"("})");
        }
        Put("Localization/languages.json", "{" + list + "}");
    }
};

TEST_F(LocalizationManagerTest, ChoosesTheDevicesLanguageWhenOfferedElseEnglishElseTheFirst) {
    struct Case {
        const char* device;
        std::vector<std::string> offered;
        const char* chosen;
    };
    // A device language the game has no code for already counts as English, so "es-ES" takes en-gb
    // even behind sk-sk. One with a code that is not offered takes the first entry of the list:
    // "sk-SK" with cs-cz and de-de gives cs-cz.
    const std::vector<Case> cases = {
        {"sk-SK", {"en-gb", "sk-sk"}, "sk-sk"}, {"sk-SK", {"en-gb", "cs-cz"}, "en-gb"},
        {"sk-SK", {"cs-cz", "de-de"}, "cs-cz"}, {"es-ES", {"sk-sk", "en-gb"}, "en-gb"},
        {"es-ES", {"sk-sk", "cs-cz"}, "sk-sk"}, {"", {"de-de", "en-gb"}, "en-gb"},
        {"nb-NO", {"en-gb", "nn-no"}, "nn-no"}, {"hu-HU", {"en-gb", "hu-sk"}, "hu-sk"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " -> " + c.chosen);
        // Each case gets a folder of its own, case1, case2 and so on, so no files of an earlier
        // case remain. It has to be set before the runtime is made and the files are written, as
        // both use it.
        dataFolder = folder.Path() / ("case" + std::to_string(++index));
        engine::Runtime caseRuntime(engine::RuntimeSettings{dataFolder, dataFolder, 1.0 / 60});
        PutLanguages(c.offered);
        SetDeviceLanguage(c.device);

        LocalizationManager& manager = LocalizationManager::INSTANCE();
        // This also shows that nothing carries over from the case before: the first one ends in
        // sk-sk, yet the second starts at en-gb again.
        EXPECT_EQ(manager.GetLanguageCode(), "en-gb") << "before the list is read";
        manager.Initialize();
        ASSERT_TRUE(StepUntil(caseRuntime, [&manager] { return manager.IsInitialize(); }));
        EXPECT_EQ(manager.LanguageCode(), c.chosen);
        EXPECT_EQ(manager.GetInGameText("world_email-to"), std::string("to in ") + c.chosen)
            << "the texts are those of the chosen language";
        // The list must keep the order of the file instead of sorting its keys. For sk-sk, cs-cz a
        // sorted list would begin with cs-cz, and the fallback to the first entry would change
        // with it.
        EXPECT_EQ(manager.GetLanguageDict().begin().key(), c.offered.front()) << "file order";
    }
}

TEST_F(LocalizationManagerTest, InGameTextsFallBackToTheLabelOfTheirKey) {
    Put("Localization/languages.json", R"({"en-gb": "English"})");
    // The values cover the ways a text can be unusable: empty, starting with "@", or not a string.
    // Each of them is treated like a key that is absent.
    Put("Localization/text_en-gb.json", R"({
        "world_email-to": "To:", "world_email-subject": "", "world_email-message": "@Message",
        "world_email-attach": 7, "world_a-b_c-d": "", "title": "Zefo", "caption": "@",
        "(task-code)world4_A_01": "@kept as stored"
    })");
    LocalizationManager& manager = StartLocalization();

    struct Case {
        const char* key;
        const char* text;
    };
    // The label is the part between the first and the second underscore, with dashes as spaces and
    // a capital first letter: "world_email-button-send" gives "Email button send", and
    // "world_a-b_c-d" gives "A b", without its last part. With nothing after the underscore, as in
    // "world_", the key itself comes back.
    for (const Case& c :
         {Case{"world_email-to", "To:"}, Case{"world_email-subject", "Email subject"},
          Case{"world_email-message", "Email message"}, Case{"world_email-attach", "Email attach"},
          Case{"world_email-button-send", "Email button send"}, Case{"world_a-b_c-d", "A b"},
          Case{"title", "Zefo"}, Case{"world_", "world_"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(manager.GetInGameText(c.key), c.text);
    }
    // Neither key has an underscore to cut a label from, and neither has a usable text, so the
    // lookup has to throw. "title" above has no underscore either but gets by, because its stored
    // text is usable.
    for (const char* key : {"caption", "missing"}) {
        SCOPED_TRACE(key);
        try {
            (void)manager.GetInGameText(key);
            ADD_FAILURE() << "no failure";
        } catch (const FrameworkException& e) {
            EXPECT_STREQ(e.what(), "Format of key is not right");
        }
    }
    // Task texts skip the rules of the in-game texts: a leading "@" is returned as it stands, and
    // an absent key gives an empty string where an in-game lookup would build a label or throw.
    EXPECT_EQ(manager.GetTaskText("(task-code)world4_A_01"), "@kept as stored");
    EXPECT_EQ(manager.GetTaskText("(task-code)world4_A_02"), "");
}

TEST_F(LocalizationManagerTest, ReinitializeSwitchesAndReloadsKeepingOldTextsMeanwhile) {
    PutLanguages({"en-gb", "sk-sk"});
    LocalizationManager& manager = StartLocalization();
    ASSERT_EQ(manager.LanguageCode(), "en-gb");

    manager.Reinitialize("sk-sk");
    // The code changes at once, while the texts follow only when the new file has been read.
    // Between the two, the code and the texts belong to different languages, and IsInitialize() is
    // what tells a caller so.
    EXPECT_EQ(manager.LanguageCode(), "sk-sk");
    EXPECT_FALSE(manager.IsInitialize());
    EXPECT_EQ(manager.GetInGameText("world_email-to"), "to in en-gb") << "until the new file is in";
    ASSERT_TRUE(StepUntil(runtime, [&manager] { return manager.IsInitialize(); }));
    EXPECT_EQ(manager.GetInGameText("world_email-to"), "to in sk-sk");

    // A code that is not offered keeps the language and loads its texts again; so does none.
    for (const std::optional<std::string>& code :
         {std::optional<std::string>("xx-xx"), std::optional<std::string>()}) {
        SCOPED_TRACE(code.value_or("no code"));
        // The text differs in each round, "Komu: xx-xx" and then "Komu: ", so the lookup below can
        // pass only if the file was read again and not kept from the round before.
        Put("Localization/text_sk-sk.json",
            R"({"world_email-to": "Komu: )" + code.value_or("") + R"("})");
        manager.Reinitialize(code);
        EXPECT_FALSE(manager.IsInitialize());
        ASSERT_TRUE(StepUntil(runtime, [&manager] { return manager.IsInitialize(); }));
        EXPECT_EQ(manager.LanguageCode(), "sk-sk");
        EXPECT_EQ(manager.GetInGameText("world_email-to"), "Komu: " + code.value_or(""));
    }

    // Two switches in a row end in the last one, whatever the order the reads finish in.
    manager.Reinitialize("en-gb");
    manager.Reinitialize("sk-sk");
    ASSERT_TRUE(StepUntil(runtime, [&manager] { return manager.IsInitialize(); }));
    // The manager may be ready while a read of the first switch is still under way. The extra
    // frames give such a late result time to arrive, so that the checks below would catch it
    // replacing the Slovak texts.
    runtime.RunFrames(5);
    EXPECT_EQ(manager.LanguageCode(), "sk-sk");
    // The last round of the loop above had no code and left "Komu: " in the file.
    EXPECT_EQ(manager.GetInGameText("world_email-to"), "Komu: ");
}

TEST_F(LocalizationManagerTest, UnreadableOrBrokenFilesAreReportedAndCanBeRetried) {
    struct Case {
        const char* name;
        std::optional<std::string> languages;  // no value: no file
        std::optional<std::string> texts;
        std::string message;
    };
    // The expected messages use the root's own spelling of the folder, so they match the logged
    // path character for character.
    const std::string folderText = engine::FileRoot(dataFolder).Text();
    // Each case has one fault, and the other file is present wherever the fault lies in the list,
    // so the message can come only from the fault named. The message is a part of the logged line,
    // not the whole of it.
    const std::vector<Case> cases = {
        {"no language list", std::nullopt, "{}",
         "Can't read file (" + folderText + "/Localization/languages.json)."},
        {"no text file", R"({"en-gb": "English"})", std::nullopt,
         "Can't read file (" + folderText + "/Localization/text_en-gb.json)."},
        {"broken list", R"({"en-gb": "English",)", "{}", "languages.json) is broken"},
        {"list that is no object", R"(["en-gb"])", "{}", "doesn't hold a JSON object"},
        {"broken texts", R"({"en-gb": "English"})", R"({"world_email-to": )",
         "text_en-gb.json) is broken"},
        {"only unusable codes", R"({"../../evil": "Evil", "de-de": 3})", "{}",
         "offers no language"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime caseRuntime(engine::RuntimeSettings{dataFolder, dataFolder, 1.0 / 60});
        // The cases share one data folder, so the files that the previous case put right have to
        // go first; otherwise a case without a file would find the old one.
        std::filesystem::remove_all(dataFolder / "Localization");
        if (c.languages) {
            Put("Localization/languages.json", *c.languages);
        }
        if (c.texts) {
            Put("Localization/text_en-gb.json", *c.texts);
        }
        engine::LogCapture log;
        LocalizationManager& manager = LocalizationManager::INSTANCE();
        manager.Initialize();
        // Waits for the error instead of for IsInitialize(), which stays false after a failed
        // start.
        EXPECT_TRUE(StepUntil(caseRuntime,
                              [&] { return log.Count(engine::LogLevel::Error, c.message) > 0; }));
        // A manager that retried by itself on each frame would log the error again within these
        // frames, and the count of one below would fail.
        caseRuntime.RunFrames(5);
        EXPECT_FALSE(manager.IsInitialize());
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.message), 1u) << "the reason is logged once";

        // Put right, a new start comes up.
        Put("Localization/languages.json", R"({"en-gb": "English"})");
        Put("Localization/text_en-gb.json", R"({"world_email-to": "To:"})");
        // The same manager is started a second time, so a failed start must leave it able to read
        // both files from the beginning.
        manager.Initialize();
        ASSERT_TRUE(StepUntil(caseRuntime, [&manager] { return manager.IsInitialize(); }));
        EXPECT_EQ(manager.GetInGameText("world_email-to"), "To:");
    }
}

TEST_F(LocalizationManagerTest, CodesThatCouldNotNameATextFileAreLeftOut) {
    // Two codes hold path characters and "xx" has a number for a name, which makes the three
    // logged errors and leaves sk-sk and en-gb. Only the Slovak text file is written, as only the
    // chosen language's texts are loaded.
    Put("Localization/languages.json",
        R"({"../../evil": "Evil", "a/b": "Slash", "sk-sk": "Slovenčina", "xx": 5, "en-gb": "English"})");
    Put("Localization/text_sk-sk.json", R"({"world_email-to": "Komu:"})");
    SetDeviceLanguage("fr-FR");
    engine::LogCapture log;
    LocalizationManager& manager = StartLocalization();
    EXPECT_EQ(manager.LanguageCode(), "sk-sk") << "the first usable code is the fallback";
    EXPECT_EQ(manager.GetLanguageDict().size(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is left out"), 3u);
    // A code that was left out of the list cannot come in this way either: it counts as not
    // offered, and the language stays.
    manager.Reinitialize("../../evil");
    EXPECT_EQ(manager.LanguageCode(), "sk-sk");
}

// Loads the settings of this run from a file, as the executable does at start.
void UseSettings(const std::filesystem::path& file) {
    // The error text is not looked at, because a file that does not exist is one of the cases. The
    // settings still remember its path, and a later RememberChoice writes there.
    std::string error;
    UserSettings::Current() = UserSettings::Load(file, error);
}

// The player's last choice is kept in the user settings: it wins over the device's language,
// a language named on the command line wins over it, and a kept code no longer offered is
// passed over.
TEST_F(LocalizationManagerTest, TheKeptChoiceWinsOverTheDeviceButNotOverTheCommandLine) {
    struct Case {
        const char* settings;  // the file's text, or null for no file
        bool commandLine;
        const char* chosen;
    };
    // With the flag set, the kept de-de is ignored and the language set as the device's, sk-sk, is
    // used. A kept value that is no string counts as no choice at all.
    const std::vector<Case> cases = {
        {nullptr, false, "sk-sk"},
        {R"({"language": "de-de", "mute": true})", false, "de-de"},
        {R"({"language": "de-de"})", true, "sk-sk"},
        {R"({"language": "xx-yy"})", false, "sk-sk"},
        {R"({"language": 5})", false, "sk-sk"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings ? c.settings : "no file") +
                     (c.commandLine ? " with --lang" : ""));
        dataFolder = folder.Path() / ("case" + std::to_string(++index));
        engine::Runtime caseRuntime(engine::RuntimeSettings{dataFolder, dataFolder, 1.0 / 60});
        PutLanguages({"en-gb", "sk-sk", "de-de"});
        SetDeviceLanguage("sk-SK");
        if (c.settings != nullptr) {
            Put("config/settings.json", c.settings);
        }
        // The settings and the flag have to be in place before the manager starts, since the
        // language is chosen during the start.
        UseSettings(dataFolder / "config" / "settings.json");
        LocalizationManager::SetCommandLineLanguage(c.commandLine);

        LocalizationManager& manager = StartLocalization();
        EXPECT_EQ(manager.LanguageCode(), c.chosen);

        // Both values outlive the case, and a kept de-de would otherwise decide the language of
        // later cases and tests. The check above is a non-fatal one, so a wrong language does not
        // skip this.
        UserSettings::Current() = UserSettings();
        LocalizationManager::SetCommandLineLanguage(false);
    }
}

TEST_F(LocalizationManagerTest, AChoiceIsKeptWithTheOtherSettings) {
    Put("config/zefo/settings.json", R"({"mute": true, "future": [1, 2]})");
    UseSettings(dataFolder / "config" / "zefo" / "settings.json");
    LocalizationManager::RememberChoice("ru-ru");
    // The file is read back from disk, so the test sees what the next run would load and not just
    // the settings in memory.
    const ConfigDict kept = ConfigDict::parse(Slurp("config/zefo/settings.json"));
    EXPECT_EQ(kept["language"], "ru-ru");
    EXPECT_EQ(kept["mute"], true) << "the other settings stay";
    EXPECT_EQ(kept["future"], (ConfigDict{1, 2})) << "and so do keys this game does not know";

    UseSettings(dataFolder / "elsewhere" / "settings.json");
    LocalizationManager::RememberChoice("de-de");
    EXPECT_EQ(ConfigDict::parse(Slurp("elsewhere/settings.json"))["language"], "de-de")
        << "the first choice makes the file and its folder";
    UserSettings::Current() = UserSettings();
}

}  // namespace
}  // namespace zefo
