#include <string>

#include <gtest/gtest.h>

#include "framework/EmailAddressValidator.h"

namespace zefo {
namespace {

using EmailAddressValidator::IsValid;

TEST(EmailAddressValidatorTest, Accepts) {
    for (const char* address :
         {"teacher@school.sk", "john.doe-x_1@mail.example.com", "a@b.info", "me@[192.168.0.1]",
          "me@[1.2.3.45", "me@10.0.0.1", "-.-@-.de", "UPPER@HOST.CZ"}) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(IsValid(address));
    }
}

TEST(EmailAddressValidatorTest, Refuses) {
    const std::string longLabel(300, 'a');
    for (const std::string& text : {
             std::string(""),
             std::string("teacher.school.sk"),     // no "@"
             std::string("teacher@school.abcde"),  // last part of five letters
             std::string("teach er@school.sk"),    // space
             std::string("teacher@school"),        // no dot before the last part
             std::string("teacher@school.s"),      // one letter
             std::string("a@b@c.sk"),
             std::string("teacher@[1.2.3.1234]"),
             std::string("teacher@school.sk\n"),  // a trailing line break must not pass
             std::string("a@b.sk\r\nRCPT TO:<x@y.z>"),
             std::string("a@b.sk\0x", 8),
             std::string("d\xc3\xa1ka@school.sk"),  // word characters are ASCII only
             longLabel + "@school.sk",
         }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(IsValid(text));
    }
}

TEST(EmailAddressValidatorTest, LengthLimitGuardsVeryLongInput) {
    const std::string atLimit = std::string(EmailAddressValidator::MAX_LENGTH - 7, 'a') + "@abc.sk";
    ASSERT_EQ(atLimit.size(), EmailAddressValidator::MAX_LENGTH);
    EXPECT_TRUE(IsValid(atLimit));
    EXPECT_FALSE(IsValid("a" + atLimit));

    // Without the guard these overflow the matcher's stack; they must simply be refused.
    std::string hostile = "a@";
    for (int i = 0; i < 100000; ++i) {
        hostile += "a.";
    }
    EXPECT_FALSE(IsValid(hostile + "sk"));
    EXPECT_FALSE(IsValid(std::string(1'000'000, 'a')));
}

}  // namespace
}  // namespace zefo
