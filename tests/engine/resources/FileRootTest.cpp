/*
 * Checks how FileRoot turns relative paths into absolute ones below one folder, and which paths it
 * refuses with a FileError of kind OutsideRoot. Resolve and TryResolve judge the text of the path,
 * while ResolveForWrite also follows the links found on disk. ToRelative goes the other way and
 * takes a joined path back to the form that Resolve accepts.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/FileError.h"
#include "engine/resources/FileRoot.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using engine::testing::TemporaryFolder;

// Exactly one of expected and reason is set in each row: expected for an accepted path, reason for
// a refused one.
struct ResolveCase {
    const char* name;
    // A std::string rather than a C string, so that one row can carry a NUL byte in its middle;
    // that row gives its length of 11 for the same reason.
    std::string path;
    const char* expected;  // relative to the root; nullptr when the path must be refused
    const char* reason;    // a piece of the refusal message
};

TEST(FileRootTest, ResolvesInsideAndRefusesEverythingElse) {
    TemporaryFolder folder;
    // The data folder is not created here, so the rows also show that neither the root nor the
    // target has to exist.
    const FileRoot root(folder.Path() / "data");
    // The depth may never fall below the root on the way. "a/b/../../c" goes down two, up two and
    // ends at "c", but "a/../../x.json" goes down one and up two, so it is refused.
    const ResolveCase cases[] = {
        {"plain", "world4/unitA/01.json", "world4/unitA/01.json", nullptr},
        {"empty is the root", "", "", nullptr},
        {"dot is the root", ".", "", nullptr},
        {"dots and doubled slashes", "./a/./b//c/", "a/b/c", nullptr},
        {"dot-dot that stays inside", "a/../b", "b", nullptr},
        {"nested dot-dot back to the root", "a/b/../../c", "c", nullptr},
        {"names that only look like dot-dot", ".../..a/a..", ".../..a/a..", nullptr},
        {"unicode names", "Úlohy/Ďakujem Жук.json", "Úlohy/Ďakujem Жук.json", nullptr},
        {"dot-dot alone", "..", nullptr, "leads out"},
        {"dot-dot first, even if it comes back", "../data/x.json", nullptr, "leads out"},
        {"nested dot-dot that leaves", "a/../../x.json", nullptr, "leads out"},
        {"absolute", "/etc/passwd", nullptr, "absolute"},
        {"absolute inside the root", (folder.Path() / "data/x.json").string(), nullptr, "absolute"},
        {"backslash", "world4\\unitA", nullptr, "backslash"},
        {"backslash dot-dot", "..\\x", nullptr, "backslash"},
        {"NUL byte", std::string("a.json\0.txt", 11), nullptr, "NUL"},
    };
    for (const ResolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.expected != nullptr) {
            // Joining an empty string would add a trailing slash, and std::filesystem::path counts
            // that as a different path.
            const std::filesystem::path expected =
                std::string(c.expected).empty() ? root.Absolute() : root.Absolute() / c.expected;
            EXPECT_EQ(root.Resolve(c.path), expected);
            continue;
        }
        try {
            (void)root.Resolve(c.path);
            ADD_FAILURE() << "not refused";
        } catch (const FileError& error) {
            EXPECT_EQ(error.Kind(), FileErrorKind::OutsideRoot);
            EXPECT_EQ(error.Path(), c.path);
            const std::string message = error.what();
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
            EXPECT_NE(message.find(root.Text()), std::string::npos) << message;
            // The message writes a NUL as a backslash and a 0, since a raw one would end the text
            // of what() early.
            if (c.path.find('\0') == std::string::npos) {
                EXPECT_NE(message.find("(" + c.path + ")"), std::string::npos) << message;
            } else {
                EXPECT_NE(message.find("(a.json\\0.txt)"), std::string::npos) << message;
            }
        }
        // TryResolve must refuse the same rows without throwing, with an empty result and the
        // reason in the second argument.
        std::string reason;
        EXPECT_FALSE(root.TryResolve(c.path, reason).has_value());
        EXPECT_FALSE(reason.empty());
    }
}

TEST(FileRootTest, KeepsTheFolderAsGivenAndTakesJoinedPathsBack) {
    TemporaryFolder folder;
    const FileRoot relative("data/");
    EXPECT_EQ(relative.Text(), "data");
    EXPECT_EQ(relative.Absolute(), std::filesystem::current_path() / "data");
    EXPECT_EQ(FileRoot("").Text(), ".");
    EXPECT_EQ(FileRoot("").Absolute(), std::filesystem::current_path());

    // The root is taken off in either form, as it was given or as an absolute path.
    EXPECT_EQ(relative.ToRelative("data/FilesStructure/Structure.json"),
              "FilesStructure/Structure.json");
    EXPECT_EQ(relative.ToRelative("data"), "");
    EXPECT_EQ(relative.ToRelative((std::filesystem::current_path() / "data/world4").string()),
              "world4");
    // Only whole parts match: a sibling folder that starts with the same letters is not inside.
    EXPECT_EQ(relative.ToRelative("database/x.json"), "database/x.json");
    EXPECT_EQ(relative.ToRelative("world4/unitA/01.json"), "world4/unitA/01.json");
    // A path that is not below the root comes back unchanged, so this one is still absolute when
    // Resolve sees it and is refused there.
    EXPECT_THROW((void)relative.Resolve(relative.ToRelative("/etc/passwd")), FileError);
}

TEST(FileRootTest, WritesRefuseLinksThatLeaveTheFolder) {
    TemporaryFolder folder;
    folder.Put("outside/secret.json", "{}");
    folder.Put("data/real.json", "{}");
    const FileRoot root(folder.Path() / "data");
    std::filesystem::create_directory_symlink(folder.Path() / "outside", root.Absolute() / "out");
    std::filesystem::create_symlink(folder.Path() / "outside/secret.json",
                                    root.Absolute() / "secret.json");
    std::filesystem::create_symlink(root.Absolute() / "real.json", root.Absolute() / "alias.json");

    // Reads may follow links anywhere; writes may not leave.
    EXPECT_EQ(root.Resolve("out/secret.json"), root.Absolute() / "out/secret.json");
    // "out/new.json" does not exist yet, so it has to be refused because of its parent link. The
    // empty path and "a/.." both name the root itself, which is no file to write.
    for (const char* path : {"out/secret.json", "out/new.json", "secret.json", "", "a/.."}) {
        SCOPED_TRACE(path);
        try {
            (void)root.ResolveForWrite(path);
            ADD_FAILURE() << "not refused";
        } catch (const FileError& error) {
            EXPECT_EQ(error.Kind(), FileErrorKind::OutsideRoot);
            EXPECT_NE(std::string(error.what()).find(std::string("(") + path + ")"),
                      std::string::npos)
                << error.what();
        }
    }
    // A link that stays inside is written through, so it keeps pointing at the new content.
    EXPECT_EQ(root.ResolveForWrite("alias.json"), root.Absolute() / "real.json");
    // Missing parent folders do not stop a path from being resolved.
    EXPECT_EQ(root.ResolveForWrite("new/deeper/x.json"), root.Absolute() / "new/deeper/x.json");

    // A root that is itself a link is judged by where it really is.
    std::filesystem::create_directory_symlink(root.Absolute(), folder.Path() / "linked-data");
    const FileRoot linked(folder.Path() / "linked-data");
    // The answer lies under the real folder, not under linked-data, and the link "out" inside it
    // still counts as leaving.
    EXPECT_EQ(linked.ResolveForWrite("x.json"), root.Absolute() / "x.json");
    EXPECT_THROW((void)linked.ResolveForWrite("out/x.json"), FileError);
}

}  // namespace
}  // namespace engine
