/*
 * Loads and saves the user's settings file in a temporary folder and checks what survives each
 * round trip. Load returns usable settings even when the file is missing or broken and reports
 * trouble through the error text, and Save writes back to the path given to Load. A broken file
 * blocks saving, so its contents stay as they were. The last test changes environment variables to
 * see where the default file is placed.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "framework/UserSettings.h"

namespace zefo {
namespace {

class UserSettingsTest : public ::testing::Test {
protected:
    // Clears what an interrupted run with the same process id may have left; removing a folder
    // that doesn't exist is no error.
    UserSettingsTest() { std::filesystem::remove_all(folder); }
    ~UserSettingsTest() override { std::filesystem::remove_all(folder); }

    static std::string Text(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& text) const {
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream is closed at the end of the statement, so the text is in the file
        // before a test loads it.
        std::ofstream(file) << text;
    }

    // The process id and test name keep tests that run at the same time out of each other's
    // folders. It must stay declared before file, which is built from it.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("zefo-user-settings-test-" + std::to_string(getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::filesystem::path file = folder / "zefo" / "settings.json";
};

TEST_F(UserSettingsTest, AMissingFileIsTheDefaultsAndSavingCreatesItsFolder) {
    std::string error;
    UserSettings settings = UserSettings::Load(file, error);
    EXPECT_EQ(error, "");
    EXPECT_FALSE(settings.Mute());
    settings.SetMute(true);
    ASSERT_TRUE(settings.Save(error)) << error;
    EXPECT_TRUE(UserSettings::Load(file, error).Mute());
    EXPECT_EQ(error, "");
}

TEST_F(UserSettingsTest, AFileNamedWithoutAFolderIsSavedInTheWorkingFolder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is put back before the final check
    // and before the destructor deletes this folder. Save is checked with EXPECT because ASSERT
    // would return early and skip that.
    std::filesystem::current_path(folder);
    std::string error;
    // A bare file name has an empty parent path, so there is no folder for Save to create.
    UserSettings settings = UserSettings::Load("settings.json", error);
    settings.SetMute(true);
    EXPECT_TRUE(settings.Save(error)) << error;
    std::filesystem::current_path(before);
    EXPECT_TRUE(UserSettings::Load(folder / "settings.json", error).Mute());
}

TEST_F(UserSettingsTest, KeysItDoesNotKnowAreKeptInTheirPlace) {
    Write(R"({"language": "sk-sk", "mute": false, "later": {"a": [1, 2]}})");
    std::string error;
    UserSettings settings = UserSettings::Load(file, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(settings.Text("language"), "sk-sk");
    EXPECT_EQ(settings.Text("mute"), std::nullopt) << "not a text";
    settings.SetMute(true);
    ASSERT_TRUE(settings.Save(error)) << error;
    // "mute" changes in its old position between the two other keys, and the nested value Save
    // knows nothing about is written out whole.
    EXPECT_EQ(Text(file),
              "{\n  \"language\": \"sk-sk\",\n  \"mute\": true,\n  \"later\": {\n    \"a\": [\n"
              "      1,\n      2\n    ]\n  }\n}\n");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(file.parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "no temporary file left beside it";
}

TEST_F(UserSettingsTest, ABrokenFileIsReportedAndNeverOverwritten) {
    // The first text is cut off in the middle of a word; the other two are valid JSON but not
    // objects, and count as broken too.
    for (const char* broken : {"{\"mute\": tru", "[true]", "\"mute\""}) {
        SCOPED_TRACE(broken);
        Write(broken);
        std::string error;
        UserSettings settings = UserSettings::Load(file, error);
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_FALSE(settings.Mute());
        settings.SetMute(true);
        // Emptied so that the next message can only come from Save.
        error.clear();
        EXPECT_FALSE(settings.Save(error));
        EXPECT_NE(error.find("not overwritten"), std::string::npos) << error;
        EXPECT_EQ(Text(file), broken);
    }
}

TEST_F(UserSettingsTest, AMuteThatIsNotTrueOrFalseCountsAsSoundOn) {
    Write(R"({"mute": "yes"})");
    std::string error;
    EXPECT_FALSE(UserSettings::Load(file, error).Mute());
}

TEST_F(UserSettingsTest, TheDefaultFileFollowsTheConfigurationFolder) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Copied because later setenv calls may invalidate the pointer from getenv. The pointer itself
    // is still compared with null at the end, since a variable that is unset differs from an empty
    // one.
    const std::string savedConfig = config != nullptr ? config : "";
    const char* home = std::getenv("HOME");
    const std::string savedHome = home != nullptr ? home : "";

    setenv("XDG_CONFIG_HOME", "/tmp/conf", 1);
    EXPECT_EQ(UserSettings::DefaultFile(), std::filesystem::path("/tmp/conf/zefo/settings.json"));
    // An empty XDG_CONFIG_HOME counts as unset, so the path falls back to .config under HOME.
    setenv("XDG_CONFIG_HOME", "", 1);
    setenv("HOME", "/home/child", 1);
    EXPECT_EQ(UserSettings::DefaultFile(),
              std::filesystem::path("/home/child/.config/zefo/settings.json"));
    unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(UserSettings::DefaultFile().empty());
    std::string error;
    // With neither variable set there is no path, and settings loaded from an empty path refuse to
    // save.
    EXPECT_FALSE(UserSettings::Load({}, error).Save(error));

    // Both variables are unset by now, so only those that existed before need to be restored.
    if (config != nullptr) {
        setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    }
    if (home != nullptr) {
        setenv("HOME", savedHome.c_str(), 1);
    }
}

}  // namespace
}  // namespace zefo
