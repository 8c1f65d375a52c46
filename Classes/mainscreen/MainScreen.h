#pragma once
// The home: the cat in its room or outdoors, with the header, the stats panel, the bottom menu, the camera
// button and the arrows. Every other screen comes back here, and each return builds a new one around the same
// pet. The class is split by concern over MainScreen*.cpp; the tags and z-orders are in MainScreenTags.h.
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Scene.h"
#include "mainscreen/DayTimeOfLocation.h"
#include "pet/Pet.h"

namespace engine {
class Button;
class ColorLayer;
class Label;
class Menu;
class MenuItem;
class ProgressBar;
class Sprite;
class ToggleItem;
}  // namespace engine
class DictionarySerializable;
class DropDownMenu;
class MenuItemSpriteWithThirdState;
class MinimizableMenu;
class NotificationCenter;
class ZumiCat;
namespace goods {
struct Good;
}

// The file-level values that the builders set and the touch handling reads.
extern float mainMenuPadding;
extern engine::Rect canceledTouchArea, leftTouchableArea, rightTouchableArea, goLeftbtn_rect, goRightbtn_rect;

class MainScreen : public engine::Layer {
public:
    static MainScreen* create(Pet* pet);
    static engine::Scene* scene(Pet* pet);
    // The main screen made last; valid while that screen exists.
    static MainScreen* getInstance();
    // The sheet "main", loaded once and never removed.
    static void loadResources();

    ~MainScreen() override;
    virtual bool initWithPet(Pet* pet);
    virtual Pet* getPet() const { return pet; }
    virtual void setPet(Pet* pet);

    // Saving the place: "mainscreen.plist" holds "bg_section" and "bg_row".
    virtual DictionarySerializable* serialize();
    virtual bool synchronize(DictionarySerializable* dictionary);
    virtual bool deserialize();
    static std::string savePath();

    void onEnter() override;
    void onEntranceDone() override;
    void onExitBegins() override;
    void onExit() override;
    void backKeyPressed() override;

    // The black fade around a change of place; it lies just below the cat.
    void addBlackOverlay();
    void showBlackOverlay();
    void hideBlackOverlay();
    void setBlackOverlayInvisible();

    static void pauseSchedulerAndActionsRecursive(engine::Node* node);
    static void resumeSchedulerAndActionsRecursive(engine::Node* node);
    static void removeNode(engine::Node* node);

    // Header and stats panel.
    engine::Node* createPetsStatusArea();
    engine::Node* createPetsStatsArea();
    virtual void showStatsGrowingAnimation(int value, int kind);
    void decreaseStatsGrowingAnimationsNumber();
    void showUpdateLevelPopup(engine::Object* sender, bool levelledUpAway);
    void updatePetInfoStatsObserverHandle(engine::Object* object);
    void updateHungryFieldObserverHandle(engine::Object* object);
    void updatePlayfulFieldObserverHandle(engine::Object* object);
    void updateHealthFieldObserverHandle(engine::Object* object);
    void updateXPFieldObserverHandle(engine::Object* object);
    void updateCoinsObserverHandle(engine::Object* object);
    void updateCurrentTitleObserverHandle(engine::Object* object);
    void updateLevelObserverHandle(engine::Object* object);
    void petIsSickOccuriedObserverHandle(engine::Object* object);
    void petIsSleepOccuriedObserverHandle(engine::Object* object);
    void petIsAwakeOccuriedObserverHandle(engine::Object* object);
    void foregroundObserverHandle(engine::Object* object);
    void backgroundObserverHandle(engine::Object* object);
    // A text about the kitten's new state, in a cloud among the queued messages; the first one after a minigame
    // is kept back.
    void newPetStateOccuriedObserverHandle(engine::Object* object);
    // The digits of the level-up banner, most significant first.
    static std::vector<int> levelDigits(int level);
    // The experience a change gained, from the values and levels before and after it: a change that rose a level
    // kept only what was left over that level's need.
    static int experienceGained(float before, float after, int levelBefore, int levelAfter);
    // The food and place buttons rest while the cat sleeps.
    void setSleepingButtons(bool asleep);
    // The font size that fits the pet's name in the header.
    static float nameFontSize(const std::string& name);

