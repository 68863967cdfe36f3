#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/resources/FileError.h"
#include "scene_common/FileManager.h"
#include "scene_common/SaveJournal.h"
#include "tests/scene_common/SceneCommonTestSupport.h"

namespace zefo {
namespace {

using zefo::testing::DataFolderTest;

// The three files a task save writes.
constexpr const char* TASK = "world4/unitA/05.json";
constexpr const char* TEXTS = "Localization/text_en-gb.json";
constexpr const char* STRUCTURE = "FilesStructure/Structure.json";

std::vector<SaveJournal::Change> Generation(long n) {
    // Sizes differ between generations, so that a file cut short would show.
    const std::string padding(static_cast<std::size_t>(n % 7) * 900, 'x');
    const std::string tag = std::to_string(n);
    return {{TASK, "{\"task\": " + tag + ", \"pad\": \"" + padding + "\"}\n"},
            {TEXTS, "{\"(task-code)world4_A_05\": \"text " + tag + "\"}\n"},
            {STRUCTURE, "{\"world4\": {\"unitA\": [\"05\"]}, \"save\": " + tag + "}\n"}};
}

// Entries of the data folder that are neither the three files nor their folders.
std::vector<std::string> Leftovers(const std::filesystem::path& data) {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        const std::string relative = std::filesystem::relative(entry.path(), data).string();
        if (!entry.is_directory() && relative != TASK && relative != TEXTS &&
            relative != STRUCTURE) {
            left.push_back(relative);
        }
    }
    return left;
}

class SaveJournalTest : public DataFolderTest {
protected:
    SaveJournalTest() {
        for (const SaveJournal::Change& change : Generation(0)) {
            Put(change.path, change.text);
        }
    }
    // The generation all three files hold; fails the test when they hold different ones.
    long AgreedGeneration() const {
        for (long n = 0;; ++n) {
            const std::vector<SaveJournal::Change> expected = Generation(n);
            if (Slurp(TASK) == expected[0].text) {
                EXPECT_EQ(Slurp(TEXTS), expected[1].text) << "task of save " << n;
                EXPECT_EQ(Slurp(STRUCTURE), expected[2].text) << "task of save " << n;
                return n;
            }
            if (n > 1000000) {
                ADD_FAILURE() << "the task file holds no save: " << Slurp(TASK).substr(0, 80);
                return -1;
            }
        }
    }
    SaveJournal journal{engine::FileRoot(dataFolder)};
};

// A process saves over and over and is killed at many different moments; after each kill the
// next open finds the three files of one and the same save, and nothing else beside them.
TEST_F(SaveJournalTest, AKillDuringASaveLeavesAllThreeFilesOfOneSave) {
    std::mt19937 random(20270101);
    long last = 0;
    int completed = 0;
    int advanced = 0;
    constexpr int KILLS = 120;
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                for (long n = last + 1;; ++n) {
                    journal.Commit(Generation(n));
                }
            } catch (...) {
                ::_exit(3);
            }
        }
        // From before the first write to a few saves in (a save flushes about ten times).
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 80000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself: " << status;
        const bool pending = std::filesystem::exists(dataFolder / SaveJournal::JOURNAL_FILE);
        const std::vector<std::string> recovered = journal.Recover();
        completed += pending && !recovered.empty() ? 1 : 0;
        const long now = AgreedGeneration();
        ASSERT_GE(now, last) << "kill " << kill << ": an older save came back";
        advanced += now > last ? 1 : 0;
        last = now;
        EXPECT_EQ(Leftovers(dataFolder), std::vector<std::string>{}) << "kill " << kill;
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    // The kills landed at different points, many of them after whole saves.
    EXPECT_GT(advanced, KILLS / 4);
    RecordProperty("kills_with_a_pending_journal", completed);
    RecordProperty("saves_before_the_last_kill", static_cast<int>(last));
}

TEST_F(SaveJournalTest, ACommitReplacesAllThreeAndLeavesNothingBeside) {
    journal.Commit(Generation(4));
    EXPECT_EQ(AgreedGeneration(), 4);
    EXPECT_EQ(Leftovers(dataFolder), std::vector<std::string>{});
}

