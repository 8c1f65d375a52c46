// The frame's screen: entering, the HUD, the HP bars, the digits and the level panel with its slider.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ProgressBar.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MainScreenTags.h"
#include "minigames/frame/FrameRules.h"
#include "minigames/frame/MinigameFrame.h"
#include "ui/NotificationCenter.h"
#include "ui/PopupNotices.h"

using namespace engine;

namespace {

constexpr const char* kButtons = "minigame_common/button/";
constexpr const char* kInfo = "minigame_common/gameInfo/";
constexpr const char* kHp = "minigame_common/hp/";
constexpr const char* kPanel = "minigame_common/levelPanel/";
constexpr const char* kMarkNames[5] = {"1", "5", "10", "15", "20"};

std::string named(const char* folder, const std::string& file) {
    return std::string(folder) + file;
}

// One row for each kind of number that drawScore draws, with the kind as the index. A row that
// does not rise is a standing counter, tagged so that the next draw can replace its digits; rising
// digits carry no tag and remove themselves.
struct DigitStyle {
    int strip;  // index into kDigitStrips
    int tagBase;
    float spacing, scale;
    bool rises;
    float rise, time;
};
// The rows must keep the order of the kind values passed to drawScore. The last two reuse the
// level and score strips at one and a half times the size.
constexpr DigitStyle kDigitStyles[5] = {
    {0, MinigameFrame::kTagBestDigits, -10, 1, false, 0, 0},
    {1, MinigameFrame::kTagLevelDigits, -3, 1, false, 0, 0},
    {2, MinigameFrame::kTagScoreDigits, -10, 1, false, 0, 0},
    {1, kNoTag, 2, 1.5f, true, 160, 2},
    {2, kNoTag, 2, 1.5f, true, 100, 1},
};

}  // namespace

// Measures the window, then builds the game's field, the HUD and whatever the game adds after it.
// The order matters: placing anything needs winWidth, fitX, fitY and isTall, and a game's
// buildGame reads them too.
void MinigameFrame::onEnter() {
    Layer::onEnter();
    if (hpBar) return;  // built once; a scene is entered once

    for (const char* strip : kDigitStrips) textures::load(strip);
    if (!setup_.music.empty()) audio::preloadMusic(setup_.music);
    for (const std::string& effect : setup_.effects) audio::preloadEffect(effect);

    Size window = Director::shared().winSize();
    if (setup_.sideways && window.width > window.height) {
        // Laid out for a device held on its side, in a window that is wide already: the game is laid out in
        // the window stood upright, and the layer turns a quarter clockwise, as the device would.
        setAnchor({0, 0});
        setContentSize({window.height, window.width});
        setRotation(90);
        // The turn is about the layer's lower left corner, which therefore moves to the window's
        // upper left. In a 1136 by 640 window the layer is 640 by 1136 and stands at (0, 640). The
        // sizes in window are swapped after this, because the position needs the real height.
        setPosition({0, window.height});
        window = {window.height, window.width};
    }
    winWidth = window.width;
    winHeight = window.height;
    aspect = winHeight / winWidth;
    isTall = aspect > setup_.tallAspect;
    fitX = winWidth / 640;
    // The design is 640 by 1136 on a tall screen and 640 by 960 otherwise. A 768 by 1024 window
    // that counts as short gets fitX 1.2, fitY about 1.07 and fitMin 1.07.
    fitY = winHeight / (isTall ? 1136.f : 960.f);
    fitMin = std::min(fitX, fitY);
    if (setup_.sizeLogs) {
        log("sizeWin");
        log("getWinSize:  %d :: %d", int(winWidth), int(winHeight));
        const float ppp = Director::shared().pixelsPerPoint();
        log("getWinPixel: %d :: %d", int(winWidth * ppp), int(winHeight * ppp));
        log("sizeWinEnd");
    }

    buildGame();
    buildHud();
    hp = 100;
    if (hpFollower) hpFollower->setPercentage(99.99f);
    startFill(1, true);
    scheduleOnce(&MinigameFrame::setCatColor, 0);
    buildGameAfterHud();
    placeNotificationCenter();
    // The callback holds a bare pointer to this layer, so the observer must be gone before the
    // layer is; CZumiHeroGameScene drops it in its destructor.
    notifications::observe(this, kNotificationAchievementDialogDismissed,
                           [this](Object*) { onAchievementDialogDismissed(); });
}

