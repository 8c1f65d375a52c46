// The home screen's frame: building, entering and leaving, the place save file, the black fade and the back key.
#include "mainscreen/MainScreen.h"

#include "app/DictionarySerializable.h"
#include "app/GameApplication.h"
#include "app/MySoundManager.h"
#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/storage/Value.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"
#include "mainscreen/Goods.h"
#include "mainscreen/HomeHooks.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/Pet.h"
#include "pet/PetNotifications.h"
#include "pet/PetState.h"
#include "pet/ZumiCat.h"
#include "ui/DropDownMenu.h"
#include "ui/MinimizableMenu.h"
#include "ui/NotificationCenter.h"

using namespace mainscreen;

float mainMenuPadding = 0;
// File-level, so the values outlive a single screen and are shared by each one built. initWithPet
// sets the position and width of the three touch areas but carries over whatever height they
// already hold, while buildRoomArrows sets the two button rects in full.
engine::Rect canceledTouchArea, leftTouchableArea, rightTouchableArea, goLeftbtn_rect, goRightbtn_rect;

namespace {
// A plain pointer that owns nothing. It names the screen made last, which may not be the one being
// torn down.
MainScreen* instance = nullptr;
constexpr const char* kSaveFile = "mainscreen.plist";
}  // namespace

// The result is recorded in instance even when it is null, so after a failed build getInstance()
// returns null although an earlier screen may still be alive.
MainScreen* MainScreen::create(Pet* pet) {
    auto* screen = new MainScreen();
    loadResources();
    if (!screen->initWithPet(pet)) {
        delete screen;
        screen = nullptr;
    } else {
        // The caller holds no reference of its own. The screen has to be added to a parent or
        // retained soon, as scene() does with addChild.
        screen->autorelease();
    }
    instance = screen;
    return screen;
}

engine::Scene* MainScreen::scene(Pet* pet) {
    engine::Scene* scene = engine::Scene::create();
    // Without a screen the scene stays empty rather than crash the return home.
    if (MainScreen* screen = create(pet)) scene->addChild(screen);
    return scene;
}

MainScreen* MainScreen::getInstance() {
    return instance;
}

void MainScreen::loadResources() {
    addSpriteSheets("main", 0, false);
}

// The registered handlers capture a raw this, so they must be gone before the object is. The
// comparison matters because a new screen can be made before the old one dies, and an
// unconditional reset would wipe out the new screen's entry.
MainScreen::~MainScreen() {
    engine::notifications::forgetAll(this);
    if (instance == this) instance = nullptr;
}

