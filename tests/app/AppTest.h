#pragma once
// A fresh writable directory and key-value store for each test, and "a new start" that drops what the game
// keeps in memory and reads its saves again.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameManager.h"
#include "app/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "support/EndOfFrame.h"
#include "support/Tools.h"

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zumira-app-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        engine::files::setWritableDir(dir_);
        engine::files::setWriteFault(nullptr);
        restart();
    }
    void TearDown() override {
        engine::files::setWriteFault(nullptr);
        GameManager::discardInstance();
        Settings::discardInstance();
        std::error_code ignored;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(dir_, ignored);
    }

    // What a new process finds: the store and the saves as they are on disk.
    void restart() {
        engine::audio::shutdown();
        GameManager::discardInstance();
        Settings::discardInstance();
        engine::store::reload();
    }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::string contents(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    static std::string run(const std::string& command) { return support::run(command); }
    static bool have(const std::string& tool) { return support::have(tool); }

    std::string dir_;
};
