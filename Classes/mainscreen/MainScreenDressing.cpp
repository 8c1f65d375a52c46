// The cat overlays' recolour and the switch between the living cat and the dressed picture, which wears the
// clothes the player put on in the shop.
#include <vector>

#include "app/GameManager.h"
#include "app/ShopItems.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Store.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/ColorDialog.h"
#include "mainscreen/DayTime.h"
#include "mainscreen/GamesPopup.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MainScreenTags.h"
#include "mainscreen/Places.h"
#include "pet/CatRecolor.h"
#include "pet/PetColors.h"
#include "pet/PetState.h"
#include "pet/ZumiCat.h"

using namespace mainscreen;

namespace {
constexpr const char* kDressedCatKey = "MainScreenDressedCatShown";
constexpr const char* kDressedCatPicture = "default_frames/meow0001.png";
constexpr int kClothesZ[] = {4, 2, 7, 6, 5, 3};  // kinds 10 to 15: body, tail, glasses, head, neck, feet

// A delta brightness with the time of day's offset: whole degrees, the remainder keeping its sign.
float tinted(float delta, int offset) {
    return float(int(delta + float(offset)) % 360);
}
}  // namespace

engine::Menu* MainScreen::createDressingMenu(float x, float y) {
    auto picture = [](const char* file) { return engine::ImageItem::create(file, file); };
    dressingToggle =
        engine::ToggleItem::create({picture("dressing/animated cat.png"), picture("dressing/static cat.png")},
                                   [this](engine::MenuItem* sender) { dressingButtonTapped(sender); });
    dressingToggle->setAnchor({1, 1});
    dressingToggle->setScale(SCALE);
    dressingToggle->setPosition({winSize.width - x, y - 5});
    dressingToggle->setTag(kTagDressingToggle);
    engine::Menu* menu = engine::Menu::create({dressingToggle});
    menu->setTouchPriority(1);
    return menu;
}

void MainScreen::recolorOverlays() {
    furColorIndex = int(engine::store::getInt("fur_color_index", 0));
    eyesColorIndex = int(engine::store::getInt("eyes_color_index", 0));
    engine::log("Main fur index : %d", furColorIndex);
    engine::log("Main eyes index : %d", eyesColorIndex);
    CatColors colors = CatColors::fromIndices(furColorIndex, eyesColorIndex);
    // Outdoors the overlays keep the light of the hour, as the cat under them does.
    if (shownPlace && shownDayTime)
        colors = {colors.furHue, tinted(colors.furDelta, furBrightnessFor(DayTime(shownDayTime))), colors.eyesHue,
                  tinted(colors.eyesDelta, eyesBrightnessFor(DayTime(shownDayTime)))};
    for (engine::Sprite* overlay : {catBodyOverlay.get(), catHeadOverlay.get()})
        if (overlay) applyCatColors(overlay, colors);
}

void MainScreen::setRotatingCatColor(float) {
    if (!isChangeCatColor) return;
    // Every choice is handled, not only the first one a screen sees: a second new kitten gets its own colours.
    isChangeCatColor = false;
    recolorOverlays();
    // The colour dialog shows the kitten in its own colours; back outdoors it takes the light of the hour again.
    if (shownPlace && shownDayTime)
        if (auto* cat = dynamic_cast<ZumiCat*>(pet.get()))
            cat->setBrightness(0, 0, furBrightnessFor(DayTime(shownDayTime)), 0,
                               eyesBrightnessFor(DayTime(shownDayTime)));
    if (dressedCatSprite) updateStaticCatFurColor();
}

void MainScreen::dressingButtonTapped(engine::MenuItem*) {
    if (!dressingToggle) return;
    const int chosen = dressingToggle->index();
    auto undo = [&] { dressingToggle->setIndex(1 - chosen); };
    if (childByTag(kTagShop)) return undo();
    if (auto* games = dynamic_cast<GamesPopup*>(childByTag(kTagGameChooser))) {
        undo();
        games->close();
        return;
    }
    if (pet && pet->isEating()) return undo();
    isDressedCatShown = chosen == 1;
    engine::store::setBool(kDressedCatKey, isDressedCatShown);
    engine::store::flush();
    dressCat(isDressedCatShown);
}