// Builds the whole tree once. The order counts: the cat is set first because later steps ask it
// for coins, z-order and state, and the menu comes before the room arrows that are measured from
// it. Saved place and the full set of observers wait for onEnter.
bool MainScreen::initWithPet(Pet* newPet) {
    const float W = winSize.width;
    const int k = highDensityFactor();
    // The edge zones take 30% of the width each. With W = 1000 the left one covers 0 to 300 and
    // the right one 700 to 1000, so the middle 400 belongs to neither.
    leftTouchableArea = {{0, 0}, {0.3f * W, leftTouchableArea.size.height}};
    rightTouchableArea = {{0.7f * W, 0}, {0.3f * W, rightTouchableArea.size.height}};
    canceledTouchArea = {{0, 0}, {W, canceledTouchArea.size.height}};
    headColumn = 5;
    headRow = 2;
    isHeadRotating = isWashing = isShopOpen = false;

    // Failing here, before setPet, means an aborted build has not yet moved the cat from its
    // present parent.
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    setBackKeyEnabled(true);

    // A null pet is logged and does not fail the build, which is why the lines below keep testing
    // pet.
    setPet(newPet);
    bgSection = bgRow = 0;
    buildHomeRoom();

    const float coins = pet ? pet->getCoins() : 0;
    // Without a cat the balance counts as 0. A balance equal to the cost is enough.
    canAffordComb = coins >= float(goods::kComb.cost);
    canAffordWash = coins >= float(goods::kWash.cost);

    mainMenu = createMainMenu();
    mainMenu->setAnchor({0, 0});
    mainMenu->setScale(SCALE);

    statusArea = createPetsStatusArea();
    statusArea->setScale(SCALE);
    // Taken after the scaling, because the conversion goes through the node's own transform. Both
    // the dressing menu and the camera button are placed from this corner.
    const engine::Vec2 padCorner = statusArea->toWorldSpace({0, 0});

    engine::Menu* dressingMenu = createDressingMenu(padCorner.x, padCorner.y);
    dressingMenu->setAnchor({0, 0});
    dressingMenu->setPosition({0, 0});

    statsArea = createPetsStatsArea();
    statsArea->setScale(SCALE);

    buildCameraAndArrows();
    // The button is anchored at its upper-left corner, so it hangs below the pad. With a corner at
    // (20, 900) and k = 2 it lands at (22, 890).
    cameraButton->setPosition({1.1f * padCorner.x, padCorner.y - 5.0f * k});

    addChild(backgroundSprite, kZBackground);
    addChild(statusArea, kZPads);
    addChild(statsArea, kZPads, kTagStatsPanel);
    addChild(cameraButton, kZPads);
    addChild(mainMenu, kZMenus, kTagMainMenu);
    addChild(dressingMenu, kZMenus);

    createCatOverlays();
    recolorOverlays();
    // Coins are listened to from the build on, since registerObservers does not run until onEnter.
    // The forgetAll in onExitBegins drops this one too.
    engine::notifications::observe(this, petnotes::kCoinsChanged,
                                   [this](engine::Object* o) { updateCoinsObserverHandle(o); });
    schedule(&MainScreen::setRotatingCatColor, 0.1f);

    buildRoomArrows();
    lockButtons();
    unlockButtons();

    dressedCatSprite = nullptr;
    updateFoodMenu();
    updateMedicineMenu();
    addBlackOverlay();

    // The chosen view is kept in the store, not in the screen, so it carries over to the next
    // screen built. With nothing stored the cat starts undressed.
    isDressedCatShown = engine::store::getBool("MainScreenDressedCatShown", false);
    if (isDressedCatShown) dressCat(true);
    // A playful value of exactly 1 still leaves the button off, as does having no cat.
    setGroomButtonEnabled(pet && pet->getPlayful() > 1);
    // A screen built around a sleeping cat starts as the sleep observer would leave it.
    if (pet && pet->isInStateWithTag(kPetStateSleeping)) setSleepingButtons(true);
    return true;
}

// Makes the room but does not put it on screen; initWithPet adds backgroundSprite. Ceiling, floor
// and molding are children of the wallpaper, so they move and disappear with it.
void MainScreen::buildHomeRoom() {
    const float W = winSize.width, H = winSize.height;
    backgroundSprite = engine::Sprite::create("room/basic wallpaper.png");
    backgroundSprite->setPosition({W / 2, H / 2});
    const bool tall = isTallScreen() && !isTablet();
    const char* parts[] = {tall ? "room/basic ceiling ip5.png" : "room/basic ceiling.png",
                           tall ? "room/basic floor ip5.png" : "room/basic floor.png",
                           tall ? "room/molding ip5.png" : "room/molding.png"};
    // The parts are centred in the wallpaper's own coordinates, not the window's. For a wallpaper
    // of 640 by 960 each sits at (320, 480).
    const engine::Size size = backgroundSprite->contentSize();
    for (const char* file : parts) {
        engine::Sprite* part = engine::Sprite::create(file);
        part->setPosition({size.width / 2, size.height / 2});
        backgroundSprite->addChild(part);
    }
}

