/*
 * Runs a memory game on a turned screen: cats play the start of a melody, the player repeats it,
 * and each round is one note longer. levelStart reads the melody, generateTone plays the
 * demonstration, hideListen hands over to the player and starts the one-second counter, checkHit
 * judges taps, and roundCleared begins a longer round or goes on to checkLevelCompleted. HP falls
 * with the countdown, and at 0 the game ends. Work may be waiting in the scene's actions, in calls
 * put off with playLater and in the scheduled runCounter, so code that breaks off a round has to
 * deal with all three.
 */
#include "minigames/piano/CZumiPianoGameScene.h"

#include <algorithm>
#include <cmath>

#include "app/GameApplication.h"
#include "app/Globals.h"
#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ProgressBar.h"
#include "minigames/frame/FrameRules.h"
#include "minigames/frame/FrameSounds.h"
#include "pet/Pet.h"

using namespace engine;

namespace {

constexpr const char* kMissSound = minigame::kMouseMissSound;
constexpr float kTurn = -90;
// The action tags of the alert pad's running fill and of the red bar's blink.
constexpr int kAlertFillAction = 200, kRedBarBlinkAction = 201;
// The score and level pads stand one above the other on the turned screen: they are made this much lower so
// that they do not overlap, and the level's tall digits shrink with their pad to stay inside it.
constexpr float kPadDepth = 0.72f;
// How much higher things stand on a tall window, in design units: the buttons at the foot and the HP bar, the
// level panel, the best score, the score and the level, and the keys.
constexpr float kTallFoot = 38, kTallPanel = 86, kTallBest = 130, kTallScore = 145, kTallLevel = 145, kTallKeys = 57;

// The keys by index: the cat picture each shows, and where it stands (from the window's right edge, and up).
struct Key {
    int cat;
    float x, y;
};
// A key's index is its tone less one, and alignCats adds it to kTagKey for the cat's tag.
// Reordering the rows therefore changes which note a cat plays. Rising y runs left to right on the
// turned screen.
constexpr Key kKeys[piano::kKeys] = {{5, 140, 252}, {2, 340, 340}, {1, 140, 430}, {3, 340, 518},
                                     {6, 140, 607}, {4, 340, 696}, {7, 140, 786}};

// Picked by level less one; each entry has to match the name of a picture in the titles' folder.
// Levels 12 and 13 share one, and so do 1 and 14.
const char* const Titles[20] = {"jingle bells", "9th symphony", "symphony",   "peer gynt",    "turandot",
                                "torna",        "blue",         "birch tree", "1812",         "rigoletto",
                                "smile",        "frere",        "frere",      "jingle bells", "old macdonald",
                                "london",       "regards",      "don",        "traviata",     "minuet g major"};

std::string catFrame(int cat, int frame) {
    return "cat" + std::to_string(cat * 10000 + frame) + ".png";
}

MinigameSetup pianoSetup() {
    MinigameSetup setup;
    setup.keyPrefix = "Piano";
    setup.number = 5;
    setup.music = "";
    setup.effects = {minigame::kGameOverSound, kMissSound, minigame::kLevelUpSound};
    for (int key = 0; key < piano::kKeys; ++key)
        for (int length : {1, 2}) setup.effects.push_back(piano::toneFile(key, length));
    setup.gameOverText = "Game  Over";
    setup.completeText = "Game  complete!";
    setup.tallAspect = 1.6f;
    setup.sizeLogs = false;
    setup.sideways = true;
    setup.homeFadeFrom = engine::Corner::BottomLeft;
    // The frame's display, turned with the game: the records run down the left edge, the buttons stand on
    // their sides, the HP bar fills from the foot, and there is no music switch, since there is no music.
    HudLayout& hud = setup.hud;
    hud.levelPanelPicture = "zumipiano/LevelSel_pad.png";
    const Vec2 pad{1, kPadDepth};
    hud.bestPad = {.at = {50, 622.6f}, .tallRaise = kTallBest, .evenFit = true, .scale = pad, .turn = kTurn};
    hud.bestTitle = {.at = {35, 621}, .tallRaise = kTallBest, .evenFit = true, .turn = kTurn};
    hud.bestDigits = {.at = {62, 626}, .tallRaise = kTallBest};
    hud.scorePad = {.at = {50, 833.6f}, .tallRaise = kTallScore, .evenFit = true, .scale = pad, .turn = kTurn};
    hud.scoreTitle = {.at = {35, 832}, .tallRaise = kTallScore, .evenFit = true, .scale = {0.9f, 0.9f}, .turn = kTurn};
    hud.scoreDigits = {.at = {62, 837}, .tallRaise = kTallScore};
    hud.levelPad = {.at = {113, 840}, .tallRaise = kTallLevel, .evenFit = true, .scale = pad, .turn = kTurn};
    hud.levelTitle = {.at = {113, 812}, .tallRaise = kTallLevel, .evenFit = true, .turn = kTurn};
    hud.levelDigits = {.at = {113, 895}, .tallRaise = kTallLevel};
    hud.music.leftOut = true;
    // The sound and pause buttons' places are worked out once the window is known (buildGame).
    hud.sound.turn = kTurn;
    hud.pause.turn = kTurn;
    hud.back = {.at = {569, 67.4f}, .tallRaise = kTallFoot, .evenFit = true, .turn = kTurn};
    hud.levelSelect = {.at = {71, 67.4f}, .tallRaise = kTallFoot, .evenFit = true, .turn = kTurn};
    hud.hpText.leftOut = true;
    hud.hpPad = {.at = {320, 61}, .tallRaise = kTallFoot, .evenFit = true};
    hud.hpBars = {.at = {320, 61}, .tallRaise = kTallFoot, .evenFit = true, .turn = 180};
    // The level panel, raised on tall screens; its lines stay upright so they run along the slider.
    hud.panelPad.evenFit = true;
    hud.panelLine.evenFit = true;
    hud.tip = {.at = {90, 320}, .evenFit = true, .turn = kTurn};
    hud.marks = {.at = {90, 160}, .evenFit = true, .turn = kTurn};
    hud.panelTallRaise = kTallPanel;
    hud.popupPad = {.from = {0.5f, 0.5f}, .at = {-60, 0}, .evenFit = true, .turn = kTurn};
    // The completion's card lies under its turned words.
    hud.completePad = {.from = {0.5f, 0.5f}, .at = {-50, 0}, .evenFit = true, .turn = kTurn};
    hud.ok.turn = kTurn;
    // These have to agree with the depths written out further down: the red bar and the alert pad
    // are added at 8 with the HP bars, rising points at 6, the rising level at 9. The pulsing
    // label also goes to 9, which leaves the OK menu at 10 above it.
    setup.layers.hud = 3;
    setup.layers.digits = 3;
    setup.layers.buttons = 4;
    setup.layers.panel = 5;
    setup.layers.hpBack = 7;
    setup.layers.hpFollower = 8;
    setup.layers.hpBars = 8;
    setup.layers.overlay = 9;
    setup.layers.okMenu = 10;
    setup.layers.risingLevel = 9;
    setup.layers.risingPoints = 6;
    return setup;
}

}  // namespace