TEST_F(SaveJournalTest, AReadOnlyFileOrAFolderInTheWayRefusesTheWholeSave) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> block;
        const char* message;
    } cases[] = {
        {"read-only texts", [](const std::filesystem::path& p) { ::chmod(p.c_str(), 0444); },
         "read-only"},
        {"folder in the way",
         [](const std::filesystem::path& p) {
             std::filesystem::remove(p);
             std::filesystem::create_directories(p / "x");
         },
         "folder of that name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path texts = dataFolder / TEXTS;
        c.block(texts);
        const std::string task = Slurp(TASK);
        try {
            journal.Commit(Generation(1));
            ADD_FAILURE() << "the save went ahead";
        } catch (const engine::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(TEXTS), std::string::npos) << e.what();
        }
        EXPECT_EQ(Slurp(TASK), task);
        std::filesystem::remove_all(texts);
        Put(TEXTS, Generation(0)[1].text);
        EXPECT_EQ(Leftovers(dataFolder), std::vector<std::string>{});
    }
}

// What a crash leaves, as the next open of the folder finds it.
TEST_F(SaveJournalTest, OpeningTheFolderCompletesAPendingSaveAndCleansStaleTemporaries) {
    const std::string stale = "world4/unitA/.05.json.tmp-999999999-0-1-0";
    Put(stale, "half");
    const std::string living = "world4/unitA/.04.json.tmp-" + std::to_string(::getpid()) + "-0-1-0";
    Put(living, "being written");
    // Save 3 stood in its journal; the task was renamed already, the texts not.
    const std::vector<SaveJournal::Change> three = Generation(3);
    Put(TASK, three[0].text);
    Put("Localization/.text_en-gb.json.tmp-1-2-3-journal", three[1].text);
    Put("FilesStructure/.Structure.json.tmp-1-2-4-journal", three[2].text);
    Put(SaveJournal::JOURNAL_FILE, R"({"renames": [
        {"from": "world4/unitA/.05.json.tmp-1-2-2-journal", "to": "world4/unitA/05.json"},
        {"from": "Localization/.text_en-gb.json.tmp-1-2-3-journal", "to": "Localization/text_en-gb.json"},
        {"from": "FilesStructure/.Structure.json.tmp-1-2-4-journal", "to": "FilesStructure/Structure.json"}]})");
    FileManager::INSTANCE().Initialize();
    EXPECT_EQ(AgreedGeneration(), 3);
    EXPECT_FALSE(std::filesystem::exists(dataFolder / stale));
    EXPECT_TRUE(std::filesystem::exists(dataFolder / living)) << "a living process's file stays";
    std::filesystem::remove(dataFolder / living);
    EXPECT_EQ(Leftovers(dataFolder), std::vector<std::string>{});
}

TEST_F(SaveJournalTest, AJournalNamingOtherFilesIsDroppedWithoutRenaming) {
    Put("Localization/languages.json", "kept");
    Put("elsewhere.json", "not a temporary file");
    for (const char* renames :
         {R"([{"from": "elsewhere.json", "to": "Localization/languages.json"}])",
          R"([{"from": "../.x.tmp-1-2", "to": "Localization/languages.json"}])",
          R"([{"from": ".languages.json.tmp-1-2", "to": "Localization/languages.json"}])",
          R"("not a list")"}) {
        SCOPED_TRACE(renames);
        Put(SaveJournal::JOURNAL_FILE, std::string(R"({"renames": )") + renames + "}");
        EXPECT_FALSE(journal.Recover().empty()) << "the drop is told";
        EXPECT_EQ(Slurp("Localization/languages.json"), "kept");
        EXPECT_EQ(Slurp("elsewhere.json"), "not a temporary file");
        EXPECT_FALSE(std::filesystem::exists(dataFolder / SaveJournal::JOURNAL_FILE));
    }
}

}  // namespace
}  // namespace zefo
