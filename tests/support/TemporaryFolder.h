#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include <stdlib.h>

#include <gtest/gtest.h>

namespace engine::testing {

// A fresh folder of its own under the system's temporary folder (made by mkdtemp, so tests
// running at once never share one), removed with everything in it at the end.
class TemporaryFolder final {
public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zefo-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp failed for " << pattern;
        }
        _path = std::filesystem::weakly_canonical(pattern);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }

    const std::filesystem::path& Path() const { return _path; }

    // Writes a file below the folder, making its folders; returns its full path.
    std::filesystem::path Put(const std::string& relative, std::string_view bytes) const {
        const std::filesystem::path path = _path / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Copies a file below the folder, making its folders; returns its full path.
    std::filesystem::path Copy(const std::filesystem::path& from,
                               const std::string& relative) const {
        const std::filesystem::path path = _path / relative;
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::copy_file(from, path, std::filesystem::copy_options::overwrite_existing);
        return path;
    }

    static std::string Slurp(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path _path;
};

}  // namespace engine::testing