CZumiPianoGameScene::CZumiPianoGameScene() : MinigameFrame(pianoSetup()) {}

// Building ---------------------------------------------------------------------------------------------------

void CZumiPianoGameScene::buildGame() {
    // The application's own music rests while the cats sing.
    audio::pauseMusic();
    if (GameApplication* app = GameApplication::sharedInstance()) app->setShouldResumeBackgroundMusic(false);
    addGameSheet("zumipiano");
    addGameSheet("catGlow");
    addGameSheet("zumipiano_listen");
    if (isTall) {
        rq = kTallFoot * fitY;
        rp = kTallPanel * fitY;
        rk = kTallKeys * fitY;
    }
    placeButtons();
    listenFrame = isTall ? "listen_big.png" : "listen_small.png";
    auto* background = Sprite::create(isTall ? "zumipiano/bg_big.png" : "zumipiano/bg_small.png");
    background->setPosition({winWidth / 2, winHeight / 2});
    // The picture's own x side runs along the window's height after the turn, hence the swapped
    // factors.
    background->setScale(fitY, fitX);
    background->setRotation(kTurn);
    addChild(background, 0);
}

Sprite* CZumiPianoGameScene::turnedPicture(const std::string& name, Vec2 at, float scale, int z, int tag) {
    auto* sprite = Sprite::create(name);
    sprite->setPosition(at);
    sprite->setScale(scale);
    sprite->setRotation(kTurn);
    addChild(sprite, z, tag);
    return sprite;
}

void CZumiPianoGameScene::placeButtons() {
    HudLayout& hud = hudLayout();
    const float s = fitMin;
    const float w = winWidth, h = winHeight;
    // The sound button grows with the window like the other buttons. Its place would reach over the level pad
    // and its digits on narrow windows: it then stands just beside them.
    auto* pad = Sprite::create(hud.levelPadPicture);
    putAt(pad, hud.levelPad);
    float padEdge = pad->boundingBox().maxX();
    if (Texture* digits = textures::load(kDigitStrips[1]))
        padEdge = std::max(padEdge, 113 * fitX + digits->size().height * s / 2);
    auto* sound = Sprite::create("minigame_common/button/sound_on.png");
    putAt(sound, hud.sound);
    const float half = sound->boundingBox().size.width / 2;
    // With fits of 1, a pad edge of 140 and a half width of 35, 140 + 35 + 4 = 179 wins over the
    // usual 170.
    hud.sound.placed = Vec2{std::max(170 * fitX, padEdge + half + 4 * fitX), h - 80 * fitY};
    // On short windows the free-piano button would reach past the top edge: its row, which the pause button
    // shares, moves down just enough.
    const float t = isTall ? 40 * fitY : 0;
    auto* icon = Sprite::create("zumipiano/piano icon.png");
    icon->setPosition({w - 155 * fitX, h - 40 * fitY - t});
    icon->setScale(s);
    icon->setRotation(kTurn);
    // The lower of the design row and the highest row that keeps the icon 2 units below the top
    // edge. It is kept for layoutFrame, which puts the real button there.
    iconRow = std::min(h - 40 * fitY - t, h - icon->boundingBox().size.height / 2 - 2 * fitY);
    hud.pause.placed = Vec2{w - 55 * fitX, iconRow};
}