Sprite* MinigameFrame::addBackground(const std::string& tallPicture, const std::string& shortPicture, int z) {
    auto* background = Sprite::create(isTall ? tallPicture : shortPicture);
    background->setPosition({winWidth / 2, winHeight / 2});
    const Size size = background->contentSize();
    // Fitted to the window; the pictures are drawn for the design sizes, so this is fitX and fitY.
    if (size.width > 0 && size.height > 0) background->setScale(winWidth / size.width, winHeight / size.height);
    addChild(background, z);
    return background;
}

std::pair<Sprite*, Sprite*> MinigameFrame::addCatAndPaw(int catZ, int pawZ) {
    auto* cat = Sprite::create("mousecatch/cat.png");
    cat->setPosition(at(320, 138));
    cat->setScale(fitX, fitY);
    cat->setVisible(false);
    addChild(cat, catZ);

    auto* paw = Sprite::create("mousecatch/cat_paw.png");
    paw->setAnchor({0.6f, 0.8f});
    paw->setPosition(at(320, 0));
    paw->setScale(fitX, fitY);
    paw->setVisible(false);
    addChild(paw, pawZ);
    return {cat, paw};
}

// A fixed place is returned as it is, neither scaled nor raised. Otherwise from is a share of the
// window and at an offset in design units: from (0.5, 0.5) and at (0, 50) in a 640 by 1136 window
// give (320, 618), before any tall raise.
Vec2 MinigameFrame::placeOf(const HudSpot& spot) const {
    if (spot.placed) return *spot.placed;
    Vec2 place{spot.from.x * winWidth + spot.at.x * fitX, spot.from.y * winHeight + spot.at.y * fitY};
    if (isTall && spot.tallRaise != 0) place.y += spot.tallRaise * fitY;
    return place;
}

// An even fit uses the smaller factor on both axes, which keeps the picture's proportions: with
// fitX 1.2 and fitY 1 a scale of 1 becomes 1 by 1, not 1.2 by 1.
Vec2 MinigameFrame::scaleOf(const HudSpot& spot) const {
    return spot.evenFit ? Vec2{spot.scale.x * fitMin, spot.scale.y * fitMin}
                        : Vec2{spot.scale.x * fitX, spot.scale.y * fitY};
}

// Set the node's anchor before this call, because a turned spot reads it and then replaces it with
// the middle. Add offsets such as panelRaise afterwards, because the position is overwritten here.
void MinigameFrame::putAt(Node* node, const HudSpot& spot) const {
    Vec2 place = placeOf(spot);
    const Vec2 scale = scaleOf(spot);
    node->setScale(scale.x, scale.y);
    if (spot.turn != 0) {
        const Vec2 anchor = node->anchor();
        if (anchor.x != 0.5f || anchor.y != 0.5f) {
            // Turned about its middle, which stays where it would be unturned.
            const Size size = node->contentSize();
            // Goes from the anchor to the middle: a picture 100 wide, anchored at its right edge
            // and placed at x 300, has its middle at 300 - 0.5 * 100 = 250.
            place.x -= (anchor.x - 0.5f) * size.width * scale.x;
            place.y -= (anchor.y - 0.5f) * size.height * scale.y;
            node->setAnchor({0.5f, 0.5f});
        }
        node->setRotation(spot.turn);
    }
    node->setPosition(place);
}

// Lifts the whole level panel on tall screens and is 0 on others. The slider's sums are made
// without it, so openLevelPanel adds it to their result, and sliderStep takes it off the touch and
// adds it back.
float MinigameFrame::panelRaise() const {
    return isTall ? setup_.hud.panelTallRaise * fitY : 0;
}

