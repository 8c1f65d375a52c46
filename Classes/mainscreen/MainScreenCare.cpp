// Feeding, curing, washing and combing, and the one road every reached achievement takes on the home screen.
#include <algorithm>
#include <cstdio>

#include "app/GameApplication.h"
#include "app/GameManager.h"
#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/CareRules.h"
#include "mainscreen/Goods.h"
#include "mainscreen/HomeHooks.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/PetRules.h"
#include "pet/PetState.h"
#include "ui/DropDownMenu.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationPopup.h"

using namespace mainscreen;

namespace {

// Runs the care actions that a tap on a food or care item starts, and the achievements that follow
// from them. A handler closes its drop-down, updates the owned goods and the pet's stats, then
// raises counters in Settings whose new value may earn a title for submitAchievement. Washing and
// combing run a timed sprite sequence whose last step clears the groomed flag, and stopGrooming
// clears it when that step never comes. Achievement ids from homehooks go through
// processAchievements, which pays, shows and sets the cat's title, while showAchievements just
// shows them.
constexpr int kZBowl = 603;
constexpr int kZTool = 601;
constexpr const char* kWashSound = "Kitty_Washed.m4a";

// Adds one to a counter and hands over its title when the new count is on its ladder.
int countAndCheck(const care::Counter& counter, bool check) {
    // isGameDate gives the stored count here, so a counter at 4 is saved as 5 and the title is
    // looked up for 5, the new value.
    const int count = Settings::isGameDate(counter.key) + 1;
    Settings::setGameData(counter.key, count);
    // titleAt gives null for a count that earns no title, and then nothing is submitted.
    if (check)
        if (const char* title = care::titleAt(counter, count)) submitAchievement(title, 100);
    return count;
}

void playIfOn(const char* sound) {
    if (Settings::sharedSettings()->isSFXOn()) engine::audio::playEffect(sound);
}

// Takes one unit of a thing the player owns, when there is one.
bool takeOne(std::multiset<int>& owned, int id) {
    // Erasing through the iterator removes one copy, where erasing by id would drop all equal
    // ones: taking 7 from {7, 7, 9} leaves {7, 9}.
    auto found = owned.find(id);
    if (found == owned.end()) return false;
    owned.erase(found);
    return true;
}

}  // namespace

// Gives the height of the food button's top edge in world coordinates, or 0 while the main menu
// has no such button.
float MainScreen::bottomMenuTop() const {
    engine::Node* food = nodeAtTagPath({kTagMainMenu, kTagFoodButton});
    if (!food || !food->parent()) return 0;
    // The bounding box is in the parent's coordinates, so the parent, not the button, has to
    // convert the point.
    const engine::Rect box = food->boundingBox();
    return food->parent()->toWorldSpace({box.midX(), box.maxY()}).y;
}

