/*
 * Checks the rules of the mail form without any widgets or network. Check takes the three entries
 * and an optional capture, and gives back either the first field at fault with a text key or a
 * finished message. The second half follows a finished sending: its result becomes a command, and
 * the command becomes the key of the text to show.
 */
#include <gtest/gtest.h>

#include "world4/play/MailFormCheck.h"

namespace {

using zefo::MailFormCheck;
using zefo::MailFormField;

TEST(MailFormCheckTest, RecipientsSubjectAndMessageAreCheckedInOrder) {
    struct Case {
        const char* to;
        const char* subject;
        const char* message;
        MailFormField field;
        const char* errorKey;
    };
    // Several rows have more than one mistake, which fixes the order: with a bad address, an empty
    // subject and an empty message only To is reported. An empty part between or after semicolons
    // counts as a bad address, so a trailing semicolon is refused.
    const Case cases[] = {
        {"anna@example.com; teacher@school.org", "Robot", "Look!", MailFormField::None, ""},
        {"anna@example.com;", "Robot", "Look!", MailFormField::To, "world_email-to-error"},
        {"", "Robot", "Look!", MailFormField::To, "world_email-to-error"},
        {"anna@example.com;; b@example.com", "Robot", "Look!", MailFormField::To,
         "world_email-to-error"},
        {"anna(at)example.com", "", "", MailFormField::To, "world_email-to-error"},
        {"anna@example.com", "Hi", "Look!", MailFormField::Subject, "world_email-subject-error"},
        {"anna@example.com", "Hi", "", MailFormField::Subject, "world_email-subject-error"},
        // Two letters in four bytes are still too short; three letters are enough.
        {"anna@example.com", "čo", "Look!", MailFormField::Subject, "world_email-subject-error"},
        {"anna@example.com", "čoň", "Look!", MailFormField::None, ""},
        {"anna@example.com", "Robot", "", MailFormField::Message, "world_email-message-error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.to) + " | " + c.subject + " | " + c.message);
        // A null capture is allowed and is no mistake of the form.
        auto result = MailFormCheck::Check(c.to, c.subject, c.message, nullptr);
        EXPECT_EQ(result.field, c.field);
        EXPECT_EQ(result.errorKey, c.errorKey);
        EXPECT_EQ(result.Accepted(), c.field == MailFormField::None);
    }
}

TEST(MailFormCheckTest, AcceptedFormBuildsTheMessage) {
    // Spaces around each address are trimmed, but the body keeps its closing line break.
    auto result = MailFormCheck::Check(" anna@example.com ;  teacher@school.org", "My drawing",
                                       "Look at it!\n", nullptr);
    ASSERT_TRUE(result.Accepted());
    EXPECT_EQ(result.message.to,
              (std::vector<std::string>{"anna@example.com", "teacher@school.org"}));
    EXPECT_EQ(result.message.subject, "My drawing");
    EXPECT_EQ(result.message.body, "Look at it!\n");
    EXPECT_TRUE(result.message.jpeg.empty()) << "no capture, no attachment";

    engine::Bitmap capture(32, 16, {10, 200, 30, 255});
    result = MailFormCheck::Check("anna@example.com", "My drawing", "Look!", &capture);
    ASSERT_TRUE(result.Accepted());
    EXPECT_EQ(result.message.attachmentName, "zefo.jpg");
    // Guards the two reads below. FF D8 are the bytes that start a JPEG file, so the bitmap was
    // really encoded and not copied as raw pixels.
    ASSERT_GT(result.message.jpeg.size(), 2u);
    EXPECT_EQ(result.message.jpeg[0], 0xFF);
    EXPECT_EQ(result.message.jpeg[1], 0xD8);
}

// A cancelled sending reports only the cancel, never also an error.
TEST(MailFormCheckTest, FinishedSendingsChooseTheirBubbleText) {
    struct Case {
        engine::MailResult result;
        const char* command;
        const char* key;
    };
    const Case cases[] = {
        {{true, false, ""}, "success", "world_email-status-success"},
        {{false, false, "Login denied"}, "error", "world_email-status-error"},
        {{false, true, "the sending was cancelled"}, "cancel", "world_email-status-cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The command is the link between the two functions, so each row checks both halves with
        // the same word.
        EXPECT_EQ(MailFormCheck::SentCommand(c.result), c.command);
        EXPECT_EQ(MailFormCheck::StatusTextKey(c.command), c.key);
    }
    // An unknown or empty command gives an empty key instead of a failure.
    EXPECT_EQ(MailFormCheck::StatusTextKey("other"), "");
    EXPECT_EQ(MailFormCheck::StatusTextKey(""), "");
}

}  // namespace