void MinigameFrame::buildHud() {
    const MinigameLayers& z = setup_.layers;
    const HudLayout& hud = setup_.hud;
    auto picture = [this](const std::string& name, const HudSpot& spot, int order, bool shown) -> Sprite* {
        if (spot.leftOut) return nullptr;
        auto* sprite = Sprite::create(name);
        putAt(sprite, spot);
        sprite->setVisible(shown);
        addChild(sprite, order);
        return sprite;
    };

    // The on and off pictures share one spot and one of them shows at a time, so a game can test a
    // touch against the on picture's box in either state, as Hero does.
    musicOnPicture = picture(named(kButtons, "music_on.png"), hud.music, z.buttons, musicOn);
    musicOffPicture = picture(named(kButtons, "music_off.png"), hud.music, z.buttons, !musicOn);
    soundOnPicture = picture(named(kButtons, "sound_on.png"), hud.sound, z.buttons, sfxOn);
    soundOffPicture = picture(named(kButtons, "sound_off.png"), hud.sound, z.buttons, !sfxOn);
    pausePicture = picture(named(kButtons, "pause.png"), hud.pause, z.buttons, true);
    playPicture = picture(named(kButtons, "play.png"), hud.pause, z.buttons, false);
    if (musicOn && !setup_.music.empty()) {
        audio::stopMusic();
        audio::playMusic(setup_.music, true);
    }

    buildLevelPanel();

    if (Sprite* best = picture(hud.scorePadPicture, hud.bestPad, z.hud, true)) best->setTag(kTagBestPad);
    picture(hud.bestTitlePicture, hud.bestTitle, z.hud, true);
    picture(hud.levelPadPicture, hud.levelPad, z.hud, true);
    picture(named(kInfo, "Level_title.png"), hud.levelTitle, z.hud, true);
    picture(hud.scorePadPicture, hud.scorePad, z.hud, true);
    picture(hud.scoreTitlePicture, hud.scoreTitle, z.hud, true);
    redrawDigits();

    auto button = [this](const char* file, int tag, const HudSpot& spot) {
        const std::string name = named(kButtons, file);
        auto* item = ImageItem::create(name, name, [this](MenuItem* sender) { backCallback(sender); });
        item->setTag(tag);
        putAt(item, spot);
        return item;
    };
    backItem = button("btn_back.png", setup_.buttonTags.back, hud.back);
    levelSelectItem = button("btn_LevelSelect.png", setup_.buttonTags.levelSelect, hud.levelSelect);
    buttonsMenu = Menu::create({backItem, levelSelectItem});
    // putAt worked out the items' places in the layer's space, and a menu at the origin keeps the
    // two spaces the same.
    buttonsMenu->setPosition({0, 0});
    addChild(buttonsMenu, z.buttons);

    cloud = Sprite::create(named(kInfo, "cloudBg.png"));
    const float cloudRaise = hud.cloudRaise * fitY;
    cloud->setPosition({winWidth / 2, winHeight / 2 + cloudRaise});
    if (const Size size = cloud->contentSize(); size.width > 0 && size.height > 0) {
        cloud->setScale(winWidth / size.width, winHeight / size.height);
        // Raising the middle would uncover the foot, so the height grows by twice the raise. With
        // a height of 1136 and a raise of 60 the cloud is 1256 high about 628, and so starts at 0.
        if (hud.cloudToFoot) cloud->setScaleY(cloud->scaleY() * (winHeight + 2 * cloudRaise) / winHeight);
    }
    cloud->setVisible(false);
    const int completeZ = z.completeCloud.value_or(z.overlay);
    addChild(cloud, completeZ);
    // A card under the words of the finished game, so that they stand on a light ground above the cloud.
    completePad = picture(named(kInfo, "completePad.png"), hud.completePad, completeZ, false);
    popupPad = picture(named(kInfo, "popupPad.png"), hud.popupPad, z.overlay, false);
    const std::string ok = named(kButtons, "btn_ok.png");
    okItem = ImageItem::create(ok, setup_.okPressed.empty() ? ok : setup_.okPressed,
                               [this](MenuItem* sender) { backCallback(sender); });
    okItem->setTag(kButtonOk);
    putAt(okItem, hud.ok);
    okMenu = Menu::create({okItem});
    okMenu->setPosition({0, 0});
    okMenu->setVisible(false);
    addChild(okMenu, z.okMenu);

    buildHpBars();

    // The slider's line and tip stand above the HP bars.
    const float raise = panelRaise();
    auto* line = Sprite::create(named(kPanel, "LevelSel_line_nor.png"));
    litLine = ProgressBar::create(line);
    // Grows from the foot upwards over the unlit line, which stands at the same spot. At 0 percent
    // nothing of it shows until openLevelPanel sets its share.
    litLine->setOrigin({0.5f, 0});
    litLine->setGrowth({0, 1});
    putAt(litLine, hud.panelLine);
    litLine->setPosition(litLine->position() + Vec2{0, raise});
    litLine->setPercentage(0);
    addChild(litLine, z.panel, kTagLitLine);
    tip = picture(named(kPanel, "LevelSel_tip.png"), hud.tip, z.panel, false);
    tip->setPosition(tip->position() + Vec2{0, raise});
    tip->setTag(kTagTip);
}