// Feeds the pet the food whose tag the sender carries. A cat that is not hungry gets the empty
// bowl and a message, and no food is taken from the store.
void MainScreen::foodActionsHandle(engine::MenuItem* sender) {
    if (!pet || !sender) return;
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    // The food menu is entry 0 of dropDownMenus and the pet menu is entry 1 in petActionHandler,
    // so the order in which they are stored matters.
    if (!dropDownMenus.empty()) closeDropDownMenu(dropDownMenus[0].menu, &dropDownMenus[0].subMenus);
    pet->setCatAnimating(true);
    if (pet->getHunger() == 0) {
        showEmptyBowl();
        char text[256];
        std::snprintf(text, sizeof text, "%s is not hungry. Food is not served.", pet->getName().c_str());
        if (notificationCenter) notificationCenter->push(NotificationPopup::createWithMessage(text));
        engine::log("Cat not hunger");
        engine::log("Hunger = 0.f");
        return;
    }
    const goods::Good* good = goods::withTag(sender->tag());
    const care::Food* food = good ? good->meal() : nullptr;
    // A tag without a meal stops here, before a unit is taken or a counter raised.
    if (!food) return;
    putCatBackFromRotatingHead();
    pet->eating();
    engine::log("isCatAnimating = true");
    pet->setHealth(care::healthAfterMeal(pet->getHealth()));
    countAndCheck(care::kFirstFood, true);

    GameManager* store = GameManager::getInstance();
    // The stock is changed in a copy, written back and saved, and the menu is refreshed after that
    // so that it follows the new stock.
    std::multiset<int> owned = store->boughtFood;
    const int id = good->id;
    takeOne(owned, id);
    store->boughtFood = owned;
    store->saveBoughtFood();
    updateFoodMenu();

    pet->setHunger(pet->getHunger() - food->hungerDecrease);
    playIfOn(food->sound);
    // The price feeds the experience sum below; without a loaded shop list it counts as 0.
    const int price = store->shopItems ? store->shopItems->getFoodItemWithId(id).price : 0;
    const care::Counter& counter = care::counter(food->counter);
    Settings::setGameData(counter.key, Settings::isGameDate(counter.key) + 1);
    // A served meal always raises its counter, but experience, the counter's title and the food
    // achievement come only while the cat is still hungry afterwards. A meal that brings hunger to
    // 0 skips all three.
    if (pet->getHunger() > 0) {
        pet->setXP(pet->getXP() + float(care::mealExperience(price)));
        if (const char* title = care::titleAt(counter, Settings::isGameDate(counter.key)))
            submitAchievement(title, 100);
        processAchievements(homehooks::submitFoodAchievement(food->kind, food->variant));
    }
    // The smallest of the four counts tells how many times every kind has been served: with 5
    // cans, 3 snacks, 4 dry meals and 2 drinks it is 2.
    const int fewest =
        std::min({Settings::isGameDate(care::kFirstCan.key), Settings::isGameDate(care::kFirstSnack.key),
                  Settings::isGameDate(care::kFirstDry.key), Settings::isGameDate(care::kFirstDrink.key)});
    if (const char* title = care::combinedFoodTitle(fewest)) submitAchievement(title, 100);
}

// Ends a head turn at once, without the walk back through the grid. The caller must have a pet,
// since it is used here unchecked.
void MainScreen::putCatBackFromRotatingHead() {
    if (catHeadOverlay) {
        catHeadOverlay->stopAllActions();
        catHeadOverlay->setVisible(false);
    }
    if (catBodyOverlay) catBodyOverlay->setVisible(false);
    cancelTouchRequested = true;
    // This is the same resting spot that runCatHeadRotatingEndAction uses; on a 1000 by 600 screen
    // it is (500, 84).
    pet->setPetSpritePosition({0.5f * winSize.width, 0.14f * winSize.height});
    pet->setCatRotatingHeadShown(false);
    // With this flag down, a turn's start or end that is still scheduled returns without doing
    // anything.
    isHeadRotating = false;
}

void MainScreen::showEmptyBowl() {
    if (isWashing) return;
    const float W = winSize.width, H = winSize.height;
    engine::Sprite* bowl = engine::Sprite::create("empty bowl.png");
    const float s = SCALE * 0.68f * (petrules::besideCatScale(getPetLevel()) - 0.1f);
    bowl->setScale(s, s);
    bowl->setAnchor({0.5f, 0});
    bowl->setPosition({W / 2, -50});
    addChild(bowl, kZBowl);
    bowl->run(engine::sequence({engine::moveTo(0.3f, {0.504f * W, 0.139f * H}), engine::delay(2),
                                engine::moveTo(0.3f, {W / 2, -50}),
                                engine::callWithNode([this](engine::Node* node) { removeEmptyBowl(node); })}));
}

// Last step of the bowl's sequence; it also lowers the animating flag that foodActionsHandle
// raised.
void MainScreen::removeEmptyBowl(engine::Node* bowl) {
    if (pet) pet->setCatAnimating(false);
    if (bowl) bowl->removeFromParent(true);
}

