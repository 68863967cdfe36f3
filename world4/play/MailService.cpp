#include "world4/play/MailService.h"

#include "engine/core/Log.h"
#include "framework/GameEngine.h"
#include "world4/play/MailFormCheck.h"

namespace zefo {

void MailService::SetSettingsFile(std::filesystem::path file) {
    _settingsFile = std::move(file);
}

engine::SmtpClient& MailService::Client() {
    if (!_client) {
        std::filesystem::path file =
            _settingsFile.empty() ? engine::MailSettings::DefaultFile() : _settingsFile;
        std::string error;
        std::optional<engine::MailSettings> settings = engine::MailSettings::Load(file, error);
        if (settings) {
            _senderAddress = settings->from;
            _accountSetUp = true;
            _grownUpGate = settings->grownUpGate;
        }
        _client = std::make_unique<engine::SmtpClient>(std::move(settings), error);
    }
    return *_client;
}

std::string MailService::SenderAddress() {
    Client();
    return _senderAddress;
}

bool MailService::IsAccountSetUp() {
    Client();
    return _accountSetUp;
}

bool MailService::IsGrownUpGateOn() {
    Client();
    return _grownUpGate;
}

bool MailService::Send(engine::MailMessage message) {
    // Completions run in Update, on the main thread, where the event manager may be touched.
    return Client().Send(std::move(message), [](const engine::MailResult& result) {
        GameEngine::INSTANCE().EventManager().TriggerEventCommand(
            "Mail-sent", MailFormCheck::SentCommand(result));
    });
}

void MailService::Update() {
    if (_client) {
        _client->Poll();
    }
}

void MailService::OnDestroy() {
    _client.reset();
}

}  // namespace zefo
