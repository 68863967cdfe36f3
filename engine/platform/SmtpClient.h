#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform/MailSettings.h"

namespace engine {

struct MailMessage {
    std::vector<std::string> to;
    std::string subject;
    // Plain text, UTF-8.
    std::string body;
    // JPEG bytes; empty sends no attachment.
    std::vector<std::uint8_t> jpeg;
    std::string attachmentName = "zefo.jpg";
};

struct MailResult {
    bool success = false;
    // Stopped by Cancel or by the client's destruction, not by a fault.
    bool cancelled = false;
    // Why it failed, fit for the log; never holds the password.
    std::string error;
};

// Sends mail by SMTP submission with STARTTLS required and the peer's certificate checked.
//
// One sending at a time runs on a worker thread; its completion waits in a queue until Poll,
// which the owner calls on the main thread, so results are handled where the game runs.
// Destruction cancels a sending in progress and joins the worker.
class SmtpClient final {
public:
    using Completion = std::function<void(const MailResult&)>;
    static constexpr std::chrono::seconds DEFAULT_TIMEOUT{20};

    // Without settings every sending fails at once with `settingsError` as its reason.
    explicit SmtpClient(std::optional<MailSettings> settings, std::string settingsError = {});
    ~SmtpClient();
    SmtpClient(const SmtpClient&) = delete;
    SmtpClient& operator=(const SmtpClient&) = delete;

    bool HasSettings() const { return _settings.has_value(); }
    void SetTimeout(std::chrono::milliseconds timeout) { _timeout = timeout; }

    // Starts the sending; false (and `done` not kept) when one is already in progress.
    bool Send(MailMessage message, Completion done);
    bool IsSending() const { return _sending; }
    // Runs the completions of finished sendings; returns how many ran.
    int Poll();
    // Asks a sending in progress to stop; its completion reports the cancel.
    void Cancel() { _abort = true; }

    // A header value in RFC 2047 encoded words when it is not plain ASCII; line breaks become
    // spaces.
    static std::string EncodeHeaderText(std::string_view text);
    // "Tue, 22 Dec 2026 23:59:00 +0000".
    static std::string FormatDate(std::chrono::system_clock::time_point time);

private:
    MailResult Transfer(const MailMessage& message);
    void JoinWorker();

    std::optional<MailSettings> _settings;
    std::string _settingsError;
    std::chrono::milliseconds _timeout = DEFAULT_TIMEOUT;
    std::thread _worker;
    std::atomic<bool> _sending{false};
    std::atomic<bool> _abort{false};
    std::mutex _mutex;
    std::vector<std::pair<Completion, MailResult>> _finished;
};

}  // namespace engine
