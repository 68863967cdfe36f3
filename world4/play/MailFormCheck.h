#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SmtpClient.h"
#include "engine/render/Bitmap.h"

namespace zefo {

// The field of the mail form a check refused.
enum class MailFormField { None, To, Subject, Message };

// The outcome of checking the mail form: the first refused field with the key of its
// localised error line, or the message ready for the SMTP client.
struct MailFormCheckResult {
    MailFormField field = MailFormField::None;
    std::string errorKey;
    engine::MailMessage message;

    bool Accepted() const { return field == MailFormField::None; }
};

// The checks of the mail form's send button, in their order: recipients, subject, message.
// Kept apart from the widgets so the form and its tests share one rule.
class MailFormCheck final {
public:
    static constexpr const char* ATTACHMENT_NAME = "zefo.jpg";
    static constexpr std::size_t MIN_SUBJECT_LENGTH = 3;

    // The recipients text with its spaces removed, split at ";" (empty parts kept).
    static std::vector<std::string> SplitRecipients(const std::string& recipients);
    // True when every entry is a valid address.
    static bool CheckMailAddresses(const std::vector<std::string>& emails);
    // With a capture the message carries it as a JPEG "zefo.jpg"; without one it has no attachment.
    static MailFormCheckResult Check(const std::string& recipients, const std::string& subject,
                                     const std::string& message, const engine::Bitmap* screenshot);

    // The "Mail-sent" event command of a finished sending: "cancel", "error" or "success".
    static std::string SentCommand(const engine::MailResult& result);
    // The bubble's command when the mail button is tapped with no account set up.
    static constexpr const char* NOT_SET_UP = "not-set-up";
    // The localised text key of the status bubble for a "Mail-sent" command (or NOT_SET_UP);
    // empty for any other.
    static std::string StatusTextKey(const std::string& sentCommand);
};

}  // namespace zefo
