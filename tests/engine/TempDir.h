/*
 * Makes a uniquely named directory under the system's temporary path and owns it, so a path taken
 * from it is good only while the object lives.
 */
#pragma once
// A fresh directory for one test, removed with everything in it afterwards.
#include <filesystem>
#include <string>

#include "engine/storage/Files.h"

namespace testing_support {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zumira-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in pattern itself.
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        // Owner rights come back first, since entries cannot be removed from a directory left
        // read-only.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace testing_support