// Needs the HUD in place, since the title's room is measured from the level button and the best
// score's pad. The red bar and the alert pad lie exactly where the HP bars do and take their place
// during the alert.
void CZumiPianoGameScene::layoutFrame() {
    const float s = fitMin;
    const float w = winWidth, h = winHeight;
    // The free-piano button, on the pause button's row.
    pianoOn = turnedPicture("zumipiano/piano icon.png", {w - 155 * fitX, iconRow}, s, 4);
    pianoOn->setVisible(false);
    pianoOff = turnedPicture("zumipiano/piano icon disabled.png", {w - 155 * fitX, iconRow}, s, 4);
    // The song title runs between the level button and the best score's pad.
    titleLow = getLevelSelectItem()->boundingBox().maxY() + 4 * fitY;
    const Node* bestPad = childByTag(kTagBestPad);
    titleHigh = bestPad ? bestPad->boundingBox().minY() - 4 * fitY : h;

    redBar = Sprite::create("zumipiano/hp red bar.png");
    redBar->setPosition({320 * fitX, 61 * fitY + rq});
    redBar->setScale(s);
    redBar->setRotation(180);
    redBar->setVisible(false);
    addChild(redBar, 8);
    alertPad = ProgressBar::create(Sprite::create("zumipiano/HP_Alert_pad.png"));
    // The pad fills from its own left end towards the right, and its percentage is what the HP
    // lacks: 30 HP shows as 70.
    alertPad->setOrigin({0, 0.5f});
    alertPad->setGrowth({1, 0});
    alertPad->setPosition({320 * fitX, 61 * fitY + rq});
    alertPad->setScale(s);
    alertPad->setPercentage(0);
    alertPad->setVisible(false);
    addChild(alertPad, 8, kTagAlertPad);
}

void CZumiPianoGameScene::buildGameAfterHud() {
    layoutFrame();
    // Tells the first resetMelody to leave the bars alone, as they are filled just below.
    firstStart = true;
    GameInit(false);
    // The bar fills quickly and the first level starts at once, not after the frame's long fill.
    if (auto* bar = dynamic_cast<ProgressBar*>(childByTag(kTagHpBar))) {
        bar->stopAllActions();
        bar->run(progressTo(0.2f, 99.99f));
    }
    Action* empty = progressTo(0.2f, 0);
    empty->setTag(kAlertFillAction);
    alertPad->run(empty);
    started = true;
    levelStart();
    // The picture can be made after levelStart because the first demonstration is put off by 0.2
    // seconds. showListen and hideListen use it without a test, so it has to exist by then.
    SpriteFrame* frame = sheets::frame(listenFrame);
    listen = frame ? Sprite::create(frame) : Sprite::create();
    listen->setPosition({winWidth / 2, winHeight / 2});
    listen->setScale(fitMin);
    listen->setRotation(kTurn);
    listen->setOpacity(20);
    listen->setVisible(false);
    addChild(listen, 2, kTagListen);
    alignCats();
    random::seed(long(clock::now()));
}

void CZumiPianoGameScene::alignCats() {
    for (int k = 0; k < piano::kKeys; ++k) {
        // A missing frame still gives a node, so that the key's tag can be found by keyAt,
        // keyPosition and animateCat.
        SpriteFrame* frame = sheets::frame(catFrame(kKeys[k].cat, 1));
        auto* cat = frame ? Sprite::create(frame) : Sprite::create();
        cat->setPosition({winWidth - kKeys[k].x * fitX, kKeys[k].y * fitY + rk});
        cat->setScale(fitMin);
        cat->setRotation(kTurn);
        addChild(cat, 1, kTagKey + k);
    }
}

Vec2 CZumiPianoGameScene::keyPosition(int key) const {
    Node* cat = childByTag(kTagKey + key);
    return cat ? cat->position() : Vec2{};
}

// Digits, turned -------------------------------------------------------------------------------------------

