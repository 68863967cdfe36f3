#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace zefo {
namespace {

TEST(CommandLine, HelpAndVersionAreRecognised) {
    const CommandLineResult help = ParseCommandLine({"--help"});
    ASSERT_TRUE(help.options);
    EXPECT_TRUE(help.options->showHelp);
    const CommandLineResult version = ParseCommandLine({"--version"});
    ASSERT_TRUE(version.options);
    EXPECT_TRUE(version.options->showVersion);
    EXPECT_NE(CommandLineHelp().find("--version"), std::string::npos);
}

TEST(CommandLine, UnknownOptionIsRefusedWithItsName) {
    const CommandLineResult result = ParseCommandLine({"--fly"});
    EXPECT_FALSE(result.options);
    EXPECT_NE(result.error.find("--fly"), std::string::npos);
}

}  // namespace
}  // namespace zefo
