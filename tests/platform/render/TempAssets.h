/*
 * Makes a uniquely named folder under the system's temporary directory, writes text files into it
 * on request, and deletes it with all its content when the object goes out of scope.
 */
#pragma once
// A throw-away asset folder for tests that load files.

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace turf::test {

class TempAssets {
public:
    TempAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "turf-render-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
    }
    ~TempAssets() {
        // The error_code overload keeps a failed deletion from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void write(const std::string& relativePath, const std::string& text) const {
        const auto path = root_ / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::string root() const { return root_.string(); }

private:
    std::filesystem::path root_;
};

} // namespace turf::test
