/*
 * Carries the home screen's requests to the shop, the popups and the achievement classes, so that
 * the screen needs none of their types. The functions keep no state: an open shop, chooser or
 * snapshot dialog is found again by its tag among the screen's children, while the settings dialog
 * is handed in by the caller. The achievement functions pass their arguments to the shared model,
 * which reports ids, and those ids then go to the title, payment and popup functions at the end.
 */
#include "mainscreen/HomeHooks.h"

#include "achievements/AchievementManager.h"
#include "achievements/AchievementModel.h"
#include "achievements/AchievementsScene.h"
#include "app/Globals.h"
#include "app/Hooks.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "mainscreen/GamesPopup.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MainScreenTags.h"
#include "mainscreen/SettingsPopup.h"
#include "mainscreen/SnapshotDialog.h"
#include "pet/Pet.h"
#include "shop/NewShopScene.h"

namespace homehooks {

// The shop starts at scale 0 and grows to full size in 0.2 seconds. The tag given to addChild is
// what closeShop and shopTouchBegan look it up by.
void openShop(MainScreen* screen) {
    NewShopScene* shop = NewShopScene::create();
    if (!screen || !shop) return;
    shop->setScale(0);
    screen->addChild(shop, mainscreen::kZShop, mainscreen::kTagShop);
    shop->run(engine::easeIn(engine::scaleTo(0.2f, 1), 2));
}

bool closeShop(MainScreen* screen) {
    // The cast yields null both when no child has the tag and when the child is of another type,
    // so either case reads as "no shop open".
    auto* shop = screen ? dynamic_cast<NewShopScene*>(screen->childByTag(mainscreen::kTagShop)) : nullptr;
    if (!shop) return false;
    shop->closeShopActionHandle(nullptr);
    return true;
}

bool shopTouchBegan(MainScreen* screen, engine::Touch* touch) {
    auto* shop = screen ? dynamic_cast<NewShopScene*>(screen->childByTag(mainscreen::kTagShop)) : nullptr;
    return shop && shop->touchBegan(touch);
}

// The screen must not be null here, unlike in openShop.
void openGameChooser(MainScreen* screen) {
    GamesPopup* chooser = GamesPopup::create();
    if (!chooser) return;
    chooser->setTag(mainscreen::kTagGameChooser);
    chooser->appearOnParent(screen, mainscreen::kZDialogs);
    // Everything is locked first, so without a pet the chooser stays fully locked with all its
    // labels showing. The level then opens what it has reached: at level 5 the first three tiles,
    // hiding "Lv. 2" and "Lv. 5". If playfulness is 0, the last call disables the tiles again but
    // leaves those two labels hidden, so the player still sees which games are earned. The order
    // matters, since unlockButtons would undo a lock made before it.
    chooser->lockButtons();
    Pet* pet = screen->getPet();
    if (!pet) return;
    chooser->unlockButtons(pet->getLevel());
    if (pet->getPlayful() == 0) chooser->lockButtons(pet->getLevel());
}

bool closeGameChooser(MainScreen* screen) {
    auto* chooser = dynamic_cast<GamesPopup*>(screen->childByTag(mainscreen::kTagGameChooser));
    // A chooser that is still in the tree but no longer shown counts as closed, so the caller may
    // go on to something else. closeSnapshotDialog answers true in the same situation.
    if (!chooser || !chooser->isShown()) return false;
    chooser->close();
    return true;
}

void openSnapshotDialog(MainScreen* screen) {
    if (!screen) return;
    // The whole home screen as it stands, drawn at the window's size and density.
    engine::Ref<engine::RenderTarget> photo = engine::RenderTarget::create(winSize);
    if (photo) {
        engine::Renderer& renderer = engine::Director::shared().renderer();
        photo->begin(renderer);
        // Clearing first gives every pixel the screen does not cover a defined colour.
        photo->clear(engine::Color::black());
        photo->draw(renderer, screen);
        photo->end(renderer);
    }
    // The picture is drawn before the menus are closed and the dialog is added, so the dialog
    // itself is never in it. If no render target could be made, a null photo is passed on and the
    // dialog's creation decides the outcome.
    SnapshotPopup* dialog = SnapshotPopup::createWithSnapshot(photo.get());
    if (!dialog) {
        engine::log("No photo could be taken of the home screen");
        return;
    }
    dialog->setTag(mainscreen::kTagSnapshotDialog);
    // The menus are closed only once the dialog exists, so a failed photo leaves the screen as it
    // was.
    screen->closeMenusUnderDialog();
    dialog->appearOnParent(screen, mainscreen::kZDialogs);
}

bool closeSnapshotDialog(MainScreen* screen) {
    auto* dialog = screen ? dynamic_cast<SnapshotPopup*>(screen->childByTag(mainscreen::kTagSnapshotDialog)) : nullptr;
    if (!dialog) return false;
    // One already on its way out takes the key all the same.
    if (dialog->isShown()) dialog->disappear();
    return true;
}

// Returned as a plain layer so that the caller needs no knowledge of the popup's type. The two
// functions below cast it back unchecked, so they must be given this very object and never null.
engine::Layer* createSettingsDialog(Pet* pet) {
    return SettingsPopup::createWithPet(pet);
}

void showSettingsDialog(MainScreen* screen, engine::Layer* dialog) {
    auto* popup = static_cast<SettingsPopup*>(dialog);
    // The same dialog is shown many times, and a node can have only one parent. A call while it is
    // still attached is therefore ignored, and the menus stay as they are.
    if (popup->parent()) return;
    screen->closeMenusUnderDialog();
    popup->appearOnParent(screen, mainscreen::kZDialogs);
}

bool closeSettingsDialog(engine::Layer* dialog) {
    auto* popup = static_cast<SettingsPopup*>(dialog);
    // Between showings the dialog exists without a parent, so its existence alone does not mean
    // that it is open; both conditions must hold.
    if (!popup->parent() || !popup->isShown()) return false;
    popup->disappear();
    return true;
}

void openAchievements() {
    engine::Director::shared().replaceScene(
        engine::tiledFade(1.0f, AchievementsScene::scene(), engine::Corner::BottomLeft));
}

void saveAchievementProgress() {
    hooks::saveAchievementProgress();
}

// Kind and variant are the last two numbers of a food's row in the goods table: 4 and 0 for the
// fish can, 1 and 1 for water.
std::vector<int> submitFoodAchievement(int kind, int variant) {
    return AchievementModel::sharedInstance()->submitFoodAchievement(kind, variant);
}
std::vector<int> submitPetAchievement() {
    return AchievementModel::sharedInstance()->submitPetAchievement();
}
std::vector<int> submitTurnAchievement() {
    return AchievementModel::sharedInstance()->submitTurnAchievement();
}
std::vector<int> submitClothesAchievement(int kind) {
    return AchievementModel::sharedInstance()->submitClothesAchievement(kind);
}
int submitFurnitureAchievement(int kind) {
    return AchievementModel::sharedInstance()->submitFurnitureAchievement(kind);
}
int submitCombAchievement() {
    return AchievementModel::sharedInstance()->submitCombAchievement();
}
int submitWashAchievement() {
    return AchievementModel::sharedInstance()->submitWashAchievement();
}
int submitHealAchievement() {
    return AchievementModel::sharedInstance()->submitHealAchievement();
}
int submitPlayfulAchievement() {
    return AchievementModel::sharedInstance()->submitPlayfulAchievement();
}
std::optional<std::string> achievementTitle(int id) {
    AchievementItem item = AchievementManager::sharedInstance()->achievementWithId(id);
    // The lookup returns an item by value even for an unknown id, so an item id of 0 or below is
    // what marks "not found".
    if (item.id <= 0) return std::nullopt;
    return item.title;
}
// Only the reward is handled here; the popup is a separate call. The id is not checked as in
// achievementTitle, so pass one that a submit function reported, not its -1.
void payAchievement(int id) {
    AchievementManager* manager = AchievementManager::sharedInstance();
    manager->increaseStats(manager->achievementWithId(id));
}
void showAchievementPopup(int id, NotificationCenter* queue) {
    AchievementManager* manager = AchievementManager::sharedInstance();
    manager->showPopup(manager->achievementWithId(id), queue);
}

}  // namespace homehooks