// The two arrows are added to the screen here, but the camera button is only created: the caller
// has to position and add it.
void MainScreen::buildCameraAndArrows() {
    auto* camera = engine::NineSliceSprite::create("camera.png");
    camera->setScale(SCALE);
    cameraButton = engine::Button::create(camera);
    cameraButton->setAnchor({0, 1});
    cameraButton->setFitsTitle(false);
    cameraButton->on(engine::ControlEvent::Tapped,
                     [this](engine::Control* sender, engine::ControlEvent) { takeASnapshotHandler(sender); });

    // The background arrows stay hidden; a swipe reaches the same handlers.
    struct Arrow {
        const char* frame;
        engine::Vec2 anchor;
        int tag;
        bool next;
    };
    for (const Arrow& a : {Arrow{"left arrow.png", {0, 0}, kTagLeftBackgroundArrow, false},
                           Arrow{"right arrow.png", {1, 0}, kTagRightBackgroundArrow, true}}) {
        auto* picture = engine::NineSliceSprite::create(a.frame);
        auto* arrow = engine::Button::create(picture);
        arrow->setBackgroundSize(picture->contentSize());
        arrow->setFitsTitle(false);
        arrow->setAnchor(a.anchor);
        // Copied into a local because a refers to an element of a temporary list that ends with
        // the loop, while the handler lives as long as the button.
        const bool next = a.next;
        arrow->on(engine::ControlEvent::Tapped, [this, next](engine::Control* sender, engine::ControlEvent) {
            if (next)
                getNextBackground(sender, 0);
            else
                getPreviousBackground(sender, 0);
        });
        arrow->setVisible(false);
        addChild(arrow, kZBackgroundArrows, a.tag);
    }
}

// Needs mainMenu already built and placed, as the arrows are set at the two ends of its width.
// With the menu at x = 320 and 600 wide, the left arrow starts at 20 and the right one ends at
// 620.
void MainScreen::buildRoomArrows() {
    const float H = winSize.height;
    auto* right = engine::SpriteItem::create(engine::Sprite::create("shop/right arrow.png"),
                                             engine::Sprite::create("shop/right arrow.png"),
                                             [this](engine::MenuItem*) { goRightHandle(); });
    auto* left = engine::SpriteItem::create(engine::Sprite::create("shop/left arrow.png"),
                                            engine::Sprite::create("shop/left arrow.png"),
                                            [this](engine::MenuItem*) { goLeftHandle(); });
    const float x0 = mainMenu->position().x, w = mainMenu->contentSize().width;
    for (engine::MenuItem* item : {static_cast<engine::MenuItem*>(right), static_cast<engine::MenuItem*>(left)})
        item->setScale(1.7f * SCALE, 1.2f * SCALE);
    left->setAnchor({0, 0.4f});
    left->setPosition({x0 - w / 2, 0.175f * H});
    right->setAnchor({1, 0.4f});
    right->setPosition({x0 + w / 2, 0.175f * H});

    const engine::Size ls = left->contentSize(), rs = right->contentSize();
    const engine::Vec2 lp = left->position(), rp = right->position();
    goLeftbtn_rect = {{lp.x, lp.y - ls.height / 2}, {ls.width * left->scaleX(), ls.height * left->scaleY()}};
    // The content size ignores scale, so it is multiplied in by hand. The right arrow is anchored
    // at its right edge, so its rect begins one scaled width to the left: at x = 620, 40 wide and
    // scaled 1.7, it spans 552 to 620.
    goRightbtn_rect = {{rp.x - rs.width * right->scaleX(), rp.y - rs.height / 2 * right->scaleY()},
                       {rs.width * right->scaleX(), rs.height * right->scaleY()}};

    roomArrowsMenu = engine::Menu::create({right, left});
    roomArrowsMenu->setPosition({0, 0});
    addChild(roomArrowsMenu, kZRoomArrows);
}

// Null is refused and the present cat stays. Otherwise the old cat is detached before its
// reference is replaced, and the new one is reset to its plain look before it joins the screen.
void MainScreen::setPet(Pet* newPet) {
    if (!newPet) {
        engine::log("Pet instance can't be NULL");
        return;
    }
    if (pet) pet->removeFromParent();
    pet = newPet;
    pet->setIcon(nullptr);
    // Anchored at the bottom centre, so the position below is where the cat's sprite stands:
    // halfway across and 14% up, or y = 140 in a window 1000 high.
    pet->setPetSpriteAnchorPoint({0.5f, 0});
    pet->setPetSpritePosition({0.5f * winSize.width, 0.14f * winSize.height});
    pet->setCatRotatingHeadShown(false);
    pet->addToParent(this, kZCat, kTagCat);
}

