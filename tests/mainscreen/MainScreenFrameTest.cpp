/*
 * Tests build the home screen with goHome(), act on it, then check its state or the plist files in
 * the test's own save folder. Scene changes and the black fade run through director ticks, so
 * checks on them follow tick().
 */
#include <fstream>

#include "HomeFixture.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Value.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/PetState.h"

using namespace mainscreen;

namespace {
// A file that cannot be read or parsed gives an empty value instead of failing here, so callers
// pass -1 as the default, which cannot pass for the expected 0.
engine::Value readPlist(const std::string& path) {
    std::optional<std::string> text = engine::files::read(path);
    std::optional<engine::Value> root = text ? engine::parsePlist(*text) : std::nullopt;
    return root ? *root : engine::Value();
}
}  // namespace

TEST_F(HomeTest, FirstVisitWritesThePlaceFileAtHome) {
    MainScreen* home = goHome();
    ASSERT_NE(home, nullptr);
    engine::Value saved = readPlist(file("mainscreen.plist"));
    EXPECT_EQ(saved["bg_section"].asInt(-1), 0);
    EXPECT_EQ(saved["bg_row"].asInt(-1), 0);
    EXPECT_TRUE(home->isHomeLocation());
}

TEST_F(HomeTest, TheCatStandsOnTheHomeScreenAndTheBlackFadeLiesJustBelowIt) {
    adopt();  // a new kitten stands in its colour dialog instead
    MainScreen* home = goHome();
    EXPECT_EQ(cat->getParent(), home);
    EXPECT_EQ(cat->getZOrder(), kZCat);
    engine::Node* overlay = home->childByTag(kTagBlackOverlay);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->z(), kZCat - 1);
    EXPECT_FALSE(overlay->visible());
    home->showBlackOverlay();
    tick(0.5f);
    EXPECT_TRUE(overlay->visible());
    EXPECT_EQ(overlay->opacity(), 255);
}

TEST_F(HomeTest, EveryReturnHomeBuildsANewScreenAroundTheSameCat) {
    adopt();
    MainScreen* first = goHome();
    // The new screen is built before replaceScene() takes it, while the first still runs, so the
    // two addresses cannot coincide.
    MainScreen* second = goHome();
    tick(0.1f);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->getPet(), cat.get());
    EXPECT_EQ(cat->getParent(), second);
}

TEST_F(HomeTest, LeavingHomeSavesThePlaceAndTheCat) {
    goHome();
    // An earlier write could satisfy the check below, so the file goes first and only leaving can
    // bring it back.
    std::filesystem::remove(file("mainscreen.plist"));
    engine::Director::shared().replaceScene(engine::Scene::create());
    tick(0.1f);
    EXPECT_TRUE(std::filesystem::exists(file("mainscreen.plist")));
    EXPECT_TRUE(std::filesystem::exists(file("pet.plist")));
    EXPECT_EQ(cat->getParent(), nullptr);
}

TEST_F(HomeTest, ADamagedPlaceFileKeepsTheCatAtHome) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // goHome() reads it.
    std::ofstream(file("mainscreen.plist")) << "not a property list";
    MainScreen* home = goHome();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getBgSection(), 0);
    EXPECT_EQ(home->getBgRow(), 0);
}

TEST_F(HomeTest, TheBackKeyWithNothingOpenSavesAndQuits) {
    MainScreen* home = goHome();
    std::filesystem::remove(file("pet.plist"));
    home->backKeyPressed();
    EXPECT_TRUE(engine::Director::shared().ended());
    EXPECT_TRUE(std::filesystem::exists(file("pet.plist")));
}
