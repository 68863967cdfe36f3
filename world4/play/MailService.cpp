#include "world4/play/MailService.h"

#include "engine/core/Log.h"
#include "framework/GameEngine.h"
#include "world4/play/MailFormCheck.h"

namespace zefo {

void MailService::SetSettingsFile(std::filesystem::path file) {
    _settingsFile = std::move(file);
}

void MailService::ReadSettings() {
    if (_settingsRead) {
        return;
    }
    const std::filesystem::path file =
        _settingsFile.empty() ? engine::MailSettings::DefaultFile() : _settingsFile;
    _settingsError.clear();
    _settings = engine::MailSettings::Load(file, _settingsError);
    _accountSetUp = _settings.has_value();
    if (_settings) {
        _senderAddress = _settings->from;
        _grownUpGate = _settings->grownUpGate;
    }
    _settingsRead = true;
}

// The mail library is set up only when mail is sent: setting it up costs more than building a
// task, and asking whether there is an account needs only the settings.
engine::SmtpClient& MailService::Client() {
    if (!_client) {
        ReadSettings();
        _client = std::make_unique<engine::SmtpClient>(_settings, _settingsError);
    }
    return *_client;
}

std::string MailService::SenderAddress() {
    ReadSettings();
    return _senderAddress;
}

bool MailService::IsAccountSetUp() {
    // Read again while there is none, so an account set up while the game runs is used.
    if (!_accountSetUp && !IsSending()) {
        _client.reset();
        _settingsRead = false;
    }
    ReadSettings();
    return _accountSetUp;
}

bool MailService::IsGrownUpGateOn() {
    ReadSettings();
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