void CZumiPianoGameScene::drawScore(int value, int kind, Vec2 position) {
    const float s = fitMin;
    // The kind is an index into the table, so the rows must stay in the order of the kind
    // constants. A row with a tag base is a standing number, replaced in place at each call; one
    // with -1 floats up by its rise over its time in seconds, fades and removes itself.
    struct Style {
        const char* strip;
        int tagBase;
        float gap, scale;
        int z;
        float rise, time;
    };
    static const Style styles[7] = {
        {kDigitStrips[0], kTagBestDigits, -10, 1, 3, 0, 0},  {kDigitStrips[1], kTagLevelDigits, -3, 1, 3, 0, 0},
        {kDigitStrips[2], kTagScoreDigits, -10, 1, 3, 0, 0}, {kDigitStrips[1], -1, 2, 1.5f, 9, 160, 2},
        {kDigitStrips[2], -1, 2, 1.5f, 6, 100, 1},           {kDigitStrips[2], kTagCountdown, -10, 1, 3, 0, 0},
        {kDigitStrips[2], -1, 14, 1.92f, 6, 160, 2},
    };
    if (kind < 0 || kind > 6) return;
    const Style& style = styles[kind];
    // All ten tags are cleared because the old number may have had more digits than the new one,
    // as when 100 becomes 99.
    if (style.tagBase >= 0)
        for (int k = 0; k < 10; ++k) removeChildByTag(style.tagBase + k, true);
    // A countdown that has run past 0 shows nothing.
    if (value < 0) return;
    Texture* strip = textures::load(style.strip);
    if (!strip) return;
    const Size pixels = strip->pixelSize();
    const float depth = kind == kDigitsLevel ? kPadDepth : 1;
    const float glyph = strip->size().width * s * depth / 10;
    const float gap = std::trunc(style.gap * s * depth);
    // The digits run up the window, which is from left to right on the turned screen: laid out along x and
    // read off as y, they come out least significant last.
    const auto places = minigame::layDigits(value, position.y, glyph, gap);
    int k = 0;
    for (const minigame::DigitPlace& place : places) {
        const Rect cell{float(place.digit) * pixels.width / 10, 0, pixels.width / 10, pixels.height};
        auto* digit = Sprite::create(strip, cell);
        digit->setPosition({position.x, place.x});
        digit->setScale(style.scale * s * depth);
        digit->setRotation(kTurn);
        if (style.tagBase >= 0) {
            addChild(digit, style.z, style.tagBase + k);
        } else {
            addChild(digit, style.z);
            digit->run(sequence({spawn({moveBy(style.time, {-style.rise * s, 0}), fadeOut(style.time)}),
                                 callWithNode([this](Node* node) { removeNode(node); })}));
        }
        ++k;
    }
}

// Restarts ---------------------------------------------------------------------------------------------------

void CZumiPianoGameScene::GameInit(bool reset) {
    if (reset) {
        level = selectedLevel = 1;
        score = 0;
    }
    hp = 100;
    redrawDigits();
    setTitle(level);
}

void CZumiPianoGameScene::GameRestart() {
    // The frame's restart: nothing pending of the old round, the level button back; then the level starts.
    MinigameFrame::GameRestart();
}

void CZumiPianoGameScene::startPlay() {
    // The first call comes from the frame's fill on entry, when the level has started already.
    if (!started) return;
    if (isComplete()) return;
    setTitle(level);
    levelStart();
}

void CZumiPianoGameScene::setTitle(int forLevel) {
    removeChildByTag(kTagTitle, true);
    const int i = std::clamp(forLevel, 1, 20) - 1;
    auto* title = Sprite::create(std::string("zumipiano/song titles/") + Titles[i] + ".png");
    title->setScale(fitX, fitY);
    title->setRotation(kTurn);
    // On short windows its own place would slip under the level button and its length reach the best score's
    // pad: it then moves clear of the button and, where the room is shorter than the title, shrinks to it.
    float y = 318 * fitY + rp, length = title->boundingBox().size.height;
    if (titleHigh > titleLow) {
        // A title of 400 in a room of 300 is scaled by 0.75. The clamp below then has a single
        // place left, the middle of the room.
        if (length > titleHigh - titleLow) {
            const float k = (titleHigh - titleLow) / length;
            title->setScale(fitX * k, fitY * k);
            length *= k;
        }
        y = std::min(std::max(y, titleLow + length / 2), titleHigh - length / 2);
    }
    title->setPosition({winWidth - 566 * fitX, y});
    addChild(title, 3, kTagTitle);
}

// The melody ------------------------------------------------------------------------------------------------

bool CZumiPianoGameScene::parseText(int forLevel) {
    const std::string name = piano::fileName(forLevel);
    // An unreadable file counts as an empty text. With no notes the demonstration goes straight to
    // its end, and checkHit takes each tap it accepts as a miss.
    melody = piano::parseMelody(files::read(files::fullPath(name)).value_or(""));
    if (melody.empty()) log("no notes in %s", name.c_str());
    lastNoteTime = noteTime = 0;
    return true;
}

// Begins the level from its first note. roundLength counts the notes the player must repeat and
// demoLength those to be shown, one ahead until hideListen lets roundLength catch up. A melody of
// 3 notes is thus played in rounds of 1, 2 and 3. demoLength has to be set before resetMelody,
// which works out the countdown from it, and taps stay locked until hideListen.
void CZumiPianoGameScene::levelStart() {
    roundLength = demoIndex = demoLength = playerIndex = countdown = countdownStart = 0;
    inputLocked = true;
    parseText(level);
    demoLength = roundLength + 1;
    resetMelody();
    playLater(0.2f, [this] { generateToneSeries(); });
}

