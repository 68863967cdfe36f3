/*
 * Checks that lines logged while a file is open reach it with a level prefix, and that a capture
 * counts lines by level and text with or without an open file.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

TEST(Log, LinesGoToTheFileAndToCapturesWithTheirLevel) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "log.txt";
    LogCapture capture;
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Info("history dump");
    Log::Warning("point repeats the last one");
    Log::Error("no input controller");
    Log::CloseFile();
    // The file text expected below lacks this line, but the capture still counts it, hence two
    // Info lines.
    Log::Info("after closing");

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(
        text.str(),
        "[info] history dump\n[warning] point repeats the last one\n[error] no input controller\n");
    EXPECT_EQ(capture.Count(LogLevel::Info), 2u);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "repeats"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, "repeats"), 0u);
}

}  // namespace
}  // namespace engine