// Handles the tools, comb and wash, and the medicines in one method. Both change the stats first
// and settle counters, coins and experience afterwards, but a tool costs coins at use while a
// medicine costs a unit of stock.
void MainScreen::petActionHandler(engine::MenuItem* sender) {
    if (!pet || !sender) return;
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    if (dropDownMenus.size() > 1) closeDropDownMenu(dropDownMenus[1].menu, &dropDownMenus[1].subMenus);
    const int tag = sender->tag();
    const bool grooming = tag == goods::kComb.tag || tag == goods::kWash.tag;
    GameManager* store = GameManager::getInstance();
    const goods::Good* good = goods::withTag(tag);
    const care::Medicine* m = good ? good->dose() : nullptr;
    const int medicineId = convertMedicineTagToShopTag(tag);
    if (!grooming) {
        std::multiset<int> owned = store->boughtMedicine;
        takeOne(owned, medicineId);
        store->boughtMedicine = owned;
        store->saveBoughtMedicine();
        updateMedicineMenu();
    }
    // Health before the care has to be read ahead of every setHealth, since the heal checks and
    // the medicine's experience compare it with the value afterwards.
    const float h = pet->getHealth();
    if (grooming) {
        // washCat and combCat raise this flag, so a second tap during a grooming changes no stat
        // and takes no coins.
        if (pet->isGroomedNow()) return;
        if (pet->isInStateWithTag(kPetStateSleeping)) pet->removeStateWithTag(kPetStateSleeping);
        if (pet->isInStateWithTag(kPetStateSleepy)) pet->removeStateWithTag(kPetStateSleepy);
        pet->setHealth(pet->getHealth() + care::kGroomHealth);
        if (tag == goods::kComb.tag)
            combCat(sender);
        else
            washCat(sender);
        // Reaching the maximum counts, being there already does not: a cat that was at kMaxStat
        // before the grooming earns no heal achievement.
        if (h < petrules::kMaxStat && pet->getHealth() == petrules::kMaxStat) submitHealAchievement();
        pet->setPlayful(pet->getPlayful() - care::kGroomPlayfulCost);
    } else {
        pet->removeStateWithTag(kPetStateSick);
        if (!m) return;
        switch (m->effect) {
        case care::Effect::AddHealth: pet->setHealth(pet->getHealth() + m->amount); break;
        case care::Effect::FullHealthAndPlay:
            pet->setHealth(petrules::kMaxStat);
            pet->setPlayful(petrules::kMaxStat);
            break;
        case care::Effect::FullPlay:
            pet->setPlayful(petrules::kMaxStat);
            submitPlayfulAchievement();
            break;
        case care::Effect::FullHealth: pet->setHealth(petrules::kMaxStat); break;
        }
        if (care::healReached(*m, h, pet->getHealth())) submitHealAchievement();
    }
    // Grooming and medicine both raise this counter; a tap that was turned away above does not get
    // this far.
    countAndCheck(care::kFirstPet, true);

    if (grooming) {
        const goods::Tool& tool = goods::toolWithTag(tag);
        Settings::setGameData(tool.counter.key, Settings::isGameDate(tool.counter.key) + 1);
        // A player short of coins still gets the grooming and the raised counter, but no
        // experience, no coin back and no title. Otherwise the cost is taken first and
        // kGroomCoinBack added after: with a cost of 10 and 2 back, 50 coins end as 42.
        if (pet->getCoins() >= float(tool.cost)) {
            pet->setCoins(pet->getCoins() - float(tool.cost));
            pet->setXP(pet->getXP() + float(tool.experience));
            pet->setCoins(pet->getCoins() + care::kGroomCoinBack);
            if (const char* title = care::titleAt(tool.counter, Settings::isGameDate(tool.counter.key)))
                submitAchievement(title, 100);
        }
        return;
    }
    // m cannot be null here: grooming has returned just above, and a tag without a dose returned
    // before its effect was applied.
    if (m->countsAsFirstAid) {
        const int price = store->shopItems ? store->shopItems->getMedicItemWithId(medicineId).price : 0;
        const int count = Settings::isGameDate(care::kFirstAid.key) + 1;
        Settings::setGameData(care::kFirstAid.key, count);
        // The count is already saved at this point, so a dose that earns no experience still
        // counts but submits no title, even on a rung of the ladder.
        if (const int xp = care::medicineExperience(*m, h, pet->getHealth(), price); xp > 0) {
            pet->setXP(pet->getXP() + float(xp));
            if (const char* title = care::titleAt(care::kFirstAid, count)) submitAchievement(title, 100);
        }
    }
}