void MinigameFrame::buildLevelPanel() {
    const int z = setup_.layers.panel;
    const HudLayout& hud = setup_.hud;
    const float raise = panelRaise();
    auto piece = [this, z, raise](const std::string& name, HudSpot spot, Vec2 anchor, int tag) {
        // A bare name is looked for in the panel's folder; one with a slash is taken as a full
        // path, such as the pad picture that Hero supplies.
        auto* sprite = Sprite::create(name.find('/') == std::string::npos ? named(kPanel, name) : name);
        sprite->setAnchor(anchor);
        putAt(sprite, spot);
        sprite->setPosition(sprite->position() + Vec2{0, raise});
        sprite->setVisible(false);
        addChild(sprite, z, tag);
        return sprite;
    };
    panelPad = piece(hud.levelPanelPicture, hud.panelPad, {0.5f, 0.5f}, kNoTag);
    unlitLine = piece("LevelSel_line_dis.png", hud.panelLine, {0.5f, 0.5f}, kNoTag);
    for (int i = 0; i < 5; ++i) {
        HudSpot mark = hud.marks;
        mark.at.y = hud.marks.at.y + 79.f * float(i);
        const std::string name = kMarkNames[i];
        // The first mark has the lit picture in its unlit form too, so the foot of the scale looks
        // lit at any choice. The right edge is the anchor, which lines up names of one and two
        // digits. Each set takes five tags in a row.
        unlitMarks[i] = piece(name + (i == 0 ? "_nor.png" : "_dis.png"), mark, {1, 0.5f}, kTagUnlitMark + i);
        litMarks[i] = piece(name + "_nor.png", mark, {1, 0.5f}, kTagLitMark + i);
    }
}

void MinigameFrame::buildHpBars() {
    const MinigameLayers& z = setup_.layers;
    const HudLayout& hud = setup_.hud;
    auto back = [this](const char* file, const HudSpot& spot, int order) {
        if (spot.leftOut) return;
        auto* sprite = Sprite::create(named(kHp, file));
        putAt(sprite, spot);
        addChild(sprite, order);
    };
    back("HP_text.png", hud.hpText, z.hpBack);
    back("HP_pad.png", hud.hpPad, z.hpBack);
    auto bar = [this, &hud](const char* file, int tag, float percent, int order) {
        ProgressBar* progress = ProgressBar::create(Sprite::create(named(kHp, file)));
        progress->setOrigin({0, 0.5f});
        progress->setGrowth({1, 0});
        putAt(progress, hud.hpBars);
        progress->setPercentage(percent);
        addChild(progress, order, tag);
        return progress;
    };
    // The follower starts full and the front bar at the same spot starts at 0. hpBar is assigned
    // last, and onEnter takes it as the sign that the HUD is built.
    hpFollower = bar("HP_bar_low.png", kTagHpFollower, 99.99f, z.hpFollower);
    hpBar = bar("HP_bar.png", kTagHpBar, 0, z.hpBars);
}

