/*
 * Pins down how argument lists become options or an error. Each test passes a list to
 * ParseCommandLine and looks at the result: options are present on success, and otherwise error
 * names what was wrong. Accepted values are checked field by field, refusals by searching the
 * message for the option or value. Calls are independent, so a fresh parse also shows the
 * defaults.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace zefo {
namespace {

TEST(CommandLine, HelpAndVersionAreRecognised) {
    const CommandLineResult help = ParseCommandLine({"--help"});
    // ASSERT rather than EXPECT, because the following line dereferences the optional and must not
    // run when it is empty.
    ASSERT_TRUE(help.options);
    EXPECT_TRUE(help.options->showHelp);
    const CommandLineResult version = ParseCommandLine({"--version"});
    ASSERT_TRUE(version.options);
    EXPECT_TRUE(version.options->showVersion);
    // The help text is searched as well, so an option cannot drop out of it unnoticed.
    EXPECT_NE(CommandLineHelp().find("--version"), std::string::npos);
    EXPECT_NE(CommandLineHelp().find("--dump-state"), std::string::npos);
}

TEST(CommandLine, HeadlessRunOptionsAreRead) {
    const CommandLineResult result = ParseCommandLine(
        {"--headless", "--scene", "World4", "--frames", "120", "--fixed-dt", "0.02", "--resources",
         "res", "--data", "dat", "--dump-state", "out.json", "--lang", "sk-sk"});
    // The parser's error is streamed into the failure, which tells at once which argument was
    // refused.
    ASSERT_TRUE(result.options) << result.error;
    const CommandLineOptions& o = *result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "World4");
    EXPECT_EQ(o.frames, 120);
    EXPECT_DOUBLE_EQ(o.fixedDeltaTime, 0.02);
    EXPECT_EQ(o.resourcesDir, "res");
    EXPECT_EQ(o.dataDir, "dat");
    EXPECT_EQ(o.dumpStateFile, "out.json");
    EXPECT_EQ(o.language, "sk-sk");

    // With one flag given, everything else has to come from the defaults.
    const CommandLineOptions defaults = *ParseCommandLine({"--headless"}).options;
    EXPECT_EQ(defaults.scene, "MainScreen");
    EXPECT_EQ(defaults.frames, 1);
    // A default of 1 frame looks the same as an explicit "--frames 1"; framesGiven is what tells
    // them apart.
    EXPECT_FALSE(defaults.framesGiven);
    // Compared as doubles with a tolerance of a few units in the last place, since 1/60 has no
    // exact binary form.
    EXPECT_DOUBLE_EQ(defaults.fixedDeltaTime, 1.0 / 60.0);
    EXPECT_TRUE(defaults.screenshotFile.empty());
    EXPECT_TRUE(defaults.language.empty());
    EXPECT_TRUE(defaults.mailSettingsFile.empty());
    EXPECT_EQ(defaults.width, 1280);
    EXPECT_EQ(defaults.height, 800);
}

TEST(CommandLine, ScreenshotAndSizeAreRead) {
    const CommandLineResult result =
        ParseCommandLine({"--frames", "5", "--screenshot", "shot.png", "--size", "640x400"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_TRUE(result.options->framesGiven);
    EXPECT_EQ(result.options->screenshotFile, "shot.png");
    // "640x400" is split at the x into width 640 and height 400, replacing the default 1280 by
    // 800.
    EXPECT_EQ(result.options->width, 640);
    EXPECT_EQ(result.options->height, 400);
    EXPECT_NE(CommandLineHelp().find("--screenshot"), std::string::npos);

    const CommandLineResult mail = ParseCommandLine({"--mail-settings", "/etc/zefo/mail.json"});
    ASSERT_TRUE(mail.options.has_value()) << mail.error;
    EXPECT_EQ(mail.options->mailSettingsFile, "/etc/zefo/mail.json");
    EXPECT_NE(CommandLineHelp().find("--mail-settings"), std::string::npos);

    const CommandLineResult quiet =
        ParseCommandLine({"--mute", "--settings", "/tmp/zefo/settings.json"});
    ASSERT_TRUE(quiet.options.has_value()) << quiet.error;
    EXPECT_TRUE(quiet.options->mute);
    EXPECT_EQ(quiet.options->settingsFile, "/tmp/zefo/settings.json");
    EXPECT_FALSE(ParseCommandLine({}).options->mute);
    EXPECT_NE(CommandLineHelp().find("--mute"), std::string::npos);
}

TEST(CommandLine, SeedIsAWholeNumber) {
    // This is 2^64 - 1, the largest value of an unsigned 64-bit seed; a parser going through a
    // signed or floating type would lose it.
    const CommandLineResult seeded = ParseCommandLine({"--seed", "18446744073709551615"});
    ASSERT_TRUE(seeded.options) << seeded.error;
    EXPECT_EQ(seeded.options->seed, 18446744073709551615ull);
    // No seed is different from seed 0, so the option stays an empty optional until one is given.
    EXPECT_FALSE(ParseCommandLine({}).options->seed.has_value());
    // The last value is 2^64, one past the range: it has to be refused and not wrap round to 0.
    // "12x" and "1.5" start with valid digits, so stopping at the first bad character is not
    // enough.
    for (const char* bad : {"-1", "12x", "1.5", "18446744073709551616"}) {
        SCOPED_TRACE(bad);
        const CommandLineResult result = ParseCommandLine({"--seed", bad});
        EXPECT_FALSE(result.options);
        EXPECT_NE(result.error.find("--seed"), std::string::npos);
    }
}

TEST(CommandLine, TheCheckerRunsHeadlessWithASeedForWholeSteps) {
    const CommandLineResult checked = ParseCommandLine(
        {"--headless", "--seed", "4", "--monkey", "200", "--monkey-script", "out.json"});
    ASSERT_TRUE(checked.options) << checked.error;
    EXPECT_EQ(checked.options->monkeySteps, 200);
    EXPECT_EQ(checked.options->monkeyScriptFile, "out.json");
    // The first two have a bad step count, the third lacks a seed, the fourth lacks headless mode,
    // and the fifth names a script file without any steps to record.
    const std::vector<std::string> refused[] = {
        {"--headless", "--seed", "4", "--monkey", "0"},
        {"--headless", "--seed", "4", "--monkey", "20x"},
        {"--headless", "--monkey", "20"},
        {"--seed", "4", "--monkey", "20"},
        {"--headless", "--seed", "4", "--monkey-script", "out.json"},
    };
    for (const auto& arguments : refused) {
        SCOPED_TRACE(arguments.back());
        const CommandLineResult result = ParseCommandLine(arguments);
        EXPECT_FALSE(result.options);
        // The message has to name --monkey even when the absent option is another one, such as the
        // seed.
        EXPECT_NE(result.error.find("--monkey"), std::string::npos) << result.error;
    }
}

TEST(CommandLine, TaskIsAWorldAUnitAndAFileOfTheDataFolder) {
    struct Case {
        const char* path;
        const char* unitPath;  // null: refused
        const char* fileName;
    };
    // The first two are accepted, with or without the extension: "01.json" gives the name "01",
    // while "03_sk-sk" stays whole. The others are refused for an empty name, a step to the parent
    // folder, an absolute path, one level too many or too few, an empty unit, and backslashes as
    // separators.
    const Case cases[] = {
        {"world4/unitA/01.json", "world4/unitA", "01"},
        {"world4/unitB/03_sk-sk", "world4/unitB", "03_sk-sk"},
        {"world4/unitA/.json", nullptr, nullptr},
        {"world4/unitA/..", nullptr, nullptr},
        {"world4/../01.json", nullptr, nullptr},
        {"/etc/world4/unitA/01.json", nullptr, nullptr},
        {"world4/unitA/sub/01.json", nullptr, nullptr},
        {"world4/unitA", nullptr, nullptr},
        {"world4//01.json", nullptr, nullptr},
        {"world4\\unitA\\01.json", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const CommandLineResult result = ParseCommandLine({"--task", c.path});
        if (c.unitPath == nullptr) {
            EXPECT_FALSE(result.options);
            EXPECT_NE(result.error.find("--task"), std::string::npos) << result.error;
            // A refused case has no options to compare, and its fileName is null.
            continue;
        }
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_EQ(result.options->taskUnitPath, c.unitPath);
        EXPECT_EQ(result.options->taskFileName, c.fileName);
    }
    EXPECT_TRUE(ParseCommandLine({}).options->taskFileName.empty());
    EXPECT_NE(CommandLineHelp().find("--task FILE"), std::string::npos);
}

TEST(CommandLine, BadOptionsAreRefusedWithTheirName) {
    struct Case {
        std::vector<std::string> arguments;
        // The text the error must contain: the option's name where its value is absent, empty or
        // zero, otherwise mostly the offending value itself.
        const char* mention;
    };
    // "nan" needs its own case because every ordered comparison with it is false, so a plain test
    // for zero or less lets it through. "8x400" is well formed but still refused, so the size has
    // a lower bound as well as a format.
    const Case cases[] = {
        {{"--fly"}, "--fly"},
        {{"--scene"}, "--scene"},
        {{"--frames", "ten"}, "ten"},
        {{"--frames", "-1"}, "-1"},
        {{"--frames", "3x"}, "3x"},
        {{"--fixed-dt", "0"}, "--fixed-dt"},
        {{"--fixed-dt", "nan"}, "nan"},
        {{"--dump-state", ""}, "--dump-state"},
        {{"--screenshot"}, "--screenshot"},
        {{"--mail-settings"}, "--mail-settings"},
        {{"--settings"}, "--settings"},
        {{"--size", "640"}, "640"},
        {{"--size", "8x400"}, "8x400"},
        {{"--size", "640x400x2"}, "640x400x2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mention);
        const CommandLineResult result = ParseCommandLine(c.arguments);
        EXPECT_FALSE(result.options);
        EXPECT_NE(result.error.find(c.mention), std::string::npos) << result.error;
    }
}

}  // namespace
}  // namespace zefo
