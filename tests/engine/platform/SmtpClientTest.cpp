/*
 * Sends real mail to a local SMTP server and compares what the server stored with what was sent; a
 * few tests at the end need no server. The suite makes certificates, starts the server as a child
 * process and learns its port from a file, in that order, and all server tests share the result. A
 * test takes its settings from Settings(), sends, and polls the client until the completion
 * arrives. The server leaves one numbered folder per message, so tests count the folders before
 * and after a sending and open the new one.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include <SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/SmtpClient.h"
#include "engine/render/Bitmap.h"
#include "tests/support/TemporaryFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::MailMessage;
using engine::MailResult;
using engine::MailSettings;
using engine::SmtpClient;

constexpr const char* USER = "robot@example.test";
constexpr const char* PASSWORD = "s3cret-Pa55-word";

// Reads in binary so that attachment bytes come back unchanged. A file that cannot be opened gives
// an empty string, which atoi in the port check turns into 0.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A real submission server on 127.0.0.1, with its own certificate authority, for the whole suite.
class SmtpServerTest : public testing::Test {
protected:
    // Trouble is only noted here, in _skipReason or _setupError, and SetUp turns the note into a
    // skip or a failure of each test. An aiosmtpd that cannot be imported skips; certificates,
    // start or port going wrong fails.
    static void SetUpTestSuite() {
        if (std::system("/usr/bin/python3 -c 'import aiosmtpd' >/dev/null 2>&1") != 0) {
            _skipReason = "/usr/bin/python3 cannot import aiosmtpd (install python3-aiosmtpd)";
            return;
        }
        _temporary = std::make_unique<engine::testing::TemporaryFolder>();
        _folder = _temporary->Path();
        if (!MakeCertificates()) {
            _setupError = "openssl could not make the test certificates";
            return;
        }
        fs::create_directory(_folder / "out");
        std::string script = std::string(ZEFO_SOURCE_DIR) + "/tests/support/smtp_server.py";
        std::vector<std::string> args = {"/usr/bin/python3",
                                         script,
                                         (_folder / "out").string(),
                                         "300",
                                         (_folder / "server.pem").string(),
                                         (_folder / "server.key").string(),
                                         USER,
                                         PASSWORD};
        // The pointers lead into the strings of args, which therefore must not change or go away
        // before posix_spawn has run.
        std::vector<char*> argv;
        for (auto& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        std::string log = (_folder / "server.log").string();
        // The actions run in the order added: descriptor 1 is opened on the log first, then 2
        // becomes a copy of it, so errors land in the same file.
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&_server, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            _server = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
        auto end = std::chrono::steady_clock::now() + 20s;
        while (_server != 0 && !fs::exists(_folder / "out" / "ready") &&
               std::chrono::steady_clock::now() < end) {
            int status = 0;
            // A server that ended early is reaped here, which also ends the wait. The 0 keeps
            // TearDownTestSuite from signalling a process id that may by then belong to something
            // else.
            if (waitpid(_server, &status, WNOHANG) == _server) {
                _server = 0;
            }
            std::this_thread::sleep_for(20ms);
        }
        if (!fs::exists(_folder / "out" / "ready")) {
            _setupError = "the test SMTP server did not start: " + ReadText(log);
            return;
        }
        // The server binds a port the system picks and writes it down once it listens.
        _port = std::atoi(ReadText(_folder / "out" / "ready").c_str());
        if (_port <= 0) {
            _setupError = "the test SMTP server gave no port: " + ReadText(log);
        }
    }

    static void TearDownTestSuite() {
        if (_server != 0) {
            kill(_server, SIGTERM);
            // Waiting after the signal makes sure the process is gone before the folder it writes
            // to is released.
            waitpid(_server, nullptr, 0);
            _server = 0;
        }
        _temporary.reset();
        _folder.clear();
    }

    void SetUp() override {
        if (!_skipReason.empty()) {
            GTEST_SKIP() << _skipReason;
        }
        ASSERT_TRUE(_setupError.empty()) << _setupError;
    }

    // Makes two authorities: ca signs the server's certificate, while other signs nothing and
    // serves the test in which the client must distrust the server. The commands are chained with
    // &&, so the first failure stops them and gives false; their output is kept in openssl.log.
    static bool MakeCertificates() {
        std::string f = _folder.string();
        std::ofstream(_folder / "server.ext")
            << "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
               "extendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n";
        auto authority = [&](const std::string& name, const std::string& cn) {
            return "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj '/CN=" + cn +
                   "' -addext basicConstraints=critical,CA:TRUE -addext "
                   "keyUsage=critical,keyCertSign,cRLSign"
                   " -keyout " +
                   f + "/" + name + ".key -out " + f + "/" + name + ".pem";
        };
        std::string commands =
            authority("ca", "Zefo Test CA") + " && " + authority("other", "Other Test CA") +
            " && openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout " + f +
            "/server.key -out " + f + "/server.csr && openssl x509 -req -days 2 -in " + f +
            "/server.csr -CA " + f + "/ca.pem -CAkey " + f + "/ca.key -CAcreateserial -out " + f +
            "/server.pem -extfile " + f + "/server.ext";
        return std::system(("(" + commands + ") >" + f + "/openssl.log 2>&1").c_str()) == 0;
    }

    // Settings that the server accepts; the refusal tests change single fields of them. Usable
    // only once the server is up, as _port is 0 until then.
    static MailSettings Settings() {
        MailSettings settings;
        settings.host = "127.0.0.1";
        settings.port = _port;
        settings.from = USER;
        settings.user = USER;
        settings.password = PASSWORD;
        settings.caFile = (_folder / "ca.pem").string();
        return settings;
    }

    static int MessageCount() {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(_folder / "out")) {
            // The condition counts as 0 or 1: message-3 is counted, message-3.tmp is not.
            count += entry.path().filename().string().starts_with("message-") &&
                     entry.path().extension() != ".tmp";
        }
        return count;
    }

    // Sends one message and polls until it completes. The completion is called from within Poll,
    // on this thread, so result needs no lock. An empty return means that Send refused or that 40
    // seconds went by, as opposed to a result that reports a failure.
    static std::optional<MailResult> SendAndWait(const MailSettings& settings,
                                                 MailMessage message) {
        SmtpClient client(settings);
        std::optional<MailResult> result;
        if (!client.Send(std::move(message), [&](const MailResult& r) { result = r; })) {
            return std::nullopt;
        }
        auto end = std::chrono::steady_clock::now() + 40s;
        while (!result && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(10ms);
            client.Poll();
        }
        return result;
    }

    // Static because the whole suite shares them: they are filled before the first test and
    // released after the last. A _server of 0 means there is no process to stop.
    static inline std::string _skipReason;
    static inline std::string _setupError;
    static inline std::unique_ptr<engine::testing::TemporaryFolder> _temporary;
    static inline fs::path _folder;
    static inline int _port = 0;
    static inline pid_t _server = 0;
};

TEST_F(SmtpServerTest, DeliversTheDrawingToEveryRecipient) {
    engine::Bitmap drawing(64, 48, {255, 255, 255, 255});
    for (int x = 0; x < 64; ++x) {
        drawing.SetPixel(x, 20, {0, 0, 255, 255});
    }
    MailMessage message;
    message.to = {"anna@example.test", "teacher@school.example"};
    message.subject = "Ďakujem - obrázek";
    // Accents, an equals sign and a line of more than 100 characters are things that mail
    // encodings escape or fold, and the body must still come back exactly as given.
    message.body =
        "Hello from the robot!\nPozdrav, čičmanský vzor = 42 " + std::string(100, 'x') + "\n";
    message.jpeg = drawing.EncodeJpg();
    int before = MessageCount();

    engine::LogCapture log;
    auto result = SendAndWait(Settings(), message);
    ASSERT_TRUE(result.has_value()) << "no completion in time";
    ASSERT_TRUE(result->success) << result->error;
    EXPECT_FALSE(log.Contains(PASSWORD));
    ASSERT_EQ(MessageCount(), before + 1);

    // Messages are numbered from 1 in order of arrival: with two there before, the new one is
    // message-3.
    fs::path folder = _folder / "out" / ("message-" + std::to_string(before + 1));
    auto envelope = nlohmann::json::parse(ReadText(folder / "envelope.json"));
    EXPECT_EQ(envelope["from"], USER);
    EXPECT_EQ(envelope["to"], nlohmann::json(message.to));
    auto parsed = nlohmann::json::parse(ReadText(folder / "parsed.json"));
    EXPECT_EQ(parsed["subject"], message.subject);
    EXPECT_EQ(parsed["to"], "anna@example.test, teacher@school.example");
    EXPECT_EQ(parsed["body"], message.body);
    EXPECT_FALSE(parsed["date"].get<std::string>().empty());
    EXPECT_FALSE(parsed["message_id"].get<std::string>().empty());
    ASSERT_EQ(parsed["attachments"].size(), 1u);
    EXPECT_EQ(parsed["attachments"][0]["filename"], "zefo.jpg");
    EXPECT_EQ(parsed["attachments"][0]["content_type"], "image/jpeg");

    std::string bytes = ReadText(folder / parsed["attachments"][0]["file"].get<std::string>());
    EXPECT_EQ(bytes, std::string(message.jpeg.begin(), message.jpeg.end()));
    // SDL reads straight from bytes without copying, so the string must stay alive until the
    // picture is loaded; the 1 has the stream closed afterwards.
    SDL_Surface* picture =
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 64);
    EXPECT_EQ(picture->h, 48);
    SDL_FreeSurface(picture);
    EXPECT_FALSE(ReadText(folder / "raw.eml").find(PASSWORD) != std::string::npos);
}

TEST_F(SmtpServerTest, NoPictureSendsNoAttachment) {
    MailMessage message;
    message.to = {"anna@example.test"};
    message.subject = "Plain";
    message.body = "Just words.";
    int before = MessageCount();
    auto result = SendAndWait(Settings(), message);
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->success) << result->error;
    ASSERT_EQ(MessageCount(), before + 1);
    auto parsed = nlohmann::json::parse(
        ReadText(_folder / "out" / ("message-" + std::to_string(before + 1)) / "parsed.json"));
    EXPECT_EQ(parsed["subject"], "Plain");
    EXPECT_TRUE(parsed["attachments"].empty());
}

// Each sending fails, nothing reaches the server, and the log never holds the password.
TEST_F(SmtpServerTest, RefusedSendingsFailWithTheReason) {
    struct Case {
        const char* name;
        std::string caFile;
        std::string password;
        const char* reason;
    };
    // Each case differs from the working settings in one field, so the first fails at the
    // certificate check, and the second gets past it and fails at the login.
    std::vector<Case> cases = {
        {"certificate from another authority", (_folder / "other.pem").string(), PASSWORD,
         "certificate"},
        {"wrong password", (_folder / "ca.pem").string(), "wrong-Pa55", "Login denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailSettings settings = Settings();
        settings.caFile = c.caFile;
        settings.password = c.password;
        MailMessage message;
        message.to = {"anna@example.test"};
        message.subject = "Refused";
        message.body = "Never delivered.";
        int before = MessageCount();
        engine::LogCapture log;
        auto result = SendAndWait(settings, message);
        ASSERT_TRUE(result.has_value()) << "no completion in time";
        EXPECT_FALSE(result->success);
        EXPECT_NE(result->error.find(c.reason), std::string::npos) << result->error;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.reason), 1u);
        // Two searches, because in the second case the password sent is not the server's.
        EXPECT_FALSE(log.Contains(PASSWORD));
        EXPECT_FALSE(log.Contains(c.password));
        EXPECT_EQ(MessageCount(), before);
    }
}

TEST_F(SmtpServerTest, DestroyingTheClientCancelsTheSending) {
    bool completed = false;
    {
        SmtpClient client(Settings());
        MailMessage message;
        message.to = {"anna@example.test"};
        message.subject = "Cancelled";
        message.body = "Quit before it is done.";
        ASSERT_TRUE(client.Send(message, [&](const MailResult&) { completed = true; }));
        EXPECT_FALSE(client.Send(message, nullptr)) << "a second sending while one runs";
    }
    // The worker is joined and its completion, never polled, is dropped with the client.
    EXPECT_FALSE(completed);
}

TEST_F(SmtpServerTest, ACancelledSendingReportsTheCancel) {
    SmtpClient client(Settings());
    MailMessage message;
    message.to = {"anna@example.test"};
    message.subject = "Cancelled";
    message.body = "Stopped on the way.";
    std::optional<MailResult> result;
    ASSERT_TRUE(client.Send(message, [&](const MailResult& r) { result = r; }));
    // The outcome of a cancelled sending is still fetched with Poll, and cancelled tells it apart
    // from an ordinary failure.
    client.Cancel();
    auto end = std::chrono::steady_clock::now() + 30s;
    while (!result && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(10ms);
        client.Poll();
    }
    ASSERT_TRUE(result.has_value()) << "no completion in time";
    EXPECT_TRUE(result->cancelled);
    EXPECT_FALSE(result->success);
}

// With no settings Send still accepts the message, and the failure arrives through the next Poll
// like any other result, so callers need no second path for it. Poll returns 1 for the one
// completion it delivered.
TEST(SmtpClientTest, WithoutSettingsASendingFailsAtOnce) {
    engine::LogCapture log;
    SmtpClient client(std::nullopt, "no mail server is set");
    std::optional<MailResult> result;
    ASSERT_TRUE(client.Send(MailMessage{{"anna@example.test"}, "Hi", "Body", {}, "zefo.jpg"},
                            [&](const MailResult& r) { result = r; }));
    EXPECT_FALSE(client.IsSending());
    EXPECT_EQ(client.Poll(), 1);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->success);
    EXPECT_FALSE(result->cancelled);
    EXPECT_NE(result->error.find("no mail server is set"), std::string::npos);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no mail server is set"), 1u);
}

TEST(SmtpClientTest, HeaderTextIsEncodedOnlyWhenNeeded) {
    EXPECT_EQ(SmtpClient::EncodeHeaderText("My drawing"), "My drawing");
    // A line break in a subject must not start a header of its own.
    EXPECT_EQ(SmtpClient::EncodeHeaderText("Hi\r\nBcc: x@y"), "Hi  Bcc: x@y");
    // The first letter is the two bytes C4 8E, so the word has 8 bytes and gives 12 base64
    // characters, the last one padding.
    EXPECT_EQ(SmtpClient::EncodeHeaderText("Ďakujem"), "=?UTF-8?B?xI5ha3VqZW0=?=");
    // Long text: every encoded word within 75 characters, no character cut in two.
    std::string longText;
    // 40 letters of two bytes are 80 bytes. The frame around an encoded word takes 12 of its 75
    // characters, leaving room for 60 of base64, or 45 bytes. That is 22 whole letters at most, so
    // the other 18 need a second word.
    for (int i = 0; i < 40; ++i) {
        longText += "č";
    }
    std::string encoded = SmtpClient::EncodeHeaderText(longText);
    std::istringstream words(encoded);
    std::string word;
    int count = 0;
    while (words >> word) {
        ++count;
        EXPECT_LE(word.size(), 75u) << word;
    }
    EXPECT_EQ(count, 2);
    EXPECT_EQ(SmtpClient::EncodeHeaderText("č"), "=?UTF-8?B?xI0=?=");
}

TEST(SmtpClientTest, DateIsInMailForm) {
    // 2026-12-22 23:59:07 UTC, a Tuesday.
    auto time = std::chrono::system_clock::from_time_t(1797983947);
    // So close to midnight the day gives a wrong zone away: one hour east of UTC it is already
    // Wednesday, 23 Dec.
    EXPECT_EQ(SmtpClient::FormatDate(time), "Tue, 22 Dec 2026 23:59:07 +0000");
}

}  // namespace