void MinigameFrame::placeNotificationCenter() {
    // The queue's button stands where the home screen shows its stats panel, so it is where the player knows it.
    Vec2 corner{winWidth * 0.3f, winHeight - 20 * fitY};
    if (MainScreen* home = MainScreen::getInstance())
        if (Node* stats = home->childByTag(mainscreen::kTagStatsPanel))
            corner = stats->toWorldSpace({stats->contentSize().width, 0});
    // The corner of the stats panel comes in world space, while this layer may be turned, so it is
    // converted before the shift along the layer's own x.
    corner = toNodeSpace(corner);
    corner.x += 0.015f * winWidth;
    Node* parent = this;
    if (setup_.sideways) {
        // A game laid out for a device on its side draws its pictures a quarter turn back; its popups, which lay
        // themselves out by the window's width, stand on a node of the window's size turned the same way about
        // the layout's middle, so that they read with the game. A wide window shrinks them to the size that
        // they have in the upright one, where the whole game turned keeps them inside it.
        const Size shown = Director::shared().winSize();
        popupStand = Node::create();
        popupStand->setContentSize(shown);
        popupStand->setAnchor({0.5f, 0.5f});
        popupStand->setPosition({winWidth / 2, winHeight / 2});
        popupStand->setRotation(-90);
        // In a 1136 by 640 window this is about 0.56, so a popup as wide as the window comes out
        // 640 wide; in an upright window it is 1.
        popupStand->setScale(std::min(shown.width, shown.height) / shown.width);
        addChild(popupStand, NotificationCenter::kZOrder);
        // The stand needs its turn, scale and parent by now, because the conversion through world
        // space uses them.
        corner = popupStand->toNodeSpace(toWorldSpace(corner));
        parent = popupStand;
    }
    notificationCenter =
        NotificationCenter::createWithParent(parent, corner, NotificationCenter::kTag, NotificationCenter::kZOrder);
}

// Digits -----------------------------------------------------------------------------------------------------

void MinigameFrame::redrawDigits() {
    drawRecord(kDigitsBest);
    drawRecord(kDigitsLevel);
    drawRecord(kDigitsScore);
}

// Redraws one standing counter from its field at its own spot. Rising kinds draw nothing here,
// since their place comes from the caller of drawScore.
void MinigameFrame::drawRecord(int kind) {
    const HudLayout& hud = setup_.hud;
    switch (kind) {
    case kDigitsBest: drawScore(bestScore, kind, placeOf(hud.bestDigits)); break;
    case kDigitsLevel: drawScore(level, kind, placeOf(hud.levelDigits)); break;
    case kDigitsScore: drawScore(score, kind, placeOf(hud.scoreDigits)); break;
    default: break;
    }
}

// Draws one sprite per digit, cut from a strip that holds 0 to 9 side by side. A standing kind
// replaces its earlier digits, while a rising kind leaves those still in the air alone.
void MinigameFrame::drawScore(int value, int kind, Vec2 position) {
    if (kind < 0 || kind > 4) return;
    const DigitStyle& style = kDigitStyles[kind];
    Texture* strip = textures::load(kDigitStrips[style.strip]);
    if (!style.rises)
        for (int k = 0; k < 10; ++k) removeChildByTag(style.tagBase + k, true);
    if (!strip) return;
    const Size pixels = strip->pixelSize();
    const float glyph = strip->size().width * fitX / 10;
    const float spacing = std::trunc(style.spacing * fitX);
    const MinigameLayers& z = setup_.layers;
    int k = 0;
    for (const minigame::DigitPlace& place : minigame::layDigits(value, position.x, glyph, spacing)) {
        // In a strip 300 pixels wide the digit 7 is cut from x 210, 30 pixels wide.
        const Rect cell{float(place.digit) * pixels.width / 10, 0, pixels.width / 10, pixels.height};
        auto* digit = Sprite::create(strip, cell);
        digit->setPosition({place.x, position.y});
        digit->setScale(style.scale * fitX);
        if (!style.rises) {
            addChild(digit, z.digits, style.tagBase + k);
        } else {
            addChild(digit, kind == kRisingLevel ? z.risingLevel : z.risingPoints);
            digit->run(sequence({spawn({moveBy(style.time, {0, style.rise * fitY}), fadeOut(style.time)}),
                                 callWithNode([this](Node* node) { removeNode(node); })}));
        }
        ++k;
    }
}

