#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/resources/Folders.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using engine::testing::TemporaryFolder;

// Runs the test in another working directory and goes back afterwards.
class WorkingDirectory final {
public:
    explicit WorkingDirectory(const std::filesystem::path& path)
        : _previous(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;
    ~WorkingDirectory() { std::filesystem::current_path(_previous); }

private:
    std::filesystem::path _previous;
};

TEST(FoldersTest, DefaultsLookInTheWorkingDirectoryThenBesideTheExecutable) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "data");
    const WorkingDirectory inside(folder.Path());
    EXPECT_EQ(Folders::DefaultFolder("data"), "data");

    // Beside the test program is its build folder, which holds a CMake folder.
    EXPECT_EQ(Folders::DefaultFolder("CMakeFiles"),
              std::filesystem::read_symlink("/proc/self/exe").parent_path() / "CMakeFiles");
    // Found nowhere: the working directory's name, so errors name the expected place.
    EXPECT_EQ(Folders::DefaultFolder("resources"), "resources");
}

}  // namespace
}  // namespace engine
