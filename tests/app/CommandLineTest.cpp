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

TEST(CommandLine, HeadlessScreenshotRunIsRead) {
    const CommandLineResult result = ParseCommandLine(
        {"--headless", "--scene", "MainScreen", "--frames", "30", "--screenshot", "out.png",
         "--size", "640x400", "--fixed-dt", "0.02", "--resources", "r"});
    ASSERT_TRUE(result.options) << result.error;
    const CommandLineOptions& o = *result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "MainScreen");
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 400);
    EXPECT_DOUBLE_EQ(o.fixedDeltaTime, 0.02);
    EXPECT_EQ(o.resources, "r");
    const CommandLineOptions defaults = *ParseCommandLine({}).options;
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.width, 1280);
    EXPECT_EQ(defaults.height, 800);
}

TEST(CommandLine, BadValuesAreRefusedNamingTheOption) {
    const std::vector<std::vector<std::string>> cases{
        {"--frames"},         {"--frames", "0"},      {"--frames", "3x"},    {"--size", "640"},
        {"--size", "0x400"},  {"--size", "99999x10"}, {"--scene"},           {"--screenshot"},
        {"--fixed-dt", "-1"}, {"--fixed-dt", "fast"}, {"--fixed-dt", "nan"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.front() + (arguments.size() > 1 ? " " + arguments[1] : ""));
        const CommandLineResult result = ParseCommandLine(arguments);
        EXPECT_FALSE(result.options);
        EXPECT_NE(result.error.find(arguments.front()), std::string::npos) << result.error;
    }
}

}  // namespace
}  // namespace zefo