void MainScreen::dressCat(bool dressed) {
    // A head still turned to a finger has the cat itself off screen: it comes back first, so that the dressed
    // picture takes its place where it sits and the cat is found there again afterwards.
    if (dressed && pet && pet->isCatRotatingHeadShown()) putCatBackFromRotatingHead();
    if (!dressedCatSprite) {
        createStaticCatSprite();
        dressedCatSprite->setVisible(false);
    } else if (pet) {
        dressedCatSprite->setScale(pet->getScale());
        dressedCatSprite->setPosition(pet->getPetSpritePosition());
    }
    if (dressed) {
        dressedCatSprite->setVisible(true);
        if (dressingToggle) dressingToggle->setIndex(1);
        if (catBodyOverlay) catBodyOverlay->removeFromParent();
        if (pet) pet->removeFromParent();
        if (catHeadOverlay) catHeadOverlay->removeFromParent();
        isHeadRotating = false;
        setMainMenuDisabledForDressedCat();
        redressCat();
        return;
    }
    dressedCatSprite->setVisible(false);
    if (dressingToggle) dressingToggle->setIndex(0);
    if (catBodyOverlay && !catBodyOverlay->parent()) addChild(catBodyOverlay.get(), kZOverlays);
    if (pet) {
        if (pet->getParent() != this) pet->addToParent(this, kZCat, kTagCat);
        pet->setDefaultFrame();
        pet->setUserInteractionEnable(true);
        pet->updateStateAnimaiton(1.0f);
    }
    if (catHeadOverlay && !catHeadOverlay->parent()) addChild(catHeadOverlay.get(), kZOverlays, kTagHeadOverlay);
    setMainMenuEnabled(true);
    // A sleeping kitten keeps its food and place buttons resting, whichever view it is seen in.
    if (pet && pet->isInStateWithTag(kPetStateSleeping)) setSleepingButtons(true);
    if (pet) pet->setUserInteractionEnable(true);
}

void MainScreen::changeToDressView() {
    if (dressingToggle) dressingToggle->setIndex(1);
    dressCat(true);
}

void MainScreen::createStaticCatSprite() {
    if (dressedCatSprite) dressedCatSprite->removeFromParent(true);
    dressedCatSprite = engine::Sprite::create(kDressedCatPicture);
    dressedCatSprite->setAnchor({0.5f, 0});
    if (pet) {
        dressedCatSprite->setScale(pet->getScale());
        dressedCatSprite->setPosition(pet->getPetSpritePosition());
    }
    dressedCatSprite->setVisible(false);
    addChild(dressedCatSprite, kZCat);
    updateStaticCatFurColor();
    redressCat();
}

void MainScreen::updateStaticCatFurColor() {
    if (!dressedCatSprite) return;
    const int fur = int(engine::store::getInt("fur_color_index", 0));
    const int eyes = int(engine::store::getInt("eyes_color_index", 0));
    CatColors colors = CatColors::fromIndices(fur, eyes);
    // Home is a room and has no time of day; a place outdoors lends the cat the light of its hour.
    if (!isHomeLocation() && shownPlace) {
        const DayTime time = shownPlace->getCurrentDayTime();
        shownPlace->startAnimationWithDayTime(time);
        colors = {colors.furHue, tinted(colors.furDelta, furBrightnessFor(time)), colors.eyesHue,
                  tinted(colors.eyesDelta, eyesBrightnessFor(time))};
    }
    applyCatColors(dressedCatSprite, colors);
}

void MainScreen::redressCat() {
    if (!dressedCatSprite) {
        createStaticCatSprite();
        return;  // built with its clothes
    }
    dressedCatSprite->removeAllChildren(true);
    GameManager* game = GameManager::getInstance();
    if (!game->shopItems) return;
    const std::vector<int> worn(game->equippedClothes.begin(), game->equippedClothes.end());
    for (int id : worn) {
        const ShopItem& item = game->shopItems->getClothesItemWithId(id);
        if (item.id < 0 || item.image.empty()) continue;
        engine::Sprite* piece = engine::Sprite::create(item.image);
        piece->setAnchor({-0.05f, 0.01f});
        piece->setPosition({0, 0});
        piece->setScale(0.5f);
        dressedCatSprite->addChild(piece, getZOrderByClothesTag(id), id);
    }
}

int MainScreen::getZOrderByClothesTag(int id) {
    const int kind = id / 100;
    return kind >= 10 && kind <= 15 ? kClothesZ[kind - 10] : 0;
}