// Plays the wash over the cat. The pet must exist, which petActionHandler has checked, and the
// flags raised here stay up until removeWash or stopGrooming.
void MainScreen::washCat(engine::MenuItem* item) {
    isWashing = true;
    pet->setGroomed(true);
    pet->setDefaultFrame();
    // Stopping the sprite's actions after the default frame is set keeps the cat still in that
    // frame under the wash.
    if (engine::Sprite* sprite = pet->getPetSprite()) sprite->stopAllActions();

    const float W = winSize.width, H = winSize.height;
    engine::Sprite* wash = engine::Sprite::create("wash/wash10002.png");
    const float s = 2 * SCALE * (petrules::besideCatScale(getPetLevel()) - 0.1f);
    wash->setScale(s, s);
    wash->setAnchor({0.5f, 0});
    wash->setPosition({0.504f * W, 0.139f * H});
    addChild(wash, kZTool);

    std::vector<engine::SpriteFrame*> frames;
    // Frames 2 to 23 are 22 pictures, about 0.92 seconds at 24 a second; %03d turns 2 into 002. A
    // picture that is not in the sheets is left out, which shortens the animation.
    for (int i = 2; i <= 23; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "wash/wash10%03d.png", i);
        if (engine::SpriteFrame* frame = engine::sheets::frame(name)) frames.push_back(frame);
    }
    // The reference keeps the tapped item alive until the last step enables it again, even if its
    // menu goes away in the meantime.
    engine::Ref<engine::MenuItem> keep = item;
    auto* animation = engine::Animation::create(frames, 1.0f / 24);
    playIfOn(kWashSound);
    if (item) item->setEnabled(false);
    setGroomButtonEnabled(pet->getPlayful() > 0);
    wash->run(engine::sequence({engine::animate(animation),
                                engine::callWithNode([this, keep](engine::Node* node) { removeWash(node, keep); })}));
    processAchievement(homehooks::submitWashAchievement());
}

void MainScreen::removeWash(engine::Node* wash, engine::MenuItem* item) {
    if (pet) pet->removeStateWithTag(kPetStateDirty);
    if (wash) wash->removeFromParent(true);
    // The purge comes after the sprite is removed, because a sprite still on screen keeps its
    // texture in use.
    engine::textures::purgeUnused();
    isWashing = false;
    if (item) item->setEnabled(true);
    if (pet) {
        setGroomButtonEnabled(pet->getPlayful() > 0);
        pet->setGroomed(false);
    }
}

void MainScreen::combCat(engine::MenuItem* item) {
    if (item) item->setEnabled(false);
    setGroomButtonEnabled(false);
    pet->setGroomed(true);
    pet->setDefaultFrame();
    engine::Sprite* sprite = pet->getPetSprite();
    if (sprite) sprite->stopAllActions();

    engine::Sprite* comb = engine::Sprite::create("wash/comb.png");
    comb->setAnchor({0.5f, 0});
    comb->setScale(pet->getScale());
    const engine::Vec2 at = pet->getPetSpritePosition();
    // Lifts the comb from the cat's feet to its head: a sprite 400 high at scale 0.5 and a comb
    // 100 high give 200 - 50 = 150. Without a sprite the comb starts at the cat's position.
    const float raise = sprite ? sprite->contentSize().height * sprite->scaleY() - comb->contentSize().height / 2 : 0;
    comb->setPosition({at.x, at.y + raise});
    addChild(comb, kZTool);

    // One stroke goes down by the comb's width on screen and left by a quarter of it, so a width
    // of 80 gives (-20, -80). Three strokes down and two back take 1.3 seconds.
    const float a = comb->contentSize().width * comb->scaleX();
    const engine::Vec2 d{-a / 4, -a};
    engine::Ref<engine::MenuItem> keep = item;
    comb->run(engine::sequence({engine::moveBy(0.3f, d), engine::moveBy(0.2f, -d), engine::moveBy(0.3f, d),
                                engine::moveBy(0.2f, -d), engine::moveBy(0.3f, d),
                                engine::callWithNode([this, keep](engine::Node* node) { removeComb(node, keep); })}));
    processAchievement(homehooks::submitCombAchievement());
}

void MainScreen::removeComb(engine::Node* comb, engine::MenuItem* item) {
    if (pet) pet->removeStateWithTag(kPetStateDirty);
    if (comb) comb->removeFromParent(true);
    if (item) item->setEnabled(true);
    setGroomButtonEnabled(true);
    if (pet) {
        pet->setGroomed(false);
        pet->setUserInteractionEnable(true);
        // combCat stopped the sprite's animation, so the state animation has to be started again.
        pet->updateStateAnimaiton(1.0f);
    }
}

