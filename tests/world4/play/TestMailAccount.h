#pragma once

#include "tests/support/TemporaryFolder.h"
#include "world4/play/MailService.h"

namespace zefo::testing {

// A mail account set up for as long as it lives, with the grown-up gate off, so the mail button
// opens the form; no server is reached unless a message is sent.
class TestMailAccount final {
public:
    TestMailAccount() {
        _folder.Put("mail.json", R"({"host": "localhost", "from": "zefo@example.org", "grown-up-gate": false})");
        MailService::SetSettingsFile(_folder.Path() / "mail.json");
    }
    ~TestMailAccount() { MailService::SetSettingsFile({}); }
    TestMailAccount(const TestMailAccount&) = delete;
    TestMailAccount& operator=(const TestMailAccount&) = delete;

private:
    engine::testing::TemporaryFolder _folder;
};

}  // namespace zefo::testing
