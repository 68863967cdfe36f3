/*
 * Checks how mail settings are put together from a JSON file and environment variables, and which
 * inputs are turned down. A test usually puts a file in its own temporary folder, sets variables,
 * calls Load and looks either at the fields or at the error text. The environment belongs to the
 * whole process, so the fixture clears the mail variables before and after each test. Since the
 * file may hold a password, its permissions and the wording of errors are tested along with the
 * values.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/platform/MailSettings.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::MailSettings;

// A further ZEFO_MAIL variable used by a test belongs in this list, or its value would leak into
// the next test.
constexpr const char* VARIABLES[] = {"ZEFO_MAIL_HOST", "ZEFO_MAIL_PORT",     "ZEFO_MAIL_FROM",
                                     "ZEFO_MAIL_USER", "ZEFO_MAIL_PASSWORD", "ZEFO_MAIL_CA_FILE"};

class MailSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : VARIABLES) {
            unsetenv(name);
        }
        _folder = _temporary.Path();
    }
    void TearDown() override {
        for (const char* name : VARIABLES) {
            unsetenv(name);
        }
    }
    fs::path Write(const std::string& text) {
        fs::path file = _folder / "mail.json";
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before the mode is set. Mode 600 is what a file with a password needs to be
        // accepted. Each call overwrites the same mail.json.
        std::ofstream(file) << text;
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        return file;
    }
    engine::testing::TemporaryFolder _temporary;
    fs::path _folder;
};

TEST_F(MailSettingsTest, FileFieldsAreOverriddenByTheEnvironment) {
    fs::path file = Write(R"({"host": "smtp.example.test", "port": 2525, "from": "a@example.test",
                              "user": "a", "password": "pw-file", "caFile": "/etc/ca.pem"})");
    std::string error;
    auto settings = MailSettings::Load(file, error);
    ASSERT_TRUE(settings.has_value()) << error;
    EXPECT_EQ(settings->host, "smtp.example.test");
    EXPECT_EQ(settings->port, 2525);
    EXPECT_EQ(settings->from, "a@example.test");
    EXPECT_EQ(settings->user, "a");
    EXPECT_EQ(settings->password, "pw-file");
    EXPECT_EQ(settings->caFile, "/etc/ca.pem");
    EXPECT_TRUE(settings->grownUpGate) << "the gate is on unless the file turns it off";

    // Three of the six variables are set, and user must still come from the file: the environment
    // wins field by field, not as a whole.
    setenv("ZEFO_MAIL_HOST", "mail.other.test", 1);
    setenv("ZEFO_MAIL_PASSWORD", "pw-env", 1);
    setenv("ZEFO_MAIL_PORT", "465", 1);
    settings = MailSettings::Load(file, error);
    ASSERT_TRUE(settings.has_value()) << error;
    EXPECT_EQ(settings->host, "mail.other.test");
    EXPECT_EQ(settings->password, "pw-env");
    EXPECT_EQ(settings->port, 465);
    EXPECT_EQ(settings->user, "a");
}

TEST_F(MailSettingsTest, EnvironmentAloneIsEnoughAndThePortDefaultsToSubmission) {
    setenv("ZEFO_MAIL_HOST", "smtp.example.test", 1);
    setenv("ZEFO_MAIL_FROM", "a@example.test", 1);
    std::string error;
    // A file that does not exist is no error as long as host and sender come from the environment.
    auto settings = MailSettings::Load(_folder / "missing.json", error);
    ASSERT_TRUE(settings.has_value()) << error;
    EXPECT_EQ(settings->port, 587);
    EXPECT_TRUE(settings->password.empty());
}

TEST_F(MailSettingsTest, TheGrownUpGateIsTurnedOffOnlyByFalse) {
    std::string error;
    auto settings = MailSettings::Load(
        Write(R"({"host": "h", "from": "a@b", "grown-up-gate": false})"), error);
    ASSERT_TRUE(settings.has_value()) << error;
    EXPECT_FALSE(settings->grownUpGate);
}

// Each is refused with a reason, and the reason never quotes the file (it holds the password).
TEST_F(MailSettingsTest, BadSettingsAreRefusedWithAReason) {
    // A null text means no file at all, a null port means the variable is unset, and reason is a
    // piece of the expected error.
    struct Case {
        const char* text;
        const char* port;
        const char* reason;
    };
    // Among the less obvious entries, the third lacks its closing brace, 70000 is above the
    // highest port 65535, and 58x must be refused rather than read as 58.
    const Case cases[] = {
        {nullptr, nullptr, "no mail server"},
        {R"({"from": "a@example.test", "password": "pw-hidden"})", nullptr, "no mail server"},
        {R"({"host": "h", "from": "a@b", "password": "pw-hidden")", nullptr, "not a JSON object"},
        {R"([1, 2])", nullptr, "not a JSON object"},
        {R"({"host": 5, "from": "a@b", "password": "pw-hidden"})", nullptr,
         "\"host\" must be a string"},
        {R"({"host": "h", "from": "a@b", "port": 70000, "password": "pw-hidden"})", nullptr,
         "\"port\""},
        {R"({"host": "h", "from": "a@b", "password": "pw-hidden"})", "58x", "ZEFO_MAIL_PORT"},
        // A quoted "false" would otherwise leave the gate on without a word.
        {R"({"host": "h", "from": "a@b", "grown-up-gate": "false", "password": "pw-hidden"})",
         nullptr, "\"grown-up-gate\" must be true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "no file");
        fs::path file = c.text != nullptr ? Write(c.text) : _folder / "none.json";
        if (c.port != nullptr) {
            setenv("ZEFO_MAIL_PORT", c.port, 1);
        } else {
            // Otherwise the 58x of the case before would still be set when the quoted gate value
            // is tested.
            unsetenv("ZEFO_MAIL_PORT");
        }
        std::string error;
        EXPECT_FALSE(MailSettings::Load(file, error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find("pw-hidden"), std::string::npos) << error;
    }
}

// A folder or a pipe in the file's place is refused at once (a pipe must not block the game),
// and so is a password that other users can read; settings without a password may be shared.
TEST_F(MailSettingsTest, OnlyARegularFileIsReadAndAPasswordMustBePrivate) {
    const std::string settings = R"({"host": "h", "from": "a@b", "password": "pw-hidden"})";
    std::string error;

    const fs::path folder = _folder / "folder.json";
    fs::create_directory(folder);
    EXPECT_FALSE(MailSettings::Load(folder, error).has_value());
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;

    const fs::path pipe = _folder / "pipe.json";
    // The mode is private, so the refusal can only be about the kind of file. Nothing ever writes
    // to the pipe, so a plain blocking open for reading would wait forever.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(MailSettings::Load(pipe, error).has_value());
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;

    const fs::path file = Write(settings);
    for (const fs::perms shared : {fs::perms::group_read, fs::perms::others_read}) {
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | shared);
        EXPECT_FALSE(MailSettings::Load(file, error).has_value());
        EXPECT_NE(error.find("chmod 600 " + file.string()), std::string::npos) << error;
        EXPECT_EQ(error.find("pw-hidden"), std::string::npos) << error;
    }
    // The same content loads again at mode 600, which shows that the extra read bit alone was the
    // cause.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(MailSettings::Load(file, error).has_value()) << error;

    // Write replaces the earlier mail.json, so no password is left in it when others are given
    // read access.
    const fs::path open = Write(R"({"host": "h", "from": "a@b"})");
    fs::permissions(open, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_TRUE(MailSettings::Load(open, error).has_value()) << error;
}

TEST_F(MailSettingsTest, DefaultFileIsInTheUsersConfigurationFolder) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied, because the setenv below may invalidate the pointer from getenv; after that, saved
    // only tells whether there was a value.
    std::string keep = saved != nullptr ? saved : "";
    setenv("XDG_CONFIG_HOME", "/home/kid/.cfg", 1);
    EXPECT_EQ(MailSettings::DefaultFile(), fs::path("/home/kid/.cfg/zefo/mail.json"));
    unsetenv("XDG_CONFIG_HOME");
    if (const char* home = std::getenv("HOME")) {
        EXPECT_EQ(MailSettings::DefaultFile(), fs::path(home) / ".config/zefo/mail.json");
    }
    // If the variable was not set before, the unsetenv above has already restored that state.
    if (saved != nullptr) {
        setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    }
}

}  // namespace
