#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "scene_common/LocalizationManager.h"
#include "tests/support/TemporaryFolder.h"

namespace zefo::testing {

// Runs frames until done holds, giving the file worker a moment between frames; false when it
// still does not hold after maxFrames.
inline bool StepUntil(engine::Runtime& runtime, const std::function<bool()>& done,
                      int maxFrames = 1000) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        runtime.Step();
        if (!done()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return done();
}

// A runtime over a fresh data folder of the test's own, and a device language of the test's
// choosing ("en-GB" unless set).
class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() : DataFolderTest(std::filesystem::path()) {}
    // The data folder is `below` inside the temporary folder ("" for the folder itself).
    explicit DataFolderTest(const std::filesystem::path& below)
        : dataFolder(below.empty() ? folder.Path() : folder.Path() / below),
          runtime(engine::RuntimeSettings{dataFolder, dataFolder, 1.0 / 60.0}) {
        std::filesystem::create_directories(dataFolder);
        SetDeviceLanguage("en-GB");
    }
    ~DataFolderTest() override { LocalizationManager::SetSystemLanguageSource({}); }

    static void SetDeviceLanguage(const std::string& language) {
        LocalizationManager::SetSystemLanguageSource([language] { return language; });
    }

    // Writes a file of the data folder, making its folders.
    void Put(const std::string& relative, const std::string& content) const {
        const std::filesystem::path path = dataFolder / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    std::string Slurp(const std::string& relative) const {
        return engine::testing::TemporaryFolder::Slurp(dataFolder / relative);
    }

    // Brings the localisation of the current runtime up; fails the test when it does not come
    // up.
    static LocalizationManager& StartLocalization() {
        LocalizationManager& manager = LocalizationManager::INSTANCE();
        manager.Initialize();
        EXPECT_TRUE(StepUntil(engine::Runtime::Get(), [&manager] {
            return manager.IsInitialize();
        })) << "the localisation did not come up";
        return manager;
    }

    engine::testing::TemporaryFolder folder;
    std::filesystem::path dataFolder;
    engine::Runtime runtime;
};

}  // namespace zefo::testing