int MainScreen::getPetLevel() const {
    return pet ? pet->getLevel() : 0;
}

// Runs on each onEnter and is undone by forgetAll in onExitBegins, so the screen hears nothing
// once it starts to leave. To listen for another notification, add a row whose handler takes an
// engine::Object*.
void MainScreen::registerObservers() {
    using Handler = void (MainScreen::*)(engine::Object*);
    struct Observer {
        const char* name;
        Handler handler;
    };
    static const Observer observers[] = {
        {"kPetUpdateAllStatsNotification", &MainScreen::updatePetInfoStatsObserverHandle},
        {petnotes::kHungryChanged, &MainScreen::updateHungryFieldObserverHandle},
        {petnotes::kPlayfulChanged, &MainScreen::updatePlayfulFieldObserverHandle},
        {petnotes::kHealthChanged, &MainScreen::updateHealthFieldObserverHandle},
        {petnotes::kXpChanged, &MainScreen::updateXPFieldObserverHandle},
        {petnotes::kCoinsChanged, &MainScreen::updateCoinsObserverHandle},
        {petnotes::kTitleChanged, &MainScreen::updateCurrentTitleObserverHandle},
        {petnotes::kLevelChanged, &MainScreen::updateLevelObserverHandle},
        {petnotes::kWentSick, &MainScreen::petIsSickOccuriedObserverHandle},
        {petnotes::kWentToSleep, &MainScreen::petIsSleepOccuriedObserverHandle},
        {petnotes::kWokeUp, &MainScreen::petIsAwakeOccuriedObserverHandle},
        {"kApplicationWillComeToForeground", &MainScreen::foregroundObserverHandle},
        {"kApplicationDidComeToBackround", &MainScreen::backgroundObserverHandle},
        {"kActionsPopupDidDisappear", &MainScreen::actionsPopupDidDisappearHandle},
        {"kNotificationGameResetRequested", &MainScreen::gameResetHandle},
        {petnotes::kNewPendingAchievement, &MainScreen::pendingAchievementHandle},
        {petnotes::kCatAnimationStart, &MainScreen::catAnimationStartHandle},
        {petnotes::kCatAnimationEnd, &MainScreen::catAnimationEndHandle},
    };
    for (const Observer& o : observers) {
        Handler handler = o.handler;
        engine::notifications::observe(this, o.name,
                                       [this, handler](engine::Object* object) { (this->*handler)(object); });
    }
}

void MainScreen::onEnter() {
    // Lifts the pause that onExit puts on the whole tree, before anything is scheduled or run
    // below.
    resumeSchedulerAndActionsRecursive(this);
    engine::Layer::onEnter();
    registerObservers();

    // The queue's button hangs below the stats panel's lower-right corner.
    const float queueY = statsArea ? statsArea->toWorldSpace({statsArea->contentSize().width, 0}).y : winSize.height;
    notificationCenter =
        NotificationCenter::createWithParent(this, {0.85f * winSize.width, queueY}, kTagNotificationButton, kZPads);

    GameApplication* app = GameApplication::sharedInstance();
    // A false flag silences one entry only: the music is skipped and the flag goes back to true,
    // so the next entry plays it.
    if (app && app->startMusicOnMainScreenEnter) {
        MySoundManager::shared()->onPlayMusic(Settings::sharedSettings()->isAlternativeBackMusic() ? 1 : 0);
    } else if (app) {
        app->startMusicOnMainScreenEnter = true;
    }

    if (pet) {
        // Stopped before being started, so that a cat whose timers already run does not get them
        // twice. A cat without a parent stays stopped.
        pet->stopSchedulers();
        if (pet->getParent()) pet->startSchedulers();
        pet->setPetted(false);
    }
    // Replaces the home position set by initWithPet with the saved place. If the file can't be
    // used, the screen simply stays at home, so the result is not checked.
    deserialize();
    // Clears any earlier timer first. The short delay makes the first check come almost at once,
    // and the others follow every 60 seconds.
    unschedule(&MainScreen::changeDayTime);
    schedule(&MainScreen::changeDayTime, 60, engine::kEndless, 0.01f);

    if (nameLabel && pet) {
        nameLabel->setString(pet->getName());
        nameLabel->setFontSize(nameFontSize(pet->getName()));
    }
    if (pet && pet->getIsInitState()) showColourDialog();
    if (pet) {
        pet->setDefaultFrame();
        pet->setUserInteractionEnable(true);
        pet->updateStateAnimaiton(1.0f);
    }
    setBlackOverlayInvisible();
}

