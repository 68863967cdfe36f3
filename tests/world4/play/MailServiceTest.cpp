/*
 * Drives one failed sending from the call to its outcome event, without a network. Both sources of
 * mail settings are emptied, the environment and the settings file, and a listener joins
 * "Mail-sent" before the message goes out. The event has to stay away during the call and come
 * with the next runtime step. The game engine and the mail service are process-wide instances, so
 * the event manager must be set before the listener registers, and the settings path is emptied
 * again at the end.
 */
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/EventCommandListener.h"
#include "framework/GameEngine.h"
#include "framework/GameFrameworkEventManager.h"
#include "world4/play/MailService.h"

namespace {

using zefo::MailService;

class SentRecorder final : public zefo::EventCommandListener {
public:
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any&) override {
        // Name and command are joined so that one comparison checks both.
        commands.push_back(eventName + ":" + eventCommand);
    }
    std::vector<std::string> commands;
};

// Without settings the sending fails at once, yet the outcome still arrives as "Mail-sent" on a
// later frame, as a real sending's would, and the log says why.
TEST(MailServiceTest, WithoutSettingsTheFailureArrivesAsMailSentOnTheNextFrame) {
    for (const char* name : {"ZEFO_MAIL_HOST", "ZEFO_MAIL_FROM", "ZEFO_MAIL_USER",
                             "ZEFO_MAIL_PASSWORD", "ZEFO_MAIL_PORT", "ZEFO_MAIL_CA_FILE"}) {
        unsetenv(name);
    }
    engine::Runtime runtime;
    zefo::GameEngine::INSTANCE().SetEventManager(
        std::make_unique<zefo::GameFrameworkEventManager>());
    SentRecorder recorder;
    zefo::GameEngine::INSTANCE().EventManager().RegisterEventCommandListener("Mail-sent", recorder);
    MailService::SetSettingsFile("/nonexistent/zefo/mail.json");

    engine::LogCapture log;
    MailService& service = MailService::INSTANCE();
    EXPECT_EQ(service.SenderAddress(), "");
    engine::MailMessage message;
    message.to = {"anna@example.com"};
    message.subject = "Robot";
    message.body = "Look!";
    // True means just that the message was accepted; the failure itself travels in the event.
    ASSERT_TRUE(service.Send(message));
    EXPECT_TRUE(recorder.commands.empty()) << "only taken in the frame loop";
    runtime.Step();
    EXPECT_EQ(recorder.commands, (std::vector<std::string>{"Mail-sent:error"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no mail server"), 1u);
    MailService::SetSettingsFile({});
}

}  // namespace
