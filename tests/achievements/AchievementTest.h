#pragma once
// A fresh writable directory and key-value store for each test, and "a new start" that forgets the progress
// in memory and reads its save again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementModel.h"
#include "app/GameManager.h"
#include "app/SaveDigest.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "support/EndOfFrame.h"
#include "support/SaveFolder.h"

class AchievementTest : public ::testing::Test, protected support::SaveFolder {
protected:
    void SetUp() override {
        saves::setDeviceId("device-1");
        restart();
    }
    void TearDown() override {
        engine::files::setWriteFault(nullptr);  // a test's fault may point at its own locals
        AchievementModel::discardInstance();
        GameManager::discardInstance();
    }
    void restart() {
        AchievementModel::discardInstance();
        GameManager::discardInstance();
        engine::store::reload();
    }
    AchievementModel& model() { return *AchievementModel::sharedInstance(); }
};
