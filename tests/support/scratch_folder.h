// A folder of its own for one test, under the test program's temporary folder, removed with
// everything in it when the test is done. A test whose program reads files from the current
// directory (the player's songs) enters the folder for its lifetime.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace test_support {

class ScratchFolder {
public:
    enum class Entered { no, yes };

    explicit ScratchFolder(Entered entered = Entered::no) {
        std::string pattern = ::testing::TempDir() + "panel_test_XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a scratch folder from " << pattern;
        path_ = pattern;
        if (entered == Entered::yes) {
            previous_dir_ = std::filesystem::current_path().string();
            std::filesystem::current_path(path_);
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!previous_dir_.empty()) std::filesystem::current_path(previous_dir_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string path(const std::string& name) const { return path_ + "/" + name; }

    // Writes a file in the folder (making the folders on its way) and returns its path.
    std::string write(const std::string& name, std::string_view contents) const {
        const std::string file = path(name);
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
        std::ofstream(file, std::ios::binary).write(contents.data(), std::streamsize(contents.size()));
        return file;
    }
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) const {
        return write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

private:
    std::string path_;
    std::string previous_dir_;  // set while the folder is the current directory
};

}  // namespace test_support
