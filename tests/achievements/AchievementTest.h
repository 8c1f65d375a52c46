#pragma once
// A fresh writable directory and key-value store for each test, and "a new start" that forgets the progress
// in memory and reads its save again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementModel.h"
#include "app/GameManager.h"
#include "app/SaveDigest.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "support/EndOfFrame.h"

class AchievementTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zumira-ach-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        engine::files::setWritableDir(dir_);
        engine::files::setWriteFault(nullptr);
        saves::setDeviceId("device-1");
        restart();
    }
    void TearDown() override {
        engine::files::setWriteFault(nullptr);
        AchievementModel::discardInstance();
        GameManager::discardInstance();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    void restart() {
        AchievementModel::discardInstance();
        GameManager::discardInstance();
        engine::store::reload();
    }
    AchievementModel& model() { return *AchievementModel::sharedInstance(); }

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

    std::string dir_;
};
