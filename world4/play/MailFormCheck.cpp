#include "world4/play/MailFormCheck.h"

#include "engine/ui/Utf8.h"
#include "framework/EmailAddressValidator.h"

namespace zefo {

std::vector<std::string> MailFormCheck::SplitRecipients(const std::string& recipients) {
    // Starting with one part means empty text gives one empty entry, and "x; y;" gives "x", "y"
    // and "".
    std::vector<std::string> parts(1);
    for (char c : recipients) {
        if (c == ' ') {
            continue;
        }
        if (c == ';') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// An empty list passes, so Check relies on SplitRecipients returning at least one part.
bool MailFormCheck::CheckMailAddresses(const std::vector<std::string>& emails) {
    for (const std::string& email : emails) {
        if (!EmailAddressValidator::IsValid(email)) {
            return false;
        }
    }
    return true;
}

MailFormCheckResult MailFormCheck::Check(const std::string& recipients, const std::string& subject,
                                         const std::string& message,
                                         const engine::Bitmap* screenshot) {
    MailFormCheckResult result;
    std::vector<std::string> to = SplitRecipients(recipients);
    if (!CheckMailAddresses(to)) {
        result.field = MailFormField::To;
        result.errorKey = "world_email-to-error";
        return result;
    }
    // Characters, not bytes: "čo" is two characters however it is encoded.
    if (engine::CountCodePoints(subject) < MIN_SUBJECT_LENGTH) {
        result.field = MailFormField::Subject;
        result.errorKey = "world_email-subject-error";
        return result;
    }
    if (message.empty()) {
        result.field = MailFormField::Message;
        result.errorKey = "world_email-message-error";
        return result;
    }
    result.message.to = std::move(to);
    result.message.subject = subject;
    result.message.body = message;
    result.message.attachmentName = ATTACHMENT_NAME;
    // Encoding waits until every text has passed, so a refused form costs no JPEG work.
    if (screenshot != nullptr && !screenshot->Empty()) {
        result.message.jpeg = screenshot->EncodeJpg();
    }
    return result;
}

std::string MailFormCheck::SentCommand(const engine::MailResult& result) {
    // Cancelling is tested first, so it wins whatever the success flag says.
    if (result.cancelled) {
        return "cancel";
    }
    return result.success ? "success" : "error";
}

std::string MailFormCheck::StatusTextKey(const std::string& sentCommand) {
    if (sentCommand == "cancel" || sentCommand == "error" || sentCommand == "success" ||
        sentCommand == NOT_SET_UP) {
        return "world_email-status-" + sentCommand;
    }
    return {};
}

}  // namespace zefo
