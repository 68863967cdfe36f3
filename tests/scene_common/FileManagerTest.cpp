/*
 * Checks how the current task is chosen, stepped, named and described from a structure file, and
 * how that file is read and rebuilt. A test writes the structure into a temporary data folder,
 * starts localization and the manager, and steps the runtime until the structure is read; after
 * that it sets a task and asks for names, paths or texts. Setting a task with a lookup also reads
 * the list of its unit, on which next and previous depend. Several failure tests look at the state
 * afterwards as well, since some failures keep the old task and others don't.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/JsonFile.h"
#include "framework/FrameworkException.h"
#include "framework/GameException.h"
#include "framework/TypeMismatchException.h"
#include "scene_common/FileManager.h"
#include "tests/scene_common/SceneCommonTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The data folder lies below a folder whose name holds "world" and "unit", so that a task
// code cut from the full path would come out wrong.
class FileManagerTest : public DataFolderTest {
protected:
    // English has a text for task A_05 alone and German for A_03 alone. So a text in the player's
    // language, a text missing there and one missing everywhere can each be tested.
    FileManagerTest() : DataFolderTest("world7-unit9/data") {
        Put("Localization/languages.json", R"({"en-gb": "English", "de-de": "Deutsch"})");
        Put("Localization/text_en-gb.json", R"({"(task-code)world4_A_05": "Draw a house."})");
        Put("Localization/text_de-de.json", R"({"(task-code)world4_A_03": "Zeichne ein Haus."})");
    }

    // Has to be called before Start, because the manager reads the file during its initialization.
    void PutStructure(const std::string& json) const { Put("FilesStructure/Structure.json", json); }

    // Both managers of the current runtime up, in the device language given.
    static FileManager& Start(const std::string& device = "en-GB") {
        // The device language is set before localization starts, so that the start can take it
        // into account.
        SetDeviceLanguage(device);
        StartLocalization();
        FileManager& manager = FileManager::INSTANCE();
        // Initialize merely begins the reading; the result arrives in a later step, hence the wait
        // below.
        manager.Initialize();
        EXPECT_TRUE(StepUntil(engine::Runtime::Get(), [&manager] {
            return manager.IsInitialize();
        })) << "the structure was not read";
        return manager;
    }

    // The list has a gap at 06 on purpose, German variants of 03 and 04, an English one of 05, and
    // a step from one-digit to two-digit numbers at 09 and 10.
    static constexpr const char* UNIT_A = R"({"world4": {"unitA": [
        "01", "02", "03", "03_de-de", "04", "04_de-de", "05", "05_en-gb", "07", "08", "09", "10"],
        "unitB": ["01"]}})";
};

TEST_F(FileManagerTest, NextAndPreviousStepTheNumberPreferringTheLanguageVariant) {
    struct Case {
        const char* device;
        const char* current;
        std::optional<std::string> next;
        std::optional<std::string> previous;
    };
    // For example, German 03_de-de leads on to 04_de-de because that is listed, but back to plain
    // 02. English 03 leads to plain 04, since the variant listed for it is German. A name without
    // a number, such as intro, has no neighbours.
    const std::vector<Case> cases = {
        {"en-GB", "01", "02", std::nullopt},  // no 00
        {"en-GB", "08", "09", "07"},          // 09 written with its zero
        {"en-GB", "09", "10", "08"},
        {"en-GB", "10", std::nullopt, "09"},
        {"de-DE", "03_de-de", "04_de-de", "02"},  // the variant when listed, else the plain file
        {"en-GB", "03", "04", "02"},
        {"en-GB", "05", std::nullopt, "04"},  // the gap at 06 ends it, though 07 exists
        {"en-GB", "07", "08", std::nullopt},
        {"en-GB", "intro", std::nullopt, std::nullopt},
    };
    PutStructure(UNIT_A);
    Put("Localization/text_de-de.json", "{}");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.current);
        // Every case runs in a runtime of its own, so its managers start fresh in the case's
        // language.
        engine::Runtime caseRuntime(engine::RuntimeSettings{dataFolder, dataFolder, 1.0 / 60});
        FileManager& manager = Start(c.device);
        manager.SetTaskAndRefreshTasksNames("world4/unitA", "01");
        // The first call is needed to read the unit's list. This second one sets the exact name
        // without a lookup, which lets a case use intro although the list doesn't hold it.
        manager.SetFilePath("world4/unitA", c.current);
        EXPECT_EQ(manager.GetNameForNextFile(), c.next);
        EXPECT_EQ(manager.GetNameForPrevFile(), c.previous);
        // The two end flags have to agree with the missing neighbours, as the buttons and the
        // stepping rely on the same answer.
        EXPECT_EQ(manager.IsLastFile(), !c.next.has_value());
        EXPECT_EQ(manager.IsFirstFile(), !c.previous.has_value());
        if (c.next) {
            EXPECT_EQ(manager.GetAndSetNextFile(), *c.next);
            EXPECT_EQ(manager.GetTrimFileName(false), *c.next);
        } else {
            try {
                (void)manager.GetAndSetNextFile();
                ADD_FAILURE() << "no failure";
            } catch (const FrameworkException& e) {
                EXPECT_STREQ(e.what(), "Can't go for next file.");
            }
            EXPECT_EQ(manager.GetTrimFileName(false), c.current) << "the task stays";
        }
        // A successful step forward has moved the current task, so it is set back before the step
        // in the other direction.
        manager.SetFilePath("world4/unitA", c.current);
        if (!c.previous) {
            try {
                (void)manager.GetAndSetPrevFile();
                ADD_FAILURE() << "no failure";
            } catch (const FrameworkException& e) {
                EXPECT_STREQ(e.what(), "Can't go for previous file.");
            }
        } else {
            EXPECT_EQ(manager.GetAndSetPrevFile(), *c.previous);
        }
    }
}

TEST_F(FileManagerTest, TheLanguageVariantBecomesTheCurrentTask) {
    PutStructure(UNIT_A);
    FileManager& manager = Start("en-GB");
    manager.SetTaskAndRefreshTasksNames("world4/unitA", "05");
    // Setting the task keeps the plain name. Asking for the file path is what switches to the
    // language variant, so this check has to come before it.
    EXPECT_EQ(manager.GetTrimFileName(false), "05");
    const std::string folderText = manager.DataFolder().Text();
    EXPECT_EQ(manager.GetActualOrDefaultFilePath(), folderText + "/world4/unitA/05_en-gb.json");
    EXPECT_EQ(manager.GetTrimFileName(false), "05_en-gb");
    // With true the language suffix and the leading zero both go, which turns 05_en-gb into 5.
    EXPECT_EQ(manager.GetTrimFileName(true), "5");
    EXPECT_EQ(manager.GetActualOrDefaultRelativePath(), "world4/unitA/05_en-gb.json");

    // Without a variant of the language the plain file stays.
    manager.SetTaskAndRefreshTasksNames("world4/unitA", "03");
    EXPECT_EQ(manager.GetActualOrDefaultRelativePath(), "world4/unitA/03.json");
    EXPECT_EQ(manager.GetDirPath(), "world4/unitA");
}

TEST_F(FileManagerTest, TheTaskCodeComesFromThePathInsideTheDataFolder) {
    PutStructure(UNIT_A);
    FileManager& manager = Start("de-DE");
    ASSERT_THAT(manager.DataFolder().Text(), HasSubstr("world7-unit9"));
    manager.SetTaskAndRefreshTasksNames("world4/unitA", "03");
    // Asking for the code also switches to the language variant, as the next check shows, yet the
    // code itself leaves the suffix out. Texts are therefore found under one code for all
    // languages.
    EXPECT_EQ(manager.GetCodeForActualTask(), "(task-code)world4_A_03");
    EXPECT_EQ(manager.GetTrimFileName(false), "03_de-de");
    EXPECT_EQ(manager.GetFileTaskText(), "Zeichne ein Haus.");
    manager.SetTaskAndRefreshTasksNames("world4/unitB", "01");
    EXPECT_EQ(manager.GetCodeForActualTask(), "(task-code)world4_B_01");
    EXPECT_EQ(manager.GetFileTaskText(), "") << "no text for this task";
    EXPECT_EQ(manager.GetFileTaskText(true), "") << "in no language";
    // Without a text of its own the play scene shows the first language's.
    manager.SetTaskAndRefreshTasksNames("world4/unitA", "05");
    EXPECT_EQ(manager.GetFileTaskText(), "");
    EXPECT_EQ(manager.GetFileTaskText(true), "Draw a house.");

    // A unit path that is no world and unit can give no code.
    manager.SetFilePath("tasks/more", "01");
    EXPECT_THROW((void)manager.GetCodeForActualTask(), GameException);
}

TEST_F(FileManagerTest, UnknownPlacesFailAndTheAskedTaskIsSetAllTheSame) {
    // The second unit holds a string in place of a list, which must fail in the same way as a unit
    // that isn't there.
    PutStructure(R"({"world4": {"unitA": ["01", "02"], "unitC": "01"}})");
    FileManager& manager = Start();
    // This successful call reads the list that the last check expects to find untouched.
    manager.SetTaskAndRefreshTasksNames("world4/unitA", "02");

    try {
        manager.SetTaskAndRefreshTasksNames("world4/unitA", "11");
        ADD_FAILURE() << "no failure";
    } catch (const GameException& e) {
        EXPECT_STREQ(e.what(), "File name (world4/unitA/11) isn't exist in file structre.");
    }
    // The name is taken over before the lookup fails, so a caller that catches the exception is
    // left with the asked task and not the old one.
    EXPECT_EQ(manager.GetTrimFileName(false), "11");
    try {
        manager.SetTaskAndRefreshTasksNames("world9/unitA", "01");
        ADD_FAILURE() << "no failure";
    } catch (const FrameworkException& e) {
        EXPECT_THAT(e.what(), HasSubstr("value under key (world9) doesn't exist in dictionary ("));
    }
    EXPECT_THROW(manager.SetTaskAndRefreshTasksNames("world4/unitZ", "01"), TypeMismatchException);
    EXPECT_THROW(manager.SetTaskAndRefreshTasksNames("world4/unitC", "01"), TypeMismatchException);
    // The failed calls have moved the folder as well, here to the last one asked for. The list of
    // names didn't move with it.
    EXPECT_EQ(manager.GetDirPath(), "world4/unitC");
    EXPECT_THAT(manager.FilesNames(), ElementsAre("01", "02")) << "the last list read stays";
}

TEST_F(FileManagerTest, HostileNamesAreRefusedOrLeftOut) {
    // Five entries are unusable: the path into a parent folder, the number, the name with a
    // backslash, the two dots, and the unit whose key is a path. Each is skipped with one error,
    // and the valid neighbours remain.
    PutStructure(R"({"world4": {
        "unitA": ["01", "../../../etc/passwd", 5, "a\\b", "..", "02"],
        "../../etc": ["01"], "unitB": ["01"]}})");
    engine::LogCapture log;
    FileManager& manager = Start();
    EXPECT_THAT(manager.GetUnitsNames(WorldEnum::World4), ElementsAre("unitA", "unitB"));
    manager.SetTaskAndRefreshTasksNames("world4/unitA", "01");
    EXPECT_THAT(manager.FilesNames(), ElementsAre("01", "02"));
    // The names that were left out don't count as gaps, so 01 is followed directly by 02.
    EXPECT_EQ(manager.GetNameForNextFile(), "02");

    struct Case {
        std::string dirPath;
        std::string fileName;
    };
    // A folder path needs exactly two parts, so one part, three parts or a leading slash are
    // refused. The name with a zero byte is built with its length given, because the string would
    // otherwise end before that byte and become a plain 0.
    const std::vector<Case> cases = {{"world4/../../etc", "passwd"},
                                     {"world4", "01"},
                                     {"world4/unitA/deeper", "01"},
                                     {"/world4/unitA", "01"},
                                     {"world4/unitA", "../../../etc/passwd"},
                                     {"world4/unitA", "a\\b"},
                                     {"world4/unitA", ""},
                                     {"world4/..", "01"},
                                     {"world4/unitA", std::string("0\0", 2)},
                                     {"world4/unit\nA", "01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dirPath + " " + c.fileName);
        // Each pair goes through both setters, so the refusal can't depend on the structure lookup
        // that just one of them makes.
        for (const bool lookUp : {true, false}) {
            try {
                lookUp ? manager.SetTaskAndRefreshTasksNames(c.dirPath, c.fileName)
                       : manager.SetFilePath(c.dirPath, c.fileName);
                ADD_FAILURE() << "not refused";
            } catch (const GameException& e) {
                EXPECT_THAT(e.what(), HasSubstr("is refused"));
            }
        }
        // A refused name leaves the task alone, in contrast to a well-formed but unknown one,
        // which is set before its lookup fails.
        EXPECT_EQ(manager.GetActualOrDefaultRelativePath(), "world4/unitA/01.json")
            << "the task stays";
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is left out"), 5u);
}

TEST_F(FileManagerTest, AStructureFileThatCannotBeReadIsReportedWithoutACrash) {
    struct Case {
        const char* name;
        std::optional<std::string> content;
        const char* message;
    };
    for (const Case& c :
         {Case{"missing", std::nullopt, "Can't read file."},
          Case{"broken", "{\"world4\": {\n  \"unitA\": [\"01\"", "Structure.json) is broken"},
          Case{"a list", "[\"world4\"]", "doesn't hold a JSON object"}}) {
        SCOPED_TRACE(c.name);
        engine::Runtime caseRuntime(engine::RuntimeSettings{dataFolder, dataFolder, 1.0 / 60});
        // The file of the previous case has to go, or the missing case and those after it could
        // read old content.
        std::filesystem::remove_all(dataFolder / "FilesStructure");
        if (c.content) {
            PutStructure(*c.content);
        }
        engine::LogCapture log;
        FileManager& manager = FileManager::INSTANCE();
        manager.Initialize();
        // The manager never reports itself ready in these cases, so the wait is for the error
        // message instead.
        EXPECT_TRUE(StepUntil(caseRuntime,
                              [&] { return log.Count(engine::LogLevel::Error, c.message) > 0; }));
        // A few more frames make sure that the manager doesn't become ready after the error has
        // been logged.
        caseRuntime.RunFrames(3);
        EXPECT_FALSE(manager.IsInitialize());
        EXPECT_THROW(manager.RefreshStructureAndStructureFile(), GameException)
            << "FileManager is not initialized.";
        // Asking for units without a structure gives an empty list, while a refresh is refused
        // with an exception.
        EXPECT_TRUE(manager.GetUnitsNames(WorldEnum::World4).empty());
    }
}

TEST_F(FileManagerTest, ASecondStartWhileReadingEndsWithTheSameStructure) {
    PutStructure(UNIT_A);
    FileManager& manager = FileManager::INSTANCE();
    manager.Initialize();
    // No step lies between the two calls, so the second comes while the first is still waiting for
    // its result. The units must then appear once and not twice.
    manager.Initialize();
    ASSERT_TRUE(StepUntil(runtime, [&manager] { return manager.IsInitialize(); }));
    EXPECT_THAT(manager.GetUnitsNames(WorldEnum::World4), ElementsAre("unitA", "unitB"));
}

// Prepares a structure file that knows a single task and a folder tree that holds more, so that a
// refresh has something to change. Files with another ending, a name that isn't a two-digit
// number, a deeper folder or a folder not named as a unit are there to be left out, and world5 is
// expected to be left out too. The names are given out of order so that a sorted result isn't an
// accident.
class FileManagerRefreshTest : public FileManagerTest {
protected:
    FileManagerRefreshTest() {
        PutStructure(R"({"world4": {"unitA": ["01"]}})");
        for (const char* file :
             {"world4/unitB/01.json", "world4/unitA/02.json", "world4/unitA/01.json",
              "world4/unitA/02_de-de.json", "world4/unitA/notes.txt", "world4/unitA/03.json.bak",
              "world4/unitA/deeper/07.json", "world4/readme.json", "world5/unitA/01.json",
              "world4/unitA/readme.json", "world4/unitA/100.json", "world4/notaunit/01.json",
              "world4/unitAnimals/01.json"}) {
            Put(file, "{}");
        }
        // A unit folder without files must still appear in the structure, with an empty list.
        std::filesystem::create_directories(dataFolder / "world4/unitC");
    }
};

TEST_F(FileManagerRefreshTest, RewritesTheStructureFromTheFoldersAtomically) {
    FileManager& manager = Start();
    manager.SetTaskAndRefreshTasksNames("world4/unitA", "01");
    try {
        manager.RefreshStructureAndStructureFile();
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    // The ordered form keeps the keys in their sequence, so the comparison covers the order of the
    // units as well. Of the files in unitA just 01, 02 and 02_de-de remain; 100 has three digits
    // and readme has none.
    const auto expected = nlohmann::ordered_json::parse(R"({"world4": {
        "unitA": ["01", "02", "02_de-de"], "unitB": ["01"], "unitC": []}})");
    // The raw text is compared, which checks the formatting of the written file in addition to its
    // content.
    EXPECT_EQ(Slurp("FilesStructure/Structure.json"), engine::DumpJson(expected));
    EXPECT_EQ(manager.TasksStructure(), expected);
    EXPECT_THAT(manager.GetUnitsNames(WorldEnum::World4), ElementsAre("unitA", "unitB", "unitC"));
    // The whole folder is listed because a file written beside the real one and then renamed could
    // be left behind.
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "FilesStructure")) {
        entries.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(entries, ElementsAre("Structure.json")) << "no temporary file is left";

    EXPECT_EQ(manager.GetDirPath(), "world4/unitA") << "the current task is not touched";
    // The refresh changes the structure but not the list already read for the current unit.
    // Setting the task once more reads the new list, and 02 becomes the next task.
    EXPECT_THAT(manager.FilesNames(), ElementsAre("01"));
    manager.SetTaskAndRefreshTasksNames("world4/unitA", "01");
    EXPECT_EQ(manager.GetNameForNextFile(), "02");
}

TEST_F(FileManagerRefreshTest, AFailedRefreshLeavesFileAndStructureAsTheyWere) {
    FileManager& manager = Start();
    // A folder in the place of the file can't be replaced.
    std::filesystem::remove(dataFolder / "FilesStructure/Structure.json");
    // This has to happen after Start, which still needs the real file. With an entry in it the
    // folder can't simply be replaced by a file.
    Put("FilesStructure/Structure.json/kept", "kept");
    // A copy is taken before the attempt so that a change made in memory ahead of the failed write
    // would be noticed.
    const nlohmann::ordered_json structure = manager.TasksStructure();
    try {
        manager.RefreshStructureAndStructureFile();
        ADD_FAILURE() << "no failure";
    } catch (const GameException& e) {
        EXPECT_THAT(e.what(), HasSubstr("Can't refresh the task structure ("));
        EXPECT_THAT(e.what(), HasSubstr("Structure.json"));
    }
    EXPECT_EQ(Slurp("FilesStructure/Structure.json/kept"), "kept");
    EXPECT_EQ(manager.TasksStructure(), structure);
}

TEST_F(FileManagerRefreshTest, RefreshingBeforeTheStructureWasReadFails) {
    try {
        // Start isn't called here, so the manager has read nothing. A refresh in this state must
        // fail before it writes, and the file is compared with the text the fixture put there.
        FileManager::INSTANCE().RefreshStructureAndStructureFile();
        ADD_FAILURE() << "no failure";
    } catch (const GameException& e) {
        EXPECT_STREQ(e.what(), "FileManager is not initialized.");
    }
    EXPECT_EQ(Slurp("FilesStructure/Structure.json"), R"({"world4": {"unitA": ["01"]}})");
}

}  // namespace
}  // namespace zefo