// Ends the alert and refills the display. The follower jumps to full unseen, since decreaseHealth
// shows it again at the next loss.
void CZumiPianoGameScene::showHpFull() {
    alertPad->setVisible(false);
    redBar->stopAllActions();
    redBar->setVisible(false);
    auto* bar = dynamic_cast<ProgressBar*>(childByTag(kTagHpBar));
    auto* follower = dynamic_cast<ProgressBar*>(childByTag(kTagHpFollower));
    if (bar) {
        bar->setVisible(true);
        bar->stopAllActions();
        bar->run(progressTo(0.2f, 99.99f));
    }
    alertPad->stopActionByTag(kAlertFillAction);
    Action* empty = progressTo(0.2f, 0);
    empty->setTag(kAlertFillAction);
    alertPad->run(empty);
    if (follower) {
        follower->stopAllActions();
        follower->setPercentage(99.99f);
        follower->setVisible(false);
    }
}

// Prepares each round, not just each level: HP and the countdown start full again. countdownStart
// keeps the full count, from which decreaseHealth gets the size of one step.
void CZumiPianoGameScene::resetMelody() {
    if (firstStart) {
        firstStart = false;
    } else {
        showHpFull();
        if (MenuItem* item = getLevelSelectItem()) item->setEnabled(true);
    }
    hp = 100;
    countdown = countdownStart = piano::countdownFor(demoLength);
    drawScore(countdown, kCountdownDigits, {winWidth - 170 * fitX, 135 * fitY + rq});
}

bool CZumiPianoGameScene::popupShown() const {
    return (getPopupPad() && getPopupPad()->visible()) || (getCloud() && getCloud()->visible());
}

bool CZumiPianoGameScene::listenShown() const {
    return listen && listen->visible();
}

void CZumiPianoGameScene::generateToneSeries() {
    if (popupShown()) return;
    demoIndex = 0;
    lastNoteTime = noteTime = 0;
    alertBlinking = false;
    // Ends a demonstration still under way, whose chain of steps would otherwise run beside the
    // new one.
    stopAllActions();
    generateTone();
}

// Plays one note and then calls itself through the action sequence, so a demonstration is a chain
// of short actions on the scene. Note times count from the melody's start and each wait is a
// difference: notes at 0.5, 1.0 and 1.75 wait 0.5, 0.5 and 0.75 seconds. A time lower than the one
// before it waits 0.
void CZumiPianoGameScene::generateTone() {
    if (popupShown()) return;
    const int limit = std::min(demoLength, int(melody.size()));
    if (demoIndex >= limit) {
        // Gives the last note time to finish: animateCat needs 19 * 0.04 = 0.76 seconds for length
        // 1 and 19 * 0.03 = 0.57 for length 2. Until then the listen picture keeps taps out.
        const float wait = lastNoteLength == 1 ? 0.8f : lastNoteLength == 2 ? 0.6f : 1 / 60.f;
        playLater(wait, [this] { hideListen(); });
    } else {
        const piano::Note& note = melody[std::size_t(demoIndex)];
        noteTime = note.time;
        const float wait = std::max(noteTime - lastNoteTime, 0.f);
        lastNoteTime = noteTime;
        lastNoteLength = note.length;
        const int key = note.tone - 1, length = note.length;
        run(sequence(
            {delay(wait), call([this, key, length] { showListen(key, length); }), call([this] { generateTone(); })}));
    }
    demoIndex += 1;
}

void CZumiPianoGameScene::showListen(int key, int length) {
    listen->setVisible(true);
    animateCat(key, length);
    playHitSound(key, length);
}

// Hands the turn to the player. It must run once per demonstration, since it is here that
// roundLength grows to demoLength.
void CZumiPianoGameScene::hideListen() {
    listen->setVisible(false);
    playerIndex = 0;
    roundLength += 1;
    inputLocked = false;
    schedule(&CZumiPianoGameScene::runCounter, 1.0f);
}

void CZumiPianoGameScene::runCounter(float) {
    countdown -= 1;
    drawScore(countdown, kCountdownDigits, {winWidth - 170 * fitX, 135 * fitY + rq});
    // HP goes down before the alert is looked at for two reasons: decreaseHealth makes the
    // ordinary bars visible, which the alert then hides, and it may end the game, in which case
    // the alert is not raised.
    decreaseHealth(1);
    if (countdown <= piano::kAlertFrom && !isGameOver()) {
        alertPad->setVisible(true);
        redBar->setVisible(true);
        for (int tag : {kTagHpBar, kTagHpFollower})
            if (Node* bar = childByTag(tag)) bar->setVisible(false);
        // The flag keeps the blink from starting afresh at every tick.
        if (!alertBlinking) {
            redBar->stopActionByTag(kRedBarBlinkAction);
            Action* blinking = repeatForever(sequence({fadeOut(0.4f), fadeIn(0.4f)}));
            blinking->setTag(kRedBarBlinkAction);
            redBar->run(blinking);
            alertBlinking = true;
        }
    }
}

