#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/MailSettings.h"
#include "engine/platform/SmtpClient.h"
#include "framework/SingletonComponent.h"

namespace zefo {

// Owns the SMTP client for the whole run, so a message handed over by the mail form goes on
// being sent after the form is destroyed. Each frame it takes finished sendings on the main
// thread and raises "Mail-sent" with "cancel", "error" or "success". Its destruction (quitting)
// cancels a sending in progress.
class MailService final : public SingletonComponent<MailService> {
public:
    // The settings file read when the client is first needed; empty uses the default place.
    static void SetSettingsFile(std::filesystem::path file);

    // Hands the message to the client; false while another sending is in progress.
    bool Send(engine::MailMessage message);
    bool IsSending() const { return _client && _client->IsSending(); }
    // The sender address of the settings, empty when there are none.
    std::string SenderAddress();
    // Whether an account is set up (a host and a sender); without one nothing can leave. Until
    // one is, each call reads the settings again.
    bool IsAccountSetUp();
    // Whether the grown-up gate comes before the mail form (only asked with an account).
    bool IsGrownUpGateOn();

    void Update() override;
    void OnDestroy() override;

private:
    engine::SmtpClient& Client();
    // The settings file, read once until an account is looked for again while there is none.
    void ReadSettings();

    static inline std::filesystem::path _settingsFile;
    std::unique_ptr<engine::SmtpClient> _client;
    std::optional<engine::MailSettings> _settings;
    std::string _settingsError;
    bool _settingsRead = false;
    std::string _senderAddress;
    bool _accountSetUp = false;
    bool _grownUpGate = true;
};

}  // namespace zefo
