/*
 * Runs the whole-file reads and writes, the folder listing and the IsFile and IsDirectory checks
 * on real files in a temporary folder. Each call takes a FileRoot and a path relative to it, and a
 * failure arrives as a FileError whose kind is checked by one shared helper. Several write tests
 * look at the whole folder afterwards, because a write, failed or not, may leave neither a
 * temporary file nor a half-written target. Each test gets its own fixture object, and with it its
 * own folder and root.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/resources/FileError.h"
#include "engine/resources/FileSystem.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using engine::testing::TemporaryFolder;

class FileSystemTest : public ::testing::Test {
protected:
    // Every name in a folder of the tree, to catch temporary files left behind.
    std::vector<std::string> Names(const std::string& relative = "") const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path() / relative)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives its entries in no set order, so they are sorted before being
        // compared with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Returns the caught error so that the caller can go on to check its message. When nothing is
    // thrown, the failure is recorded and an empty error of the expected kind is returned, so the
    // test still runs on. Any other exception type passes through to the test framework.
    template <typename Function>
    FileError ExpectFileError(FileErrorKind kind, Function function) {
        try {
            function();
        } catch (const FileError& error) {
            EXPECT_EQ(error.Kind(), kind) << error.what();
            return error;
        }
        ADD_FAILURE() << "no FileError";
        return FileError(kind, "", "");
    }

    // Must stay declared before _root, whose initialiser reads its path.
    TemporaryFolder _folder;
    FileRoot _root{_folder.Path()};
};

TEST_F(FileSystemTest, ReadsWholeFilesAndNamesThePathOnFailure) {
    // The length of 11 is given because the text holds zero bytes, where a plain C string would
    // end.
    const std::string binary("\x89PNG\r\n\x1a\n\0\0\xff", 11);
    _folder.Put("Textures/a.png", binary);
    _folder.Put("Localization/text_sk-sk.json", "{\"k\": \"Ďakujem\"}");

    EXPECT_EQ(ReadTextFile(_root, "Localization/text_sk-sk.json"), "{\"k\": \"Ďakujem\"}");
    const std::vector<std::uint8_t> bytes = ReadBytesFile(_root, "Textures/a.png");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), binary);
    _folder.Put("empty.json", "");
    // An empty file is a successful read, not an error.
    EXPECT_EQ(ReadTextFile(_root, "empty.json"), "");

    FileError missing = ExpectFileError(FileErrorKind::NotFound,
                                        [&] { (void)ReadTextFile(_root, "world4/unitZ/01.json"); });
    EXPECT_NE(std::string(missing.what()).find("(world4/unitZ/01.json)"), std::string::npos);
    // A file where a folder is expected is "not found" too, not an obscure system error.
    ExpectFileError(FileErrorKind::NotFound,
                    [&] { (void)ReadTextFile(_root, "empty.json/inner.json"); });
    // The folder exists, so this is a failed read and not "not found".
    FileError folder =
        ExpectFileError(FileErrorKind::ReadFailed, [&] { (void)ReadTextFile(_root, "Textures"); });
    EXPECT_NE(std::string(folder.what()).find("not a file"), std::string::npos);
    ExpectFileError(FileErrorKind::OutsideRoot, [&] { (void)ReadBytesFile(_root, "../x"); });
}

TEST_F(FileSystemTest, WriteCreatesAndReplacesAndLeavesNothingBehind) {
    WriteTextFile(_root, "Structure.json", "first");
    EXPECT_EQ(TemporaryFolder::Slurp(_folder.Path() / "Structure.json"), "first");
    WriteTextFile(_root, "Structure.json", "second, longer than the first");
    EXPECT_EQ(TemporaryFolder::Slurp(_folder.Path() / "Structure.json"),
              "second, longer than the first");
    // An empty write over a longer file shows that nothing of the old text survives past the end
    // of the new one.
    WriteTextFile(_root, "Structure.json", "");
    EXPECT_EQ(TemporaryFolder::Slurp(_folder.Path() / "Structure.json"), "");

    const std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 0, 0, 0xff};
    WriteBytesFile(_root, "Screenshot.png", bytes);
    EXPECT_EQ(ReadBytesFile(_root, "Screenshot.png"), bytes);
    // Four writes leave just the two targets.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Screenshot.png", "Structure.json"}));
}

TEST_F(FileSystemTest, ReplacedFileKeepsItsPermissions) {
    // A new file gets 0644 under the common umask of 022, so 0640 has to be carried over from the
    // old file.
    const std::filesystem::path path = _folder.Put("world4/unitA/01.json", "old");
    ::chmod(path.c_str(), 0640);
    WriteTextFile(_root, "world4/unitA/01.json", "new");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // st_mode also holds the file type; the mask keeps only the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(FileSystemTest, ParentFoldersAreCreatedOnlyWhenAsked) {
    FileError error = ExpectFileError(FileErrorKind::WriteFailed,
                                      [&] { WriteTextFile(_root, "world4/unitB/01.json", "{}"); });
    EXPECT_NE(std::string(error.what()).find("(world4/unitB/01.json)"), std::string::npos);
    // The refused write must not have made even the first folder of the path.
    EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "world4"));

    WriteTextFile(_root, "world4/unitB/01.json", "{}", WriteOptions{.createParents = true});
    EXPECT_EQ(TemporaryFolder::Slurp(_folder.Path() / "world4/unitB/01.json"), "{}");

    // A file standing where a folder must be is reported, with or without createParents.
    _folder.Put("blocker", "x");
    // Without createParents the parent is not a folder; with it, the folder cannot be made because
    // a file has its name. Both must end as the same kind of error.
    for (bool create : {false, true}) {
        SCOPED_TRACE(create);
        ExpectFileError(FileErrorKind::WriteFailed, [&] {
            WriteTextFile(_root, "blocker/01.json", "{}", WriteOptions{.createParents = create});
        });
    }
    EXPECT_EQ(TemporaryFolder::Slurp(_folder.Path() / "blocker"), "x");
}

TEST_F(FileSystemTest, FailedWriteKeepsTheOldContent) {
    // A folder in the way of the target.
    _folder.Put("Screenshot.png/keep.txt", "kept");
    // The name is taken by a folder that is not empty, which a file cannot replace.
    ExpectFileError(FileErrorKind::WriteFailed,
                    [&] { WriteTextFile(_root, "Screenshot.png", "picture"); });
    EXPECT_EQ(TemporaryFolder::Slurp(_folder.Path() / "Screenshot.png/keep.txt"), "kept");
    EXPECT_EQ(Names(), std::vector<std::string>{"Screenshot.png"});

    // The disk refusing the content half way (a file-size limit, as a full disk would do).
    _folder.Put("text_en-gb.json", "old content");
    struct rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    struct rlimit small = previous;
    // Only the soft limit is lowered, because a process without privileges could not raise the
    // hard limit again.
    small.rlim_cur = 4096;
    // Growing a file past the limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the system call fails with an error that the writer can report. The signal
    // is therefore ignored before the limit drops and restored only after the limit is lifted.
    void (*previousHandler)(int) = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 65536 bytes against a limit of 4096, so the write fails after it has begun. The limit holds
    // for the whole process, so it surrounds this one call only.
    FileError error = ExpectFileError(FileErrorKind::WriteFailed, [&] {
        WriteTextFile(_root, "text_en-gb.json", std::string(64 * 1024, 'x'));
    });
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::signal(SIGXFSZ, previousHandler);
    EXPECT_NE(std::string(error.what()).find("(text_en-gb.json)"), std::string::npos);
    EXPECT_EQ(TemporaryFolder::Slurp(_folder.Path() / "text_en-gb.json"), "old content");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Screenshot.png", "text_en-gb.json"}));
}

TEST_F(FileSystemTest, WriteThroughALinkOutOfTheFolderIsRefused) {
    TemporaryFolder outside;
    const std::filesystem::path secret = outside.Put("secret.json", "untouched");
    std::filesystem::create_directory_symlink(outside.Path(), _folder.Path() / "out");
    ExpectFileError(FileErrorKind::OutsideRoot,
                    [&] { WriteTextFile(_root, "out/secret.json", "overwritten"); });
    // The target does not exist yet, so the link in its parent is what counts, and createParents
    // does not loosen the refusal.
    ExpectFileError(FileErrorKind::OutsideRoot,
                    [&] { WriteTextFile(_root, "out/new.json", "x", {.createParents = true}); });
    EXPECT_EQ(TemporaryFolder::Slurp(secret), "untouched");
    // The one entry is secret.json: neither new.json nor a temporary file was made on the far side
    // of the link.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(FileSystemTest, ListsFoldersSortedAndFiltered) {
    // The names are put in unsorted, and "deeper/07.json" is there to create a subfolder.
    for (const char* name : {"10.json", "02.json", "01_en.json", "01.json", "09.json",
                             "02.json.bak", "notes.txt", "Ďalšia.json", "deeper/07.json"}) {
        _folder.Put(std::string("world4/unitA/") + name, "{}");
    }
    _folder.Put("world4/unitB/01.json", "{}");
    _folder.Put("world4/loose.json", "{}");
    std::filesystem::create_directory_symlink(_folder.Path() / "world4/unitB",
                                              _folder.Path() / "world4/unitC");

    // The order is by bytes: "01.json" precedes "01_en.json" because a dot is lower than an
    // underscore, and the name starting with a non-ASCII letter comes last. The filter looks at
    // the end of the name, which drops "02.json.bak", and it does not apply to folders.
    const DirectoryListing unit = ListDirectory(_root, "world4/unitA", ".json");
    EXPECT_EQ(unit.files, (std::vector<std::string>{"01.json", "01_en.json", "02.json", "09.json",
                                                    "10.json", "Ďalšia.json"}));
    EXPECT_EQ(unit.directories, std::vector<std::string>{"deeper"});
    const DirectoryListing all = ListDirectory(_root, "world4/unitA");
    // The eight files directly in the folder; the one in "deeper" is not counted.
    EXPECT_EQ(all.files.size(), 8u);

    const DirectoryListing world = ListDirectory(_root, "world4");
    // unitC is a link to a folder and is listed like a real one.
    EXPECT_EQ(world.directories, (std::vector<std::string>{"unitA", "unitB", "unitC"}));
    EXPECT_EQ(world.files, std::vector<std::string>{"loose.json"});
    EXPECT_EQ(ListDirectory(_root, "").directories, std::vector<std::string>{"world4"});
    EXPECT_TRUE(ListDirectory(_root, "world4/unitA/deeper", ".png").files.empty());

    EXPECT_TRUE(IsDirectory(_root, "world4/unitC"));
    // A missing path is a plain false here, whereas ListDirectory throws for it.
    EXPECT_FALSE(IsDirectory(_root, "world5"));
    EXPECT_FALSE(IsDirectory(_root, "world4/loose.json"));
    EXPECT_TRUE(IsFile(_root, "world4/loose.json"));
    EXPECT_FALSE(IsFile(_root, "world4"));

    FileError missing =
        ExpectFileError(FileErrorKind::NotFound, [&] { (void)ListDirectory(_root, "world5"); });
    EXPECT_NE(std::string(missing.what()).find("(world5)"), std::string::npos);
    ExpectFileError(FileErrorKind::NotADirectory,
                    [&] { (void)ListDirectory(_root, "world4/loose.json"); });
    ExpectFileError(FileErrorKind::OutsideRoot, [&] { (void)ListDirectory(_root, ".."); });
    // Even a yes-or-no question throws when the path leaves the root.
    ExpectFileError(FileErrorKind::OutsideRoot, [&] { (void)IsDirectory(_root, "/tmp"); });
}

}  // namespace
}  // namespace engine
