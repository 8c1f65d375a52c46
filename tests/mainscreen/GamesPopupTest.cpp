/*
 * Checks which entries of the game chooser can be used, by the cat's level and playfulness, and
 * that a choice made too late starts no game. Level and playfulness are set before open(), which
 * builds a new home screen and looks the chooser up by its tag. entry() goes through the shared
 * buttonsMenu instead, so call it after open().
 */
#include "HomeFixture.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/GamesPopup.h"
#include "mainscreen/HomeHooks.h"
#include "mainscreen/MainScreenTags.h"
#include "ui/MenuExtension.h"

namespace {

class GamesPopupTest : public HomeTest {
public:
    GamesPopup* open() {
        MainScreen* home = goHome();
        homehooks::openGameChooser(home);
        tick(0.5f);
        return dynamic_cast<GamesPopup*>(home->childByTag(mainscreen::kTagGameChooser));
    }
    static engine::MenuItem* entry(int index) {
        return dynamic_cast<engine::MenuItem*>(buttonsMenu->childByTag(kGameEntries[index].tag));
    }
};

TEST_F(GamesPopupTest, AnEntryOpensOnceTheCatReachesItsLevelAndItsLockLabelGoes) {
    // usable counts entries from index 0: at level 20 it is 5, so entries 0 to 4 are enabled and 5
    // to 7 keep their level labels.
    struct Case {
        int level, usable;
    } cases[] = {{1, 1}, {2, 2}, {20, 5}, {50, 8}};
    for (const Case& c : cases) {
        cat->setLevel(c.level);
        cat->setPlayful(50);
        GamesPopup* chooser = open();
        ASSERT_NE(chooser, nullptr);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(entry(i)->enabled(), i < c.usable) << "level " << c.level << " entry " << i;
            if (i > 0) {
                EXPECT_EQ(chooser->levelLabel(i)->visible(), i >= c.usable) << "level " << c.level << " " << i;
            }
        }
        chooser->removeFromParent();
    }
}

TEST_F(GamesPopupTest, ATiredCatCanPlayNothingAndTheLocksAboveItsLevelStillShow) {
    cat->setLevel(10);
    cat->setPlayful(0);
    GamesPopup* chooser = open();
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(entry(i)->enabled()) << i;
    EXPECT_FALSE(chooser->levelLabel(3)->visible());  // "Lv. 10", reached
    EXPECT_TRUE(chooser->levelLabel(4)->visible());   // "Lv. 20"
}

TEST_F(GamesPopupTest, AGameChosenWhenTheCatTiredMeanwhileClosesTheChooser) {
    cat->setLevel(50);
    cat->setPlayful(50);
    GamesPopup* chooser = open();
    // Playfulness drops only after the chooser opened with entry 1 enabled, so the handler has to
    // look at it again.
    cat->setPlayful(0);
    chooser->gameChoosedButtonHandle(entry(1));
    tick(1);
    EXPECT_EQ(MainScreen::getInstance()->childByTag(mainscreen::kTagGameChooser), nullptr);
    EXPECT_FALSE(cat->isInMinigame());
}

}  // namespace
