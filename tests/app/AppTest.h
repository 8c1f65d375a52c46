#pragma once
// A fresh writable directory and key-value store for each test, and "a new start" that drops what the game
// keeps in memory and reads its saves again.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/GameManager.h"
#include "app/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "support/EndOfFrame.h"
#include "support/SaveFolder.h"
#include "support/Tools.h"

class AppTest : public ::testing::Test, protected support::SaveFolder {
protected:
    void SetUp() override { restart(); }
    void TearDown() override {
        engine::files::setWriteFault(nullptr);  // a test's fault may point at its own locals
        GameManager::discardInstance();
        Settings::discardInstance();
    }

    // What a new process finds: the store and the saves as they are on disk.
    void restart() {
        engine::audio::shutdown();
        GameManager::discardInstance();
        Settings::discardInstance();
        engine::store::reload();
    }

    static std::string run(const std::string& command) { return support::run(command); }
    static bool have(const std::string& tool) { return support::have(tool); }
};