// The level-up flag has to be read before it is cleared, or the popup would be missed; clearing it
// keeps the next return home from announcing the same level again.
void MainScreen::onEntranceDone() {
    engine::Layer::onEntranceDone();
    if (pet && pet->hasLevelledUp()) showUpdateLevelPopup(nullptr, true);
    if (pet) {
        pet->setHasLevelledUp(false);
        pet->setIsInMinigame(false);
    }
    submitPlayfulAchievement();
    checkPendingAchievements();
    engine::textures::purgeUnused();
}

void MainScreen::onExitBegins() {
    engine::Layer::onExitBegins();
    if (GameApplication* app = GameApplication::sharedInstance()) app->refreshNotificationButtonOnClear = false;
    // Done early, so that changes caused by the steps below no longer reach this screen's
    // handlers.
    engine::notifications::forgetAll(this);
    if (notificationCenter) notificationCenter->removeObserver();
    if (pet) {
        pet->stopSchedulers();
        if (engine::Sprite* sprite = pet->getPetSprite()) sprite->stopAllActions();
    }
    stopGrooming();
    stopAllActions();
    // Reaches direct children only. Anything deeper is paused by the recursive walk in onExit.
    for (engine::Node* child : children()) child->stopAllActions();
    dropDownMenus.clear();
}

// Saving comes first, while the cat and the place are still held. The cat is then detached before
// removeAllChildren, so the cleanup does not touch it, and the raw pointers reset at the end would
// otherwise point at removed nodes.
void MainScreen::onExit() {
    engine::Layer::onExit();
    Settings::sharedSettings()->synchronize();
    // A failed save is logged and leaving goes on.
    if (pet && !pet->synchronize(pet->serialize())) engine::log("The pet could not be saved on leaving home");
    synchronize(serialize());
    pauseSchedulerAndActionsRecursive(this);
    // The next home screen is built before this one leaves and has taken the cat already.
    if (pet && pet->getParent() == this) pet->removeFromParent();
    // These are counted references, so removing the children alone would not let the two sprites
    // go.
    catBodyOverlay.reset();
    catHeadOverlay.reset();
    unscheduleAll();
    stopAllActions();
    removeAllChildren(true);
    mainMenu = roomArrowsMenu = nullptr;
    dressedCatSprite = nullptr;
    dressingToggle = nullptr;
    backgroundSprite = nullptr;
    statusArea = statsArea = nullptr;
}

std::string MainScreen::savePath() {
    // Joined without a separator, so writableDir() must end with one.
    return engine::files::writableDir() + kSaveFile;
}

// The key strings are the file format: deserialize reads the same two, so they must change
// together.
DictionarySerializable* MainScreen::serialize() {
    DictionarySerializable* dictionary = DictionarySerializable::create();
    dictionary->setObject("bg_section", engine::Value(bgSection));
    dictionary->setObject("bg_row", engine::Value(bgRow));
    return dictionary;
}

bool MainScreen::synchronize(DictionarySerializable* dictionary) {
    return dictionary && dictionary->writeToFile(savePath());
}