    // Bottom menu.
    engine::Menu* createMainMenu();
    void mainMenuButtonsHandle(engine::MenuItem* sender);
    void mainMenuButtonsHandleWithSender(MenuItemSpriteWithThirdState* sender);
    void foodHorizontalDropDownMenusHandle(engine::MenuItem* sender);
    // Closes a drop-down after one of its things was chosen, its open sub-menus at once.
    void closeDropDownMenu(DropDownMenu* menu, const std::vector<engine::Ref<DropDownMenu>>* subMenus);
    void settingsActionsHandle(engine::MenuItem* sender);
    void showSettingsDialog();
    void shopDropDownActionHandle(engine::MenuItem* sender);
    void shopClosed();
    bool isShopClosed() const { return !isShopOpen; }
    bool isPlaceWindowClosed() const;
    bool getIsShopOpen() const { return isShopOpen; }
    void lockButtons();
    void unlockButtons();
    void unlockAllButtons();
    void setMainMenuEnabled(bool enabled);
    void setMainMenuDisabledForDressedCat();
    void updateFoodMenu();
    void updateMedicineMenu();
    static void updateMenuItemSprite(engine::MenuItem* item, int count);
    static int convertFoodTagToShopTag(int tag);
    static int convertMedicineTagToShopTag(int tag);
    void takeASnapshotHandler(engine::Object* sender);
    // Whether the shop, the place chooser or a drop-down menu is open over the cat.
    bool areMenusOpen() const;
    // Closes the open drop-down menus and the place chooser before a dialog covers them: their items take taps
    // ahead of any dialog, and would answer through it.
    void closeMenusUnderDialog();
    // The item of the bottom menu's tree at the end of a path of tags, or null.
    engine::Node* nodeAtTagPath(std::initializer_list<int> tags) const;
    // The button of a good in the bottom menu's tree, or null.
    engine::MenuItem* goodButton(const goods::Good& good) const;
    // The place chooser's item of a place, or null.
    engine::MenuItem* placeItem(int tag) const;

    // Care actions and achievements.
    void foodActionsHandle(engine::MenuItem* sender);
    void petActionHandler(engine::MenuItem* sender);
    void showEmptyBowl();
    // The top of the bottom row of buttons, in window points.
    float bottomMenuTop() const;
    void removeEmptyBowl(engine::Node* bowl);
    void washCat(engine::MenuItem* item);
    void removeWash(engine::Node* wash, engine::MenuItem* item);
    void combCat(engine::MenuItem* item);
    void removeComb(engine::Node* comb, engine::MenuItem* item);
    // Undoes a wash or combing that was cut short, so that the cat takes care again.
    void stopGrooming();
    void processAchievement(int id);
    void showAchievements(const std::vector<int>& ids);
    void submitPetAchievement();
    void submitHealAchievement();
    void submitClothesAchievement(int kind);
    void submitFurnitureAchievement(int kind);
    void showPetNotPlayfulPopup();
    bool getIsWashing() const { return isWashing; }
    void setGroomButtonEnabled(bool enabled);
    void submitPlayfulAchievement();
    void checkPendingAchievements();
    void pendingAchievementHandle(engine::Object* object);
    // Heard and left without a task: a closed actions popup, and the start and the end of a cat animation.
    void actionsPopupDidDisappearHandle(engine::Object*) {}
    void catAnimationStartHandle(engine::Object*) {}
    void catAnimationEndHandle(engine::Object*) {}
    void processAchievements(const std::vector<int>& ids);
    static void updateCatCurrentTitle(const std::vector<int>& ids);

    // Places and the home room.
    // A place menu item (tag 30000 plus the place) takes the kitten there.
    void placeActionHandler(engine::MenuItem* sender);
    // A new background of the place; null at home, which is a room.
    DayTimeOfLocation* getBackground(int index);
    // The place on screen; null at home.
    DayTimeOfLocation* getShownPlace() const { return shownPlace.get(); }
    void setBg(engine::Sprite* sprite);
    void changeBgOpacity(bool visible);
    // The blinking mark of the field (7801) and the lake (7802) that opens a minigame.
    engine::Sprite* createMinigameAnimatedButtonWithTag(int tag);
    void runMinigameMenuButtonHandle(engine::Object* sender);
    // Whether the shop, a dialog or a popup lies over the screen, so that what is under it takes no tap.
    bool isCoveredByDialog() const;
    void saveRoomScreenshot() {}
    virtual void getPreviousBackground(engine::Object* sender, unsigned controlEvent);
    virtual void getNextBackground(engine::Object* sender, unsigned controlEvent);
    void changeBackgroundFrame();
    void changeDayTime(float dt);
    void stopCloudsAnimation();
    void goLeftHandle();
    void goRightHandle();
    void addFurniture();
    bool isHomeLocation() const { return bgSection == 0; }
    int getPetLevel() const;

    // Touch and the rotating head.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    // A quick swipe from the left or right edge shows the place's previous or next background.
    enum gestureSwipeDirection { kSwipeLeft = 0, kSwipeRight = 1 };
    void swipeGestureHandle(engine::Vec2 start, engine::Vec2 end, gestureSwipeDirection direction, float duration);
    // The two sprites that stand in for the cat while its head turns, body then head: the ones to recolour.
    // Either is null once the screen has been left.
    std::array<engine::Sprite*, 2> getCatOverlays() const { return {catBodyOverlay.get(), catHeadOverlay.get()}; }
    bool getIsHeadRotating() const { return isHeadRotating; }
    void checkCatHeadNoMoving(float dt);
    void runCatHeadRotatingStart();
    void runCatHeadRotatingEnd(float dt);
    void runCatHeadRotatingEndAction(engine::Node* node);
    void runCatHeadShowAction(engine::Node* head);
    void runCatHeadHideAction(engine::Node* node);
    void showCatHead(int column, int row);
    void showCatHeadWithData(engine::Node* node, int index);
    // The wake-up slide has ended: the cat comes back in its place, still, and touchable.
    void onSleepingToHappyAnimation();

