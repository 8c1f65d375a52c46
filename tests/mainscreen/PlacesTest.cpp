// Taking the kitten out and home from the place menu, the marks that open a game, the room arrows and where the
// furniture stands.
#include <ctime>
#include <fstream>
#include <memory>

#include "HomeFixture.h"
#include "app/ShopItem.h"
#include "app/ShopItems.h"
#include "engine/input/Touch.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Store.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/ColorDialog.h"
#include "mainscreen/MainScreenTags.h"
#include "mainscreen/Places.h"
#include "mainscreen/RoomSlots.h"
#include "pet/PetState.h"

using namespace mainscreen;

namespace {

class Outings : public HomeTest {
protected:
    MainScreen* home = nullptr;
    void SetUp() override {
        HomeTest::SetUp();
        // A kitten that has its name and colours already, so that no colour dialog covers the places.
        adopt();
        home = goHome();
        ASSERT_NE(home, nullptr);
    }
    // Chooses a place in the place menu and waits for the black fade to pass.
    void go(int place) {
        engine::Ref<engine::MenuItem> item = engine::MenuItem::create();
        item->setTag(kPlaceMenuTagBase + place);
        home->placeActionHandler(item);
        tick(0.6f);
    }
    // Comes back home, as after a restart, to a place file as the given one; the screen that leaves saves its own
    // place first.
    MainScreen* comeBackTo(int section, int row) {
        engine::Director::shared().replaceScene(engine::Scene::create());
        tick(0);
        std::ofstream(file("mainscreen.plist"))
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>bg_section</key><integer>"
            << section << "</integer><key>bg_row</key><integer>" << row << "</integer></dict></plist>\n";
        return home = goHome();
    }
    // The clock's reading at that hour of the first test day, in local time.
    static double localTime(int hour) {
        std::tm t{};
        t.tm_year = 2026 - 1900, t.tm_mon = 5, t.tm_mday = 1, t.tm_hour = hour, t.tm_isdst = -1;
        return double(std::mktime(&t));
    }
    static int forays() { return Settings::isGameDate("First foray"); }
    static int comebacks() { return Settings::isGameDate("First comeback"); }
};

TEST_F(Outings, GoingOutCountsAForayAndTheKittenWalksUntilItComesHome) {
    go(kPlaceGarden);
    EXPECT_EQ(home->getBgSection(), kPlaceGarden);
    EXPECT_TRUE(cat->isInStateWithTag(kPetStateWalking));
    go(kPlaceLake);
    EXPECT_EQ(forays(), 2);
    EXPECT_TRUE(cat->isInStateWithTag(kPetStateWalking));
    go(kPlaceHome);
    EXPECT_TRUE(home->isHomeLocation());
    EXPECT_FALSE(cat->isInStateWithTag(kPetStateWalking));
    EXPECT_EQ(comebacks(), 1);
}

TEST_F(Outings, ChoosingThePlaceShownChangesNothing) {
    go(kPlaceHome);
    EXPECT_EQ(comebacks(), 0);
    EXPECT_EQ(home->actionByTag(kActionTagBackgroundChange), nullptr);
}

TEST_F(Outings, AKittenThatFallsSickOutdoorsIsBroughtHomeAtOnce) {
    go(kPlaceField);
    cat->addStateWithTag(kPetStateSick);
    EXPECT_TRUE(home->isHomeLocation());
    EXPECT_EQ(home->getBgRow(), 0);
    EXPECT_FALSE(cat->isInStateWithTag(kPetStateWalking));
    EXPECT_EQ(comebacks(), 0);  // carried, not a trip of its own
}

TEST_F(Outings, ASickKittenGoesNowhereFromThePlaceMenu) {
    cat->addStateWithTag(kPetStateSick);
    EXPECT_TRUE(home->isHomeLocation());
    go(kPlaceGarden);
    EXPECT_TRUE(home->isHomeLocation());
    // Found sick outdoors when the game comes back, it stays there too.
    comeBackTo(kPlaceField, 0);
    ASSERT_EQ(home->getBgSection(), kPlaceField);
    go(kPlaceHome);
    EXPECT_EQ(home->getBgSection(), kPlaceField);
    EXPECT_EQ(forays() + comebacks(), 0);
}

TEST_F(Outings, BackFromTheBackgroundAtNightTheKittenOutdoorsSeesTheNightAtOnceAndDarkens) {
    engine::clock::simulate(localTime(12));
    go(kPlaceGarden);
    ASSERT_EQ(home->getDayTimeShown(), kDayTimeDay);
    const CatColors byDay = cat->shownColors();

    engine::clock::simulate(localTime(23));
    engine::notifications::post("kApplicationWillComeToForeground");
    tick(0.1f);
    EXPECT_EQ(home->getDayTimeShown(), kDayTimeNight);
    // The tint follows the light in a slow fade.
    tick(20.5f);
    EXPECT_FLOAT_EQ(cat->shownColors().furDelta, byDay.furDelta + furBrightnessFor(kDayTimeNight));
    EXPECT_FLOAT_EQ(cat->shownColors().eyesDelta, byDay.eyesDelta + eyesBrightnessFor(kDayTimeNight));
}

// Recoloured for the place's light, the dressed kitten sets the place's clouds of the hour going, once each.
TEST_F(Outings, TheDressedViewOutdoorsSetsTheCloudsOfTheHourGoing) {
    engine::clock::simulate(localTime(12));
    go(kPlaceGarden);
    DayTimeOfLocation* place = home->getShownPlace();
    ASSERT_NE(place, nullptr);
    ASSERT_FALSE(place->clouds(kDayTimeDay).empty());
    place->stopAnimationWithDayTime(kDayTimeDay);
    home->changeToDressView();
    ASSERT_NE(home->getDressedCatSprite(), nullptr);
    for (const auto& cloud : place->clouds(kDayTimeDay)) EXPECT_EQ(cloud->runningActions(), 1u);
}

TEST_F(Outings, ACatScrappedOutdoorsAtNightComesBackAKittenInTheNightsLight) {
    engine::clock::simulate(localTime(23));
    cat->setLevel(15);
    go(kPlaceForest);
    engine::notifications::post("kNotificationGameResetRequested");
    tick(0.1f);
    // The turning head's pictures take a new kitten's size at once.
    EXPECT_FLOAT_EQ(home->childByTag(kTagHeadOverlay)->scaleX(), 2 * SCALE * (0.8f + 0.3f / 20 - 0.1f));

    // Its colours are chosen as they are; once chosen, it stands in the night again, at a new kitten's size.
    auto* dialog = dynamic_cast<ChangeColorPopup*>(cat->getParent() ? cat->getParent()->parent() : nullptr);
    ASSERT_NE(dialog, nullptr);
    const CatColors own = CatColors::fromIndices(0, 0);
    EXPECT_FLOAT_EQ(cat->shownColors().furDelta, own.furDelta);
    dialog->okButtonHandle(nullptr, engine::ControlEvent::Tapped);
    tick(0.2f);
    EXPECT_FLOAT_EQ(cat->shownColors().furDelta, own.furDelta + furBrightnessFor(kDayTimeNight));
    EXPECT_FLOAT_EQ(cat->shownColors().eyesDelta, own.eyesDelta + eyesBrightnessFor(kDayTimeNight));
    const float scrapped = cat->getScale();
    cat->setLevel(1);
    EXPECT_FLOAT_EQ(scrapped, cat->getScale());
}

TEST_F(Outings, APlaceOrRowTheGameCouldNotHaveSavedShowsTheHome) {
    ASSERT_EQ(comeBackTo(kPlaceLake, 0)->getBgSection(), kPlaceLake);  // a stored place is shown
    for (auto [section, row] : {std::pair{9, 0}, {-2, 0}, {kPlaceLake, 3}}) {
        comeBackTo(section, row);
        EXPECT_TRUE(home->isHomeLocation()) << section << " " << row;
        EXPECT_EQ(home->getBgRow(), 0);
    }
}

TEST_F(Outings, AMarkUnderTheShopOrADialogOpensNoGame) {
    engine::store::setBool("18001", true);  // no first-outing popup covering the lake
    go(kPlaceLake);
    engine::Ref<engine::Sprite> mark = home->createMinigameAnimatedButtonWithTag(7802);
    ASSERT_FALSE(mark->children().empty());
    engine::Node* item = mark->children()[0]->childByTag(7802);
    ASSERT_NE(item, nullptr);
    const float xp = cat->getXP();
    engine::Node* shop = engine::Node::create();
    home->addChild(shop, kZShop, kTagShop);
    home->runMinigameMenuButtonHandle(item);
    EXPECT_EQ(cat->getXP(), xp);
    shop->removeFromParent();
    home->runMinigameMenuButtonHandle(item);
    EXPECT_EQ(cat->getXP(), xp + 10);
}

TEST_F(Outings, TheRoomArrowsGoRoundTheRooms) {
    GameManager* manager = GameManager::getInstance();
    manager->numberOfRooms = 3;
    manager->roomLayouts.resize(3);
    manager->currentRoom = 2;
    home->goRightHandle();
    EXPECT_EQ(manager->currentRoom, 0);
    home->goLeftHandle();
    EXPECT_EQ(manager->currentRoom, 2);
}

// The arrows' corners change the room only while the arrows are on screen: outdoors a tap there leaves the room
// that the kitten will come home to.
TEST_F(Outings, OnlyArrowsOnScreenChangeTheRoom) {
    GameManager* manager = GameManager::getInstance();
    manager->numberOfRooms = 2;
    manager->roomLayouts.resize(2);
    const engine::Vec2 right{590, 200};
    comeBackTo(kPlaceGarden, 0);
    goRightbtn_rect = {{540, 150}, {100, 100}};  // where the arrow's picture would be
    engine::touches::began(1, right);
    engine::touches::ended(1, right);
    EXPECT_EQ(manager->currentRoom, 0);
    comeBackTo(kPlaceHome, 0);
    goRightbtn_rect = {{540, 150}, {100, 100}};
    engine::touches::began(1, right);
    engine::touches::ended(1, right);
    EXPECT_EQ(manager->currentRoom, 1);
}

TEST_F(Outings, AFurnishedRoomGivesEachPieceATagAndTheCeilingOnlyWhenNoneIsBought) {
    GameManager* manager = GameManager::getInstance();
    manager->shopItems = std::make_unique<ShopItems>(R"(<?xml version="1.0" encoding="utf-8"?>
<shop>
  <category id="Wallpapers"><item id="1801"><name>Stripes</name><slot>topWall</slot><image>no such wallpaper.png</image></item></category>
  <category id="Ceiling Styles"><item id="1901"><name>Beams</name><slot>topCeiling</slot><image>no such ceiling.png</image></item></category>
</shop>)");
    RoomLayout& room = manager->currentRoomLayout();
    room["equipItems"] = {1801, 9999};
    room["bothWallsItems"] = {1801};
    manager->shopItems->updateSlots(room);
    home->addFurniture();
    // The unknown piece takes no tag, the wallpaper whose picture is missing still takes one.
    ASSERT_NE(home->childByTag(kFirstFurnitureTag + 1), nullptr);
    EXPECT_EQ(home->childByTag(kFirstFurnitureTag + 1)->z(), kDefaultFloorZ);
    ASSERT_NE(home->childByTag(kFirstFurnitureTag + 2), nullptr);
    EXPECT_EQ(home->childByTag(kFirstFurnitureTag + 2)->z(), kDefaultCeilingZ);

    room["equipItems"] = {1801, 1901};
    manager->shopItems->updateSlots(room);
    home->addFurniture();
    EXPECT_EQ(home->childByTag(kFirstFurnitureTag + 2)->z(), kDefaultFloorZ);
    EXPECT_EQ(home->childByTag(kFirstFurnitureTag + 3), nullptr);

    go(kPlaceTown);
    EXPECT_EQ(home->childByTag(kFirstFurnitureTag), nullptr);
}

TEST(RoomSlots, EachSlotHasItsPlaceScaleAndDepthOnPhonesAndTablets) {
    const engine::Size phone{640, 1136}, tablet{1536, 2048};
    auto at = [](const char* category, int slot, engine::Size window, float scale) {
        ShopItem item;
        item.category = category;
        item.slotIndex = slot;
        return placeFurniture(item, window, scale, window.width == 768 || window.width == 1536);
    };
    const struct {
        const char* category;
        int slot;
        engine::Size window;
        float scale;
        engine::Vec2 position;
        float sx, sy;
        bool mirrored;
        int z;
    } table[] = {
        {"Beds", kSlotBotWallLeftFar, tablet, 2, {818, 1059}, 2 / 1.3f, 2 / 1.3f, true, 120},
        {"Beds", kSlotBotWallLeftFar, phone, 1, {420, 588}, 1 / 1.3f, 1 / 1.3f, true, 120},
        {"Beds", kSlotBotWallRight, tablet, 2, {818, 1059}, 2, 2, false, 140},
        {"Beds", kSlotBotWallRight, phone, 1, {320, 568}, 1, 1, false, 140},
        {"Ceiling Styles", kSlotTopCeiling, tablet, 2, {768, 824}, 2.9f, 2.4f, false, 110},
        {"Painting", kSlotTopWallLeft, phone, 1, {320, 618}, 0.8f, 0.8f, true, 105},
        {"Wall colors", kSlotTopWallRight, phone, 1, {320, 568}, 1, 1, false, 101},
        {"Wallpapers", kSlotTopWallBoth, tablet, 2, {768, 1054}, 2.26f, 1.34f, false, 105},
    };
    for (const auto& row : table) {
        const FurnitureSprites placed = at(row.category, row.slot, row.window, row.scale);
        SCOPED_TRACE(std::string(row.category) + " in slot " + std::to_string(row.slot));
        EXPECT_FLOAT_EQ(placed.item.position.x, row.position.x);
        EXPECT_FLOAT_EQ(placed.item.position.y, row.position.y);
        EXPECT_FLOAT_EQ(placed.item.scaleX, row.sx);
        EXPECT_FLOAT_EQ(placed.item.scaleY, row.sy);
        EXPECT_EQ(placed.item.mirrored, row.mirrored);
        EXPECT_EQ(placed.item.z, row.z);
    }
    // A wallpaper on both walls comes with its mirrored twin behind it; one on a single wall does not.
    const FurnitureSprites both = at("Wallpapers", kSlotTopWallBoth, phone, 1);
    ASSERT_TRUE(both.twin.has_value());
    EXPECT_TRUE(both.twin->mirrored);
    EXPECT_EQ(both.twin->z, 101);
    EXPECT_FALSE(at("Wallpapers", kSlotTopWallRight, phone, 1).twin.has_value());
}

}  // namespace
