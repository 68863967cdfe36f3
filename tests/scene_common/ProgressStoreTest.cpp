#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scene_common/ProgressStore.h"

namespace zefo {
namespace {

using ::testing::HasSubstr;

class ProgressStoreTest : public ::testing::Test {
protected:
    ProgressStoreTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("zefo-progress-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          file(folder / "zefo" / "progress.json") {
        std::filesystem::remove_all(folder);
    }
    ~ProgressStoreTest() override { std::filesystem::remove_all(folder); }

    void Put(const std::string& text) const {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::string Text() const {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(ProgressStoreTest, ATaskMarkedDoneIsReadBackAndCountedWithTheOthersKept) {
    std::string error;
    ProgressStore first(file);
    ASSERT_TRUE(first.Load(error)) << "no file yet is no progress";
    EXPECT_FALSE(first.IsDone("world4/unitA/01"));
    ASSERT_TRUE(first.MarkDone("world4/unitA/01", error)) << error;
    ASSERT_TRUE(first.MarkDone("world4/unitB/02", error)) << error;

    ProgressStore second(file);
    ASSERT_TRUE(second.Load(error)) << error;
    EXPECT_TRUE(second.IsDone("world4/unitA/01"));
    EXPECT_TRUE(second.IsDone("world4/unitB/02"));
    EXPECT_FALSE(second.IsDone("world4/unitA/02"));
    EXPECT_EQ(second.DoneCount({"world4/unitA/01", "world4/unitA/02", "world4/unitA/03"}), 1);

    ASSERT_TRUE(ProgressStore::Reset(file, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(ProgressStore::Reset(file, error)) << "nothing to reset is fine";
    ProgressStore third(file);
    ASSERT_TRUE(third.Load(error));
    EXPECT_FALSE(third.IsDone("world4/unitA/01"));
}

TEST_F(ProgressStoreTest, ABrokenFileIsReportedReadAsNothingAndNeverWrittenOver) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"not JSON", "{\"done\": {"},
        {"a list", "[\"world4/unitA/01\"]"},
        {"no done record", "{\"tasks\": {}}"},
        {"done is no record", "{\"done\": [\"world4/unitA/01\"]}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.text);
        ProgressStore store(file);
        std::string error;
        EXPECT_FALSE(store.Load(error));
        EXPECT_THAT(error, HasSubstr("progress file"));
        EXPECT_THAT(error, HasSubstr(file.string()));
        EXPECT_FALSE(store.IsDone("world4/unitA/01"));
        error.clear();
        EXPECT_FALSE(store.MarkDone("world4/unitA/01", error));
        EXPECT_THAT(error, HasSubstr("not written over"));
        EXPECT_EQ(Text(), c.text);
    }
}

TEST_F(ProgressStoreTest, OnlyTrueCountsAsDone) {
    Put(R"({"done": {"world4/unitA/01": true, "world4/unitA/02": false, "world4/unitA/03": 1}})");
    ProgressStore store(file);
    std::string error;
    ASSERT_TRUE(store.Load(error)) << error;
    EXPECT_EQ(store.DoneCount({"world4/unitA/01", "world4/unitA/02", "world4/unitA/03"}), 1);
}

TEST(ProgressStoreFileTest, TheDataFolderComesFromXdgElseFromHome) {
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto data = keep("XDG_DATA_HOME");
    const auto home = keep("HOME");
    setenv("XDG_DATA_HOME", "/data/kid", 1);
    setenv("HOME", "/home/kid", 1);
    EXPECT_EQ(ProgressStore::DefaultFile(), "/data/kid/zefo/progress.json");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(ProgressStore::DefaultFile(), "/home/kid/.local/share/zefo/progress.json");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(ProgressStore::DefaultFile(), "");
    std::string error;
    EXPECT_FALSE(ProgressStore::Reset(ProgressStore::DefaultFile(), error));
    EXPECT_THAT(error, HasSubstr("HOME"));
    for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", data}, std::pair{"HOME", home}}) {
        if (value) {
            setenv(name, value->c_str(), 1);
        }
    }
}

}  // namespace
}  // namespace zefo