// Takes one step of HP, for a second gone by (kind 1) or a miss (kind 2); from the kind and the
// step hpDrop gives the bar's fill time and the follower's delay. With a countdown of 20 a step is
// 100 / 20 = 5. The test for a positive countdownStart also guards this division.
void CZumiPianoGameScene::decreaseHealth(int kind) {
    if (popupShown() || countdownStart <= 0) return;
    const float step = 100.f / float(countdownStart);
    hp = piano::stepDown(hp, countdownStart);
    const auto [time, follow] = piano::hpDrop(kind, step);
    if (auto* bar = dynamic_cast<ProgressBar*>(childByTag(kTagHpBar))) {
        bar->setVisible(true);
        bar->stopAllActions();
        bar->run(progressTo(time, hp));
    }
    alertPad->stopActionByTag(kAlertFillAction);
    Action* alert = progressTo(time, 100 - hp);
    alert->setTag(kAlertFillAction);
    alertPad->run(alert);
    if (auto* follower = dynamic_cast<ProgressBar*>(childByTag(kTagHpFollower))) {
        follower->stopAllActions();
        const float target = hp;
        follower->run(sequence({delay(follow), call([follower, target] { follower->setPercentage(target); })}));
        follower->setVisible(true);
    }
    // Compares with exactly 0, so stepDown has to end on 0 and not just near it.
    if (hp == 0) gameOver();
}

void CZumiPianoGameScene::gameOver() {
    stopAllActions();
    listen->setVisible(false);
    unschedule(&CZumiPianoGameScene::runCounter);
    showGameOver();
    turnedLabel("Game  Over", 26 * fitMin, {200 * fitX, 60 * fitY});
    showPendingAchievements();
}

void CZumiPianoGameScene::turnedLabel(const std::string& text, float size, Size box) {
    removeChildByTag(kTagLabel, true);
    Label* label = Label::create(text, "Arial", size, box, TextAlign::Center, VerticalAlign::Center);
    label->setColor({0, 0, 255, 255});
    label->setPosition({winWidth / 2 - 50 * fitX, winHeight / 2});
    label->setRotation(kTurn);
    addChild(label, 9, kTagLabel);
    label->run(repeatForever(sequence({scaleTo(1, 1.2f), scaleTo(1, 0.9f)})));
}

// Taps -------------------------------------------------------------------------------------------------------

int CZumiPianoGameScene::keyAt(Vec2 point) const {
    for (int k = 0; k < piano::kKeys; ++k)
        if (Node* cat = childByTag(kTagKey + k); cat && cat->boundingBox().contains(point)) return k;
    return -1;
}

void CZumiPianoGameScene::checkHit(Vec2 point) {
    if (popupShown() || isPaused() || listenShown() || levelPanelOpen() || inputLocked) return;
    // Keeps the index inside the melody. Such a tap costs HP but no second of the countdown.
    if (playerIndex >= roundLength || playerIndex >= int(melody.size())) {
        playEffect(kMissSound);
        decreaseHealth(2);
        return;
    }
    const int key = keyAt(point);
    const piano::Note& note = melody[std::size_t(playerIndex)];
    if (key >= 0 && note.tone == key + 1) {
        animateCat(key, note.length);
        playHitSound(key, note.length);
        score += piano::keyPoints(level);
        drawScore(piano::keyPoints(level), kRisingPoints, keyPosition(key));
        drawRecord(kDigitsScore);
        playerIndex += 1;
        if (playerIndex == roundLength) roundCleared();
        submitNewAchievement();
    } else {
        playEffect(kMissSound);
        // A wrong tap takes a second off as well as a step of HP, so the two keep pace.
        // playerIndex is left alone: the same note is due again, and the notes already repeated
        // still count.
        countdown -= 1;
        drawScore(countdown, kCountdownDigits, {winWidth - 170 * fitX, 135 * fitY + rq});
        decreaseHealth(2);
    }
}

void CZumiPianoGameScene::roundCleared() {
    const int n = int(melody.size());
    if (const int reward = piano::roundReward(level, n); reward >= 1) payReward(reward);
    // Freezes the countdown, whose remaining seconds giveBonus pays for after the last round.
    unschedule(&CZumiPianoGameScene::runCounter);
    auto* clear = turnedPicture("zumipiano/clear.png", {winWidth / 2, winHeight / 2}, 1.5f * fitMin, 9);
    rise(clear, 160 * fitX, 1);
    // The whole melody has been repeated when roundLength reaches its number of notes; otherwise
    // the next demonstration is one note longer. The 1.2 seconds let the clear picture, which
    // rises for 1 second, go first.
    if (roundLength >= n) {
        if (level <= piano::kEarlyLevelsUpTo) payReward(piano::kEarlyMelodyReward);
        playLater(1.2f, [this] { checkLevelCompleted(); });
    } else {
        playLater(1.2f, [this] {
            demoLength = roundLength + 1;
            resetMelody();
            playLater(0.2f, [this] { generateToneSeries(); });
        });
    }
}