void MainScreen::stopGrooming() {
    // A wash or a combing cut short (the screen left, the sprite taken away) must not leave the cat refusing
    // care: its end step never ran.
    if (!pet) return;
    if (isWashing || pet->isGroomedNow()) {
        isWashing = false;
        pet->setGroomed(false);
        pet->setUserInteractionEnable(true);
    }
    // Lowered even when no grooming was running, because an empty bowl that is cut short would
    // leave this flag up too.
    pet->setCatAnimating(false);
}

void MainScreen::setGroomButtonEnabled(bool enabled) {
    // The item is found only while the drop-down is in the tree; otherwise the cast gives null and
    // the call has no effect.
    if (auto* groom =
            dynamic_cast<engine::MenuItem*>(nodeAtTagPath({kTagMainMenu, kTagPetButton, kTagDropDown, kTagGroomItem})))
        groom->setEnabled(enabled);
}

// Pays and shows a list of reached achievements, then takes the cat's title from its last id. Ids
// of 0 or below, and ids without a title, are passed over.
void MainScreen::processAchievements(const std::vector<int>& ids) {
    if (ids.empty()) return;
    cancelTouchRequested = true;
    if (pet) pet->setShouldCancelCurrentTouchEvent();
    for (int id : ids) {
        if (id <= 0 || !homehooks::achievementTitle(id)) continue;
        homehooks::payAchievement(id);
        homehooks::showAchievementPopup(id, notificationCenter);
    }
    updateCatCurrentTitle(ids);
}

void MainScreen::processAchievement(int id) {
    processAchievements({id});
}

// Shows popups alone: nothing is paid and the title stays, which suits the pending ones that
// pendingAchievementHandle passes in.
void MainScreen::showAchievements(const std::vector<int>& ids) {
    if (ids.empty()) return;
    cancelTouchRequested = true;
    if (pet) pet->setShouldCancelCurrentTouchEvent();
    for (int id : ids)
        if (id > 0 && homehooks::achievementTitle(id)) homehooks::showAchievementPopup(id, notificationCenter);
}

void MainScreen::updateCatCurrentTitle(const std::vector<int>& ids) {
    if (ids.empty() || ids.back() <= 0) return;
    GameApplication* app = GameApplication::sharedInstance();
    // The title goes to the application's pet, not to this screen's pet member.
    Pet* target = app ? app->getPet() : nullptr;
    if (!target) return;
    if (std::optional<std::string> title = homehooks::achievementTitle(ids.back())) target->setCurrentTitle(*title);
}

void MainScreen::submitPetAchievement() {
    processAchievements(homehooks::submitPetAchievement());
}

void MainScreen::submitHealAchievement() {
    const int id = homehooks::submitHealAchievement();
    if (id >= 0) processAchievement(id);
}

void MainScreen::submitPlayfulAchievement() {
    if (!pet || !pet->hasReachedPlayfulness100()) return;
    const int id = homehooks::submitPlayfulAchievement();
    if (id > 0) processAchievement(id);
    // The flag works once: it is lowered even when no id came back, so the next call does nothing
    // until it is raised again.
    pet->setHasReachedPlayfulness100(false);
}

void MainScreen::submitClothesAchievement(int kind) {
    processAchievements(homehooks::submitClothesAchievement(kind));
}

void MainScreen::submitFurnitureAchievement(int kind) {
    processAchievement(homehooks::submitFurnitureAchievement(kind));
}

void MainScreen::pendingAchievementHandle(engine::Object*) {
    // While the shop is open the pending achievements stay with the pet, and a later
    // checkPendingAchievements can still show them.
    if (childByTag(kTagShop) || !pet) return;
    showAchievements(pet->getPendingAchievements());
    pet->clearPendingAchievements();
}

void MainScreen::checkPendingAchievements() {
    if (pet && pet->hasPendingAchievements()) pendingAchievementHandle(nullptr);
}

void MainScreen::showPetNotPlayfulPopup() {
    if (!pet || !notificationCenter) return;
    char text[256];
    std::snprintf(text, sizeof text, "%s is not playful. Please try later.", pet->getName().c_str());
    notificationCenter->push(NotificationPopup::createWithMessage(text));
}
