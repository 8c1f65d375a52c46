#pragma once
// A fresh folder that the game saves into for the length of one test, removed with all in it afterwards.
// Fixtures derive from it, so that their tests can name the files in it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/Files.h"

namespace support {

class SaveFolder {
protected:
    explicit SaveFolder(const char* prefix = "zumira-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data())) dir_ = pattern;
        EXPECT_FALSE(dir_.empty()) << "no folder for the saves";
        engine::files::setWritableDir(dir_);
        engine::files::setWriteFault(nullptr);
    }
    ~SaveFolder() {
        engine::files::setWriteFault(nullptr);
        if (dir_.empty()) return;
        std::error_code ignored;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(dir_, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::string contents(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string dir_;
};

}  // namespace support