// Moves the node towards smaller x, which is up on the turned screen, fading it as it goes. The
// node is removed at the end, so callers must not keep the pointer.
void CZumiPianoGameScene::rise(Node* node, float distance, float seconds) {
    node->run(sequence({spawn({moveBy(seconds, {-distance, 0}), fadeOut(seconds)}),
                        callWithNode([this](Node* n) { removeNode(n); })}));
}

// Levels -----------------------------------------------------------------------------------------------------

void CZumiPianoGameScene::checkLevelCompleted() {
    // A game lost during the 1.2 seconds of waiting completes no level.
    if (hp <= 0) return;
    stopAllActions();
    raiseLevel();
    if (!isComplete()) playLater(2, [this] { levelUp(); });
    submitNewAchievement();
    showPendingAchievements();
}

void CZumiPianoGameScene::giveBonus() {
    const int bonus = piano::kBonusPerSecondLeft * std::max(countdown, 0);
    auto* text =
        turnedPicture("zumipiano/bonus text.png", {winWidth - 200 * fitX, winHeight / 2 - 50 * fitY}, 0.8f * fitMin, 9);
    rise(text, 160 * fitX, 2);
    score += bonus;
    drawScore(bonus, kBonusDigits, {winWidth - 200 * fitX, winHeight / 2 + 104 * fitY});
    drawRecord(kDigitsScore);
    countdown = 0;
    drawScore(countdown, kCountdownDigits, {winWidth - 170 * fitX, 135 * fitY + rq});
}

// The order matters: the bonus goes in before the best score is compared, and savedLevel takes the
// level just finished, before the number goes up. After the last level the number stays, and the
// completion is shown instead of the next level.
void CZumiPianoGameScene::raiseLevel() {
    playEffect(minigame::kLevelUpSound);
    giveBonus();
    score += piano::kLevelPoints;
    bestScore = std::max(bestScore, score);
    savedLevel = std::max(savedLevel, level);
    setGameData();
    if (level >= kLevels) {
        showGameComplete();
        turnedLabel("Game  complete!", 50 * fitMin, {500 * fitX, 60 * fitY});
        return;
    }
    level += 1;
    if (Pet* pet = getPet()) pet->setPlayful(pet->getPlayful() - minigame::kPlayfulnessCost);
    redrawDigits();
    auto* tipPicture = turnedPicture("minigame_common/gameInfo/leveltip_text.png",
                                     {winWidth / 2, winHeight / 2 - 50 * fitY}, 1.5f * fitX, 9);
    rise(tipPicture, 160 * fitX, 2);
    drawScore(level, kRisingLevel, {winWidth / 2, winHeight / 2 + 100 * fitY});
}

void CZumiPianoGameScene::levelUp() {
    unschedule(&CZumiPianoGameScene::runCounter);
    stopAllActions();
    GameInit(false);
    GameRestart();
}

// The keys ---------------------------------------------------------------------------------------------------

void CZumiPianoGameScene::animateCat(int key, int length) {
    if (key < 0 || key >= piano::kKeys) return;
    const float frameDelay = length == 1 ? 0.04f : length == 2 ? 0.03f : 0;
    std::vector<SpriteFrame*> glowFrames, catFrames;
    for (int f = 1; f <= 19; ++f) {
        if (SpriteFrame* frame = sheets::frame("cat_glow" + std::to_string(f) + ".png")) glowFrames.push_back(frame);
        if (SpriteFrame* frame = sheets::frame(catFrame(kKeys[key].cat, f))) catFrames.push_back(frame);
    }
    Node* cat = childByTag(kTagKey + key);
    if (!cat) return;
    if (!catFrames.empty()) {
        cat->stopAllActions();
        cat->run(animate(Animation::create(catFrames, frameDelay)));
    }
    // The glow starts from a cat picture, then shows its own frames. It is 3 percent larger than
    // the cat and lies one layer below it. It is removed when its animation ends; with no glow
    // frames it goes at once, as nothing would remove it later.
    SpriteFrame* first = sheets::frame("cat50001.png");
    auto* glowSprite = first ? Sprite::create(first) : Sprite::create();
    glowSprite->setScale(fitMin * 1.03f);
    glowSprite->setPosition(cat->position());
    glowSprite->setRotation(kTurn);
    addChild(glowSprite, 0);
    if (glowFrames.empty()) {
        removeNode(glowSprite);
        return;
    }
    glowSprite->run(sequence(
        {animate(Animation::create(glowFrames, frameDelay)), callWithNode([this](Node* n) { removeNode(n); })}));
}

void CZumiPianoGameScene::playHitSound(int key, int length) const {
    const std::string file = piano::toneFile(key, length);
    if (!file.empty()) playEffect(file);
}

void CZumiPianoGameScene::playCatPiano(Vec2 point) {
    const int key = keyAt(point);
    if (key < 0) return;
    animateCat(key, 1);
    playHitSound(key, 1);
}

// The button's visibility is the mode itself, with no flag beside it: whatever shows or hides
// pianoOn switches the mode.
bool CZumiPianoGameScene::pianoMode() const {
    return pianoOn && pianoOn->visible();
}

