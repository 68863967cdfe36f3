/*
 * Checks that a log line reaches the open file with its level in brackets, and a live LogCapture
 * whether or not a file is open.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(Log, LinesGoToTheFileAndToCapturesWithTheirLevel) {
    // The process id keeps test processes running side by side from sharing one file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("zefo-log-test-" + std::to_string(getpid()) + ".txt");
    std::filesystem::remove(file);
    LogCapture capture;
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Info("history dump");
    Log::Warning("point repeats the last one");
    Log::Error("no input controller");
    Log::CloseFile();
    Log::Info("after closing");

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(
        text.str(),
        "[info] history dump\n[warning] point repeats the last one\n[error] no input controller\n");
    // Counts "history dump" and "after closing": the capture goes on after the file is closed.
    EXPECT_EQ(capture.Count(LogLevel::Info), 2u);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "repeats"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, "repeats"), 0u);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