    // Overlay recolour and the dressed cat.
    engine::Menu* createDressingMenu(float x, float y);
    // Polled: recolours the overlays (and the dressed cat) after each colour choice.
    void setRotatingCatColor(float dt);
    void dressingButtonTapped(engine::MenuItem* sender);
    void dressCat(bool dressed);
    // The dressed cat, as the shop shows it after clothes are put on or taken off; the stored choice of view
    // stays as it is.
    void changeToDressView();
    void createStaticCatSprite();
    void updateStaticCatFurColor();
    void redressCat();
    // Where a piece of clothing lies on the dressed cat, by its kind (id / 100): the tail lowest, the glasses top.
    static int getZOrderByClothesTag(int id);
    bool getIsDressedCatShown() const { return isDressedCatShown; }
    engine::Sprite* getDressedCatSprite() const { return dressedCatSprite; }
    engine::ToggleItem* getDressingToggle() const { return dressingToggle; }

    // The new cat and the reset.
    void showConfirmResetAlert();
    void gameResetHandle(engine::Object* object);
    void showColourDialog();

    int getBgSection() const { return bgSection; }
    int getBgRow() const { return bgRow; }
    // The light of the outdoor place on screen; 0 at home.
    int getDayTimeShown() const { return shownDayTime; }
    NotificationCenter* getNotificationCenter() const { return notificationCenter.get(); }

protected:
    void registerTouches() override;

    engine::Menu* mainMenu = nullptr;
    engine::Menu* roomArrowsMenu = nullptr;
    engine::ToggleItem* dressingToggle = nullptr;
    bool isShopOpen = false;
    engine::Button* cameraButton = nullptr;
    int bgSection = 0;
    int bgRow = 0;
    // The outdoor place on screen and its light (0 at home), for the minute's check of the time of day.
    engine::Ref<DayTimeOfLocation> shownPlace;
    int shownDayTime = 0;
    int headColumn = 5, headRow = 2;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* petIcon = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::ProgressBar *playfulBar = nullptr, *hungerBar = nullptr, *healthBar = nullptr;
    engine::ProgressBar* xpBar = nullptr;
    // The level that the experience bar last showed, to tell a gain that rose a level from a loss.
    int xpBarLevel = 1;
    engine::Label* coinsLabel = nullptr;
    engine::Label* titleLabel = nullptr;
    bool canAffordComb = true, canAffordWash = true;
    int furColorIndex = 0, eyesColorIndex = 0;
    bool isHeadRotating = false;
    bool isWashing = false;
    engine::Ref<engine::Sprite> catBodyOverlay, catHeadOverlay;
    int recolorUniformLocations[8] = {};
    unsigned statsGrowingAnimationsNumber = 0;
    DropDownMenu* openDropDownMenu = nullptr;
    // A vertical drop-down with its horizontal sub-menus; the actions drop-down stands alone.
    struct DropDownGroup {
        engine::Ref<DropDownMenu> menu;
        std::vector<engine::Ref<DropDownMenu>> subMenus;
        bool alone = false;
    };
    std::vector<DropDownGroup> dropDownMenus;
    MinimizableMenu* placeMenu = nullptr;
    // The settings dialog, made at the first entry and kept for the screen's life.
    engine::Ref<engine::Layer> settingsPopup;
    bool isTrackingTouch = false;
    std::vector<Point2i> headPath;
    int noMoveTicks = 0;
    bool cancelTouchRequested = false, cancelTouchHandled = false;
    bool isDressedCatShown = false;
    // Held, so that a screen left standing at the end of a run never reaches a cat that is gone.
    engine::Ref<Pet> pet;
    engine::Sprite* dressedCatSprite = nullptr;
    engine::Ref<NotificationCenter> notificationCenter;
    int turnQuadrants = 0;

    // The header pad and the stats panel, for placing what hangs off them.
    engine::Node* statusArea = nullptr;
    engine::Node* statsArea = nullptr;

private:
    void putCatBackFromRotatingHead();
    void recolorOverlays();
    // The body and head that stand in for the cat, built hidden with the screen.
    void createCatOverlays();
    void scaleCatOverlays();
    // Takes the overlays away and puts the cat back where it sits, before a new touch decides anything.
    void resetCatHead();
    void registerObservers();
    void buildHomeRoom();
    void buildCameraAndArrows();
    void buildRoomArrows();
};
