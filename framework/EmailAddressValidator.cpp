#include "framework/EmailAddressValidator.h"

#include <regex>

namespace zefo::EmailAddressValidator {

namespace {

const std::regex& Pattern() {
    // "-" is last in the first class: the ECMAScript grammar here rejects a range after \w.
    static const std::regex pattern(
        R"(^([\w.-]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)",
        std::regex::ECMAScript | std::regex::optimize);
    return pattern;
}

}  // namespace

bool IsValid(std::string_view emailaddress) {
    if (emailaddress.size() > MAX_LENGTH) {
        return false;
    }
    return std::regex_match(emailaddress.begin(), emailaddress.end(), Pattern());
}

}  // namespace zefo::EmailAddressValidator