// When no file is found, the current place is written and read back, so a first run goes through
// the same parsing as later ones. If that write fails, or the file can't be read or parsed as a
// map, it returns false with bgSection and bgRow unchanged.
bool MainScreen::deserialize() {
    const std::string path = savePath();
    std::string text;
    engine::files::Found found = engine::files::readSave(path, text);
    if (found == engine::files::Found::Nothing) {
        if (!synchronize(serialize()))
            engine::log("%s hasn't been saved. Unresolved error was occuried.", path.c_str());
        found = engine::files::readSave(path, text);
    }
    std::optional<engine::Value> root =
        found == engine::files::Found::Bytes ? engine::parsePlist(text) : std::optional<engine::Value>();
    if (!root || !root->isMap()) {
        engine::log("%s was corruptied", path.c_str());
        return false;
    }
    bgSection = int((*root)["bg_section"].asInt());
    bgRow = int((*root)["bg_row"].asInt());
    // Sections 0, 4 and 6 skip this call; any other, such as 3, stops the clouds before the
    // background is changed.
    if (bgSection != 0 && bgSection != 4 && bgSection != 6) stopCloudsAnimation();
    changeBackgroundFrame();
    return true;
}

void MainScreen::addBlackOverlay() {
    engine::ColorLayer* overlay = engine::ColorLayer::create({0, 0, 0, 255}, winSize);
    overlay->setAnchor({0, 0});
    overlay->setPosition({0, 0});
    overlay->setVisible(false);
    // One step below the cat, so a fade covers the room and leaves the cat visible: a cat at
    // z-order 10 puts the overlay at 9. This is why setPet must come first; without a cat kZCat
    // stands in.
    addChild(overlay, (pet ? pet->getZOrder() : kZCat) - 1, kTagBlackOverlay);
}

void MainScreen::showBlackOverlay() {
    if (auto* overlay = dynamic_cast<engine::ColorLayer*>(childByTag(kTagBlackOverlay))) {
        overlay->setVisible(true);
        // The layer is created fully opaque, so without this reset the first fade would start as a
        // sudden black.
        overlay->setOpacity(0);
        overlay->run(engine::fadeTo(0.25f, 255));
    }
}

// Only the opacity drops to 0; the node stays visible. setBlackOverlayInvisible is what takes it
// out of view, at once and without a fade.
void MainScreen::hideBlackOverlay() {
    if (engine::Node* overlay = childByTag(kTagBlackOverlay)) overlay->run(engine::fadeTo(0.25f, 0));
}

void MainScreen::setBlackOverlayInvisible() {
    if (engine::Node* overlay = childByTag(kTagBlackOverlay)) overlay->setVisible(false);
}

// Pausing a node does not reach its children, hence the walk. Nodes added after the call are not
// paused, and resumeSchedulerAndActionsRecursive is the counterpart.
void MainScreen::pauseSchedulerAndActionsRecursive(engine::Node* node) {
    node->pauseTimersAndActions();
    for (engine::Node* child : node->children()) pauseSchedulerAndActionsRecursive(child);
}

void MainScreen::resumeSchedulerAndActionsRecursive(engine::Node* node) {
    node->resumeTimersAndActions();
    for (engine::Node* child : node->children()) resumeSchedulerAndActionsRecursive(child);
}

void MainScreen::removeNode(engine::Node* node) {
    if (node) node->removeFromParent(true);
}

// One press closes one thing. The shop, game chooser, snapshot dialog and settings are tried in
// that order, and the first hook that returns true ends the press. A hook that returns false lets
// the next be tried, and when none closes anything the game saves and quits.
void MainScreen::backKeyPressed() {
    if (childByTag(kTagShop)) {
        // This happens before the shop is asked to close, so the notifications are cleared even
        // when closeShop returns false.
        if (notificationCenter) notificationCenter->closeAndClearAllStaticNotifications();
        if (homehooks::closeShop(this)) return;
    }
    if (childByTag(kTagGameChooser) && homehooks::closeGameChooser(this)) return;
    if (homehooks::closeSnapshotDialog(this)) return;
    if (settingsPopup && homehooks::closeSettingsDialog(settingsPopup)) return;
    // Everything is written before the director is told to end. A failed pet save is logged but
    // does not stop the exit.
    if (pet && !pet->synchronize(pet->serialize())) engine::log("The pet could not be saved on quitting");
    Settings::sharedSettings()->synchronize();
    homehooks::saveAchievementProgress();
    engine::Director::shared().end();
}