// The level panel --------------------------------------------------------------------------------------------

bool MinigameFrame::levelPanelOpen() const {
    // There is no separate flag: the pad's visibility is the state, and before the HUD exists the
    // panel counts as closed.
    return panelPad && panelPad->visible();
}

// Needs the panel built. The lit marks are hidden either way, so opening has to light them again
// afterwards, as openLevelPanel does from marksLit.
void MinigameFrame::setPanelVisible(bool visible) {
    panelPad->setVisible(visible);
    unlitLine->setVisible(visible);
    litLine->setVisible(visible);
    tip->setVisible(visible);
    for (int i = 0; i < 5; ++i) {
        unlitMarks[i]->setVisible(visible);
        litMarks[i]->setVisible(false);
    }
}

// Does nothing before the HUD is built or once the game is complete, so an override that adds to
// it has to test levelPanelOpen, as Hero's does.
void MinigameFrame::openLevelPanel() {
    if (!panelPad || complete_) return;
    setPanelVisible(true);
    litLine->setOpacity(255);
    litLine->setPercentage(minigame::openedLinePercent(level));
    // The tip stands at the level being played, and that is the choice until the player drags it.
    selectedLevel = level;
    tip->setPosition({49 * fitX, minigame::Slider{fitY}.place(level) + panelRaise()});
    for (int i = 0; i < marksLit && i < 5; ++i) {
        unlitMarks[i]->setVisible(false);
        litMarks[i]->setVisible(true);
    }
    // Cleared even when the setup leaves the director running; closeLevelPanel sets it again.
    spawning = false;
    if (setup_.pauseHoldsDirector) Director::shared().pause();
}

void MinigameFrame::closeLevelPanel() {
    if (!panelPad) return;
    // The chosen level starts afresh: nothing of the level left behind may still fire into it.
    cancelPendingPlay();
    setPanelVisible(false);
    litLine->setVisible(false);
    sliderDragging = false;
    // The best score has to take in the score before it is cleared below: with 120 played and a
    // best of 100, the best becomes 120.
    bestScore = std::max(bestScore, score);
    drawRecord(kDigitsBest);
    level = selectedLevel;
    drawRecord(kDigitsLevel);
    score = 0;
    drawRecord(kDigitsScore);
    spawning = true;
    // A game paused by its button stays paused under the play button.
    if (setup_.pauseHoldsDirector && !isPaused()) Director::shared().resume();
    readyPose();
}

// Moves the choice to the touch at height y. Nothing is final yet: the level counter shows the
// choice, but level itself changes in closeLevelPanel.
void MinigameFrame::sliderStep(float y, bool moving) {
    const float raise = panelRaise();
    // With a raise of 50, a touch at 450 is judged as 400, and a stop at 400 puts the tip at 450.
    minigame::SliderStop stop = minigame::slideTo(minigame::Slider{fitY}, y - raise, savedLevel);
    stop.y += raise;
    marksLit = stop.marksLit;
    selectedLevel = stop.selectedLevel;
    drawScore(selectedLevel, kDigitsLevel, placeOf(setup_.hud.levelDigits));
    tip->setPosition({tip->position().x, stop.y});
    for (int i = 0; i < 5; ++i) {
        const bool lit = i < marksLit;
        litMarks[i]->setVisible(lit);
        unlitMarks[i]->setVisible(!lit);
    }
    // A call that is not a move updates the tip, the counter and the marks but leaves the line as
    // it was.
    if (moving) {
        litLine->setVisible(true);
        litLine->setOpacity(255);
        litLine->setPercentage(minigame::draggedLinePercent(selectedLevel, fitY));
    }
}