bool CZumiPianoGameScene::pianoModeCallback(Vec2 point) {
    if (popupShown() || levelPanelOpen() || listenShown() || isPaused() || isComplete()) return false;
    const Rect box = pianoOn->boundingBox();
    const Size size = pianoOn->contentSize();
    const Rect area{box.origin.x + box.size.width / 2 - 40 * fitX, box.origin.y + box.size.height / 2 - 40 * fitY,
                    size.width * fitX + 80 * fitX, size.height * fitY + 80 * fitY};
    if (!area.contains(point)) return false;
    const bool on = !pianoMode();
    pianoOn->setVisible(on);
    pianoOff->setVisible(!on);
    if (on)
        enablePianoMode();
    else
        disablePianoMode();
    return true;
}

// Breaks off the round at each place where something may be waiting: the scene's actions, the
// calls put off with playLater, and the counter. One left running could go on playing notes or
// taking HP during free play.
void CZumiPianoGameScene::enablePianoMode() {
    stopAllActions();
    cancelPendingPlay();
    unschedule(&CZumiPianoGameScene::runCounter);
    listen->setVisible(false);
    for (int tag : {kTagHpBar, kTagHpFollower})
        if (Node* bar = childByTag(tag)) bar->stopAllActions();
    alertPad->stopAllActions();
    redBar->stopAllActions();
    // The blink may have been stopped halfway through a fade.
    redBar->setOpacity(255);
    removeChildByTag(kTagTitle, true);
    showHpFull();
    if (MenuItem* item = getLevelSelectItem()) item->setEnabled(true);
    for (int k = 0; k < 10; ++k) removeChildByTag(kTagCountdown + k, true);
    // Level 0 lies outside the real levels and is just for show; GameInit(true) puts 1 back.
    score = level = 0;
    drawRecord(kDigitsScore);
    drawRecord(kDigitsLevel);
    inputLocked = true;
}

// Free play has overwritten the level and the score, so leaving it begins a new game at level 1
// with no points.
void CZumiPianoGameScene::disablePianoMode() {
    GameInit(true);
    GameRestart();
}

// The frame's steps ----------------------------------------------------------------------------------------

void CZumiPianoGameScene::openLevelPanel() {
    if (listenShown() || isPaused() || pianoMode()) return;
    // The round is given up here; closeLevelPanel starts the level again from its first note, even
    // when the same level is kept.
    unschedule(&CZumiPianoGameScene::runCounter);
    stopAllActions();
    cancelPendingPlay();
    MinigameFrame::openLevelPanel();
    // Paused only when the panel is really open, since closeLevelPanel is what resumes the
    // director.
    if (levelPanelOpen()) Director::shared().pause();
}

void CZumiPianoGameScene::closeLevelPanel() {
    if (listenShown() || isPaused()) return;
    // The score is put back after the frame's closing step, so that choosing a level does not
    // change it.
    const int kept = score;
    MinigameFrame::closeLevelPanel();
    score = kept;
    // Resumed before the restart, whose first demonstration waits on the running clock.
    Director::shared().resume();
    stopAllActions();
    listen->setVisible(false);
    GameInit(false);
    GameRestart();
}

// Tries the point in a fixed order and stops at the first taker: the sound switch, pause, free
// piano, the slider's tip, the panel, and last the keys. The sound switch comes before the tests
// for popups and the panel, so it can be used while either is up.
bool CZumiPianoGameScene::touchBegan(Touch* touch) {
    const Vec2 p = touchPoint(touch);
    lastTouch = p;
    if (isLeaving()) return true;
    if (soundCallback(p)) return true;
    const bool panelShown = levelPanelOpen();
    const bool pauseRefused = popupShown() || panelShown || listenShown() || pianoMode();
    if (!pauseRefused && pauseCallback(p)) return true;
    if (!panelShown && pianoModeCallback(p)) return true;
    // Tried before the panel so that a grab of the slider is not taken for a tap beside the pad,
    // which would close it.
    if (getTip() && getTip()->isReallyVisible() && getTip()->boundingBox().contains(p)) {
        sliderDragging = true;
        return true;
    }
    if (panelShown) {
        // The play picture is tried where it lies, hidden or not: a tap on the pause button keeps the panel.
        const bool onButtons = getPlayPicture()->boundingBox().contains(p) || pianoOn->boundingBox().contains(p);
        // The tap that closes the panel stops here and does not also count on a key.
        if (!getPanelPad()->boundingBox().contains(p) && !onButtons && !listenShown()) closeLevelPanel();
        return true;
    }
    if (pianoMode())
        playCatPiano(p);
    else
        checkHit(p);
    return true;
}

void CZumiPianoGameScene::onExitBegins() {
    MinigameFrame::onExitBegins();
    // The home's music comes back when it is on; the switch that lets it resume later is set again either way,
    // or a return from the background would stay silent for the rest of the run.
    if (GameApplication* app = GameApplication::sharedInstance()) app->setShouldResumeBackgroundMusic(true);
    if (Settings::sharedSettings()->isAudioOn()) audio::resumeMusic();
}
