/*
 * Plays a word-guessing round in which wrong letters tear a rope until the cat falls into the
 * pond. startPlay loads the level's entries, shuffles them and lays out one word; after that
 * touchEnded feeds taps to the keys and the hint pad. A solved word runs through showCorrect, a
 * torn rope through fall and splashWater, and both meet in drawExplanation, after which expFadeOut
 * reads hp to choose between the next level and game over. inputLocked bars the keys from the
 * deciding letter until generateOneWord clears it, and tag ranges let each step find the sprites
 * made by another.
 */
#include "minigames/words/CDoveRiriGameScene.h"

#include <algorithm>
#include <cmath>

#include "app/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ProgressBar.h"
#include "minigames/frame/FrameRules.h"
#include "minigames/frame/FrameSounds.h"
#include "pet/Pet.h"

using namespace engine;

namespace {

constexpr const char* kFolder = "doveriri/";
constexpr const char* kPressSound = "minigame_common/sound/ButtonPress.mp3";
constexpr const char* kMissSound = minigame::kMouseMissSound;
constexpr const char* kCorrectSound = "minigame_common/sound/Correct.mp3";
constexpr const char* kSplashSound = "minigame_common/sound/Kitty_fall_water.mp3";
constexpr int kCatFrames = 105;

std::string in(const std::string& file) {
    return kFolder + file;
}

MinigameSetup wordSetup() {
    MinigameSetup setup;
    setup.keyPrefix = "Hang";
    setup.number = 6;
    setup.effects = {
        minigame::kGameOverSound, minigame::kLevelUpSound, kPressSound, kCorrectSound, kMissSound, kSplashSound};
    setup.gameOverText = "Game  Over";
    setup.completeText = "Game complete! Tap to restart.";
    setup.okPressed = "doveriri/btn_ok.png";
    setup.levelTip = false;  // a level up shows only its rising number
    setup.levelUpHp = 0;     // the next level starts on a full bar of its own
    setup.hud.completeBox = {200, 60};
    setup.switchesOnTouchEnd = true;
    setup.homeFadeFrom = engine::Corner::BottomLeft;
    // The level panel holds the whole director; the game has no pause button and shows achievements at once.
    setup.pauseHoldsDirector = true;
    setup.hud.pause.leftOut = true;
    setup.showPendingOnLevel = false;
    setup.exitShowsPending = false;
    // These depths fit between the ones written into the drawing code: keys and underlines at 3,
    // found letters at 4, the bubble and its text at 6, the sign for a solved word at 10.
    setup.layers.buttons = 3;
    setup.layers.panel = 4;
    setup.layers.hpBack = 8;
    setup.layers.hpFollower = 9;
    setup.layers.hpBars = 9;
    setup.layers.overlay = 10;
    setup.layers.okMenu = 11;
    setup.layers.risingLevel = 10;
    setup.layers.risingPoints = 5;
    // The finished game's cloud and card lie above the popup pad and its OK button; its words above them.
    setup.layers.completeCloud = 12;
    setup.layers.completeLabel = 13;
    // This game numbers its back button 1 and its level button 0.
    setup.buttonTags = {.back = MinigameFrame::kButtonLevelSelect, .levelSelect = MinigameFrame::kButtonBack};
    return setup;
}

}  // namespace

CDoveRiriGameScene::CDoveRiriGameScene() : MinigameFrame(wordSetup()) {}

// Building ---------------------------------------------------------------------------------------------------

void CDoveRiriGameScene::buildGame() {
    addGameSheet("DoveRiriCats");
    random::seed(long(clock::now()));
    // The raises are 0 on short windows, so the same height formulas serve both shapes. They are
    // kept because later calls such as drawHint and initDrawExplanation place sprites with them.
    ropeRaise = isTall ? 134 * fitY : 0;
    hintRaise = isTall ? 177 * fitY : 0;
    bubbleRaise = isTall ? 48 * fitY : 0;
    const Vec2 rope{winWidth / 2 - 16 * fitX, 724 * fitY + ropeRaise};
    auto picture = [this](const std::string& name, Vec2 at, int z, int tag = kNoTag) {
        auto* sprite = Sprite::create(name);
        sprite->setPosition(at);
        sprite->setScale(fitX, fitY);
        addChild(sprite, z, tag);
        return sprite;
    };
    const Vec2 middle{winWidth / 2, winHeight / 2};
    picture(in(isTall ? "bg_big.png" : "bg_small.png"), middle, 0);
    cover = picture(in(isTall ? "background cover ip5.png" : "background cover.png"), middle, 1);
    cover->setVisible(false);
    picture(in(isTall ? "letters pad ip5.png" : "letters pad.png"), middle, 3);
    platformHome = rope;
    platform = picture(in("platform.png"), rope, 0);
    pondShadow = picture(in("pond_shadow.png"), {winWidth / 2 - 10 * fitX, 570 * fitY + ropeRaise}, 1);
    // The seventh rope piece is added before the cat and the other six after it, all at depth 0,
    // so the adding order is what sets them apart. Tags run from 0 for rope1 to 6 for rope7.
    picture(in("rope7.png"), rope, 0, kTagRope + 6);
    catHome = {winWidth / 2 - 6 * fitX, 692 * fitY + ropeRaise};
    cat = Sprite::create(sheets::frame("cat blink1.png"));
    cat->setPosition(catHome);
    cat->setScale(fitX, fitY);
    cat->setVisible(false);
    addChild(cat, 0);
    for (int i = 0; i < 6; ++i) picture(in("rope" + std::to_string(i + 1) + ".png"), rope, 0, kTagRope + i);
    splash = picture(in("splash/water_splash15.png"), {325 * fitX, 600 * fitY + ropeRaise}, 0);

    // The hint pad, its caption and cloud lie with the sky, under the storm that gathers after a miss; the
    // hint's letters stand above the storm, so a shown hint still reads.
    hintPad = picture(in("hint_pad.png"), {472 * fitX, 824 * fitY + hintRaise}, 0);
    hintPad->setOpacity(0);
    hintCaption = picture(in("hint_text.png"), {498 * fitX, 836 * fitY + hintRaise}, 0);
    hintCloud = picture(in("hint_cloud.png"), {572 * fitX, 836 * fitY + hintRaise}, 0);
    bubble = picture(in("explanation bubble.png"), {winWidth / 2, winHeight / 2 + 166 * fitY + bubbleRaise}, 6);
    bubble->setVisible(false);
    catAnimation();
}

void CDoveRiriGameScene::buildGameAfterHud() {
    alignKeyboard();
}

// Lays A to I, J to R and S to Z in three rows. R is key 17, so its width is known before the last
// row, from key 18 on, uses half of it as an indent. On tall windows d lifts the top row and
// lowers the bottom one, which spreads the rows.
void CDoveRiriGameScene::alignKeyboard() {
    const float k = isTall ? 58 * fitY : 0, d = isTall ? 10 * fitY : 0;
    const float x0 = 41 * fitX, pitch = 70 * fitX;
    float rWidth = 0;
    for (int key = 0; key < 26; ++key) {
        auto* sprite = Sprite::create(in("KeyBoard/Keyboard_" + std::string(1, char('A' + key)) + ".png"));
        if (key == 'R' - 'A') rWidth = sprite->contentSize().width;
        Vec2 at;
        if (key < 9)
            at = {x0 + float(key) * pitch, 342 * fitY + k + d};
        else if (key < 18)
            at = {x0 + float(key - 9) * pitch, 272 * fitY + k};
        else
            at = {x0 + rWidth * fitX / 2 + float(key - 18) * pitch, 202 * fitY + k - d};
        sprite->setPosition(at);
        sprite->setScale(fitMin);
        addChild(sprite, 3, kTagKey + key);
    }
}

Vec2 CDoveRiriGameScene::keyPosition(char letter) const {
    Node* key = childByTag(kTagKey + (letter - 'a'));
    return key ? key->position() : Vec2{};
}

void CDoveRiriGameScene::catAnimation() {
    // Frames missing from the sheet are skipped, and an empty list leaves the cat still. With all
    // 105 at 0.04 seconds the loop takes 4.2 seconds.
    std::vector<SpriteFrame*> frames;
    for (int i = 1; i <= kCatFrames; ++i)
        if (SpriteFrame* frame = sheets::frame("cat blink" + std::to_string(i) + ".png")) frames.push_back(frame);
    cat->stopAllActions();
    if (!frames.empty()) cat->run(repeatForever(animate(Animation::create(frames, 0.04f))));
}

// The start of a level ---------------------------------------------------------------------------------------

void CDoveRiriGameScene::startPlay() {
    gameEnabled = false;
    // The hint goes before levelStart replaces currentHint, whose length hideHint uses to find the
    // letters to fade.
    hideHint();
    // On entry the frame calls this once the HP bar has filled; after a restart at once, while it refills.
    if (!dealtOnce) {
        dealtOnce = true;
        levelStart();
        gameEnable();
        return;
    }
    playLater(1, [this] {
        levelStart();
        gameEnable();
    });
}

void CDoveRiriGameScene::levelStart() {
    // The order matters: the shuffle needs the entry count from the parsed text, and the choice of
    // a word needs both.
    parseText(level);
    generateIndex();
    generateOneWord();
}

bool CDoveRiriGameScene::parseText(int forLevel) {
    const std::string name = words::fileName(forLevel);
    // An unreadable file counts as an empty text and the level start goes on. If that leaves no
    // entry to choose, generateOneWord locks the keys.
    const std::optional<std::string> text = files::read(files::fullPath(name));
    entries = words::parse(text.value_or(""));
    if (entries.entryCount() == 0) log("no entries in %s", name.c_str());
    return true;
}

bool CDoveRiriGameScene::generateIndex() {
    entryOrder = words::shuffle(entries.entryCount(), &random::next);
    return true;
}

// Clears the last word and lays out the next. The removals come first because they measure their
// work by the old state: initDrawExplanation by the old currentWord and explanationGlyphCount,
// resetKey by blankKeyCount. Zeroing the counters earlier would leave old sprites on the scene.
void CDoveRiriGameScene::generateOneWord() {
    initDrawExplanation();
    removeAllUnderLine();
    removeAllChar();
    resetKey();
    resetRope();
    pressedKeys.clear();
    inputLocked = false;
    blankKeyCount = missCount = explanationGlyphCount = foundLetterCount = 0;
    // A word that holds anything but small letters could never be solved: the turn takes the next one.
    entryIndex = words::turnEntry(entries, entryOrder);
    // With no playable entry the texts are emptied and the lock is set again, so no letter can be
    // tried on an empty word.
    if (entryIndex < 0) {
        currentWord = currentHint = currentExplanation = "";
        inputLocked = true;
        return;
    }
    const auto i = std::size_t(entryIndex);
    currentHint = entries.levelHints[i];
    drawHint(currentHint);
    currentWord = entries.levelWords[i];
    drawUnderline(int(currentWord.size()));
    currentExplanation = entries.levelExplanations[i];
}

void CDoveRiriGameScene::removeAllUnderLine() {
    for (int i = 0; i < words::kMaxWordLength; ++i) removeChildByTag(kTagUnderline + i, true);
}

void CDoveRiriGameScene::removeAllChar() {
    for (int i = 0; i < words::kMaxWordLength; ++i) removeChildByTag(kTagLetter + i, true);
}

void CDoveRiriGameScene::resetKey() {
    for (int n = 0; n < blankKeyCount; ++n) removeChildByTag(kTagBlankKey + n, true);
    for (int k = 0; k < 26; ++k)
        if (Node* key = childByTag(kTagKey + k)) key->setVisible(true);
}

void CDoveRiriGameScene::resetRope() {
    for (int i = 0; i < words::kMisses; ++i)
        if (Node* piece = childByTag(kTagRope + i)) {
            piece->stopAllActions();
            piece->setVisible(true);
            piece->setOpacity(255);
        }
    platform->stopAllActions();
    platform->setPosition(platformHome);
    platform->setOpacity(255);
    // The cat's actions are left running, because stopping them would end its blink loop too.
    cat->setPosition(catHome);
    cat->setOpacity(255);
    pondShadow->setVisible(true);
    cover->setVisible(false);
}

void CDoveRiriGameScene::drawUnderline(int count) {
    const std::string name = in("half_size_underline.png");
    Texture* texture = textures::load(name);
    const float w = texture ? texture->size().width * fitX : 32 * fitX;
    const float gap = 6 * fitX;
    // At fitX 1 and a picture 32 wide, four letters take 4 * 32 + 3 * 6 = 146. The first centre
    // lies 16 right of the row's left end and the others follow 38 apart.
    const float total = float(count) * w + float(count - 1) * gap;
    const float y = winHeight / 2 - 56 * fitY + (isTall ? 26 * fitY : 0);
    for (int i = 0; i < count; ++i) {
        auto* line = Sprite::create(name);
        line->setPosition({(winWidth - total) / 2 + w / 2 + float(i) * (w + gap), y});
        line->setScale(fitX, fitY);
        addChild(line, 3, kTagUnderline + i);
    }
}

// Restarts ---------------------------------------------------------------------------------------------------

void CDoveRiriGameScene::GameInit(bool reset) {
    // Both kinds of restart refill hp, but level and score survive unless reset is true;
    // successLevel and readyPose rely on that to carry them on.
    if (reset) {
        level = selectedLevel = 1;
        missCount = foundLetterCount = 0;
        panelClosingTouch = false;
        score = 0;
    }
    hp = 100;
    redrawDigits();
    if (Node* label = childByTag(kTagLabel)) {
        label->stopAllActions();
        removeChild(label, true);
    }
    clearGameEnd();
}

void CDoveRiriGameScene::GameRestart() {
    MinigameFrame::GameRestart();
}

void CDoveRiriGameScene::readyPose() {
    // The level panel closed on a level: it starts afresh.
    stopAllActions();
    GameInit(false);
    GameRestart();
}

void CDoveRiriGameScene::gameCompleteCallback() {
    level = selectedLevel = 1;
    score = 0;
    if (Sprite* pad = getPopupPad()) pad->setVisible(false);
    stopAllActions();
    GameInit(false);
    GameRestart();
}

// Touches ----------------------------------------------------------------------------------------------------

bool CDoveRiriGameScene::touchBegan(Touch* touch) {
    if (isLeaving()) return true;
    if (isComplete() && getCloud() && getCloud()->visible()) {
        // The cloud is a button over the whole window; it restarts the game without a sound of its own.
        gameCompleteCallback();
        panelClosingTouch = true;  // the tap on the cloud is not also a key
        return true;
    }
    // The panel may close inside the frame's touchBegan, so its state is compared before and
    // after. The flag then keeps the same tap, when it ends, from pressing a key that lay under
    // the panel.
    const bool panelWasOpen = levelPanelOpen();
    MinigameFrame::touchBegan(touch);
    if (panelWasOpen && !levelPanelOpen()) panelClosingTouch = true;
    return true;
}

void CDoveRiriGameScene::touchEnded(Touch* touch) {
    MinigameFrame::touchEnded(touch);
    const Vec2 p = touchPoint(touch);
    checkKeyBoardClick(p);
    checkHintPadCallback(p);
    panelClosingTouch = false;
}

bool CDoveRiriGameScene::popupShown() const {
    return getPopupPad() && getPopupPad()->visible();
}

// Keys -------------------------------------------------------------------------------------------------------

void CDoveRiriGameScene::checkKeyBoardClick(Vec2 point) {
    if (!gameEnabled || popupShown() || levelPanelOpen() || panelClosingTouch || isLeaving()) return;
    for (int k = 0; k < 26; ++k) {
        Node* key = childByTag(kTagKey + k);
        // A used key is hidden under its blank but keeps its place, so a touch on it is taken and ignored.
        if (key && key->boundingBox().contains(point)) {
            keyBoardCallBack(kTagKey + k);
            return;
        }
    }
}

bool CDoveRiriGameScene::checkCharPressed(int tag) const {
    return std::find(pressedKeys.begin(), pressedKeys.end(), tag) != pressedKeys.end();
}

void CDoveRiriGameScene::keyBoardCallBack(int tag) {
    // inputLocked holds from the deciding letter to the next word; pressedKeys turns away a second
    // tap on a used key, so it costs nothing.
    if (inputLocked || checkCharPressed(tag)) return;
    playEffect(kPressSound);
    checkCharCorrect(char('a' + tag - kTagKey), tag);
}

// One tap fills every matching place: T in "kitten" fills places 2 and 3. The key is used up
// whether or not it matched, and a letter found nowhere counts as a single miss.
void CDoveRiriGameScene::checkCharCorrect(char letter, int tag) {
    if (checkCharPressed(tag)) return;
    pressedKeys.push_back(tag);
    bool found = false;
    for (std::size_t p = 0; p < currentWord.size(); ++p)
        if (currentWord[p] == letter) {
            found = true;
            setCorrectChar(int(p), char(letter - 'a' + 'A'));
        }
    setBlankKey(tag);
    if (!found) miss();
}

// Draws a found letter above its underline and pays by place, so a letter that stands twice scores
// twice. The count of filled places, compared with the word's length, tells when the word is
// solved.
void CDoveRiriGameScene::setCorrectChar(int position, char capital) {
    Node* line = childByTag(kTagUnderline + position);
    if (!line) return;
    auto* picture = Sprite::create(in(std::string("letter/") + capital + ".png"));
    const Vec2 at = line->position();
    picture->setPosition({at.x, at.y + 16 * fitY});
    picture->setScale(fitMin);
    addChild(picture, 4, kTagLetter + position);
    score += words::letterPoints(level);
    drawScore(words::letterPoints(level), kRisingPoints, {at.x + 10 * fitX, at.y + 26 * fitY});
    drawRecord(kDigitsScore);
    foundLetterCount += 1;
    if (foundLetterCount == int(currentWord.size())) {
        // Locked at once, not when showCorrect runs 0.1 seconds later, so no wrong letter can slip
        // in between.
        inputLocked = true;
        playLater(0.1f, [this] { showCorrect(); });
    }
    reportAchievements();
}

// The key is hidden instead of removed: its box still catches taps, its position places the blank,
// and resetKey can show it again. Blanks get running tags so that resetKey can remove them by
// count.
void CDoveRiriGameScene::setBlankKey(int tag) {
    Node* key = childByTag(tag);
    if (!key) return;
    key->setVisible(false);
    auto* blank = Sprite::create(in("KeyBoard/Keyboard_blank.png"));
    blank->setPosition(key->position());
    blank->setScale(fitMin);
    addChild(blank, 3, kTagBlankKey + blankKeyCount);
    blankKeyCount += 1;
}

void CDoveRiriGameScene::miss() {
    playEffect(kMissSound);
    // missCount is passed before it grows, so the first miss tears piece 0.
    tearRope(missCount);
    missCount += 1;
    hp = std::max(hp - words::kMissHp, 0.f);
    // The bar runs down to the new HP and the follower jumps after it; the game ends only after the bubble.
    if (auto* bar = dynamic_cast<ProgressBar*>(childByTag(kTagHpBar))) {
        const float shown = bar->percentage();
        bar->setVisible(true);
        bar->stopAllActions();
        // The time follows the distance at 15 points a second, so 100 to 85 takes 1 second.
        // Starting from the percentage shown lets a second miss during the run continue without a
        // jump.
        bar->run(progressFromTo(std::fabs(shown - hp) / 15, shown, hp));
    }
    if (auto* follower = dynamic_cast<ProgressBar*>(childByTag(kTagHpFollower))) {
        follower->stopAllActions();
        const float target = hp;
        follower->run(sequence({delay(0.5f), call([follower, target] { follower->setPercentage(target); })}));
        follower->setVisible(true);
    }
}

void CDoveRiriGameScene::tearRope(int piece) {
    Node* rope = childByTag(kTagRope + piece);
    if (!rope || rope->opacity() == 0) return;
    cover->setVisible(true);
    if (piece == words::kMisses - 1) {
        inputLocked = true;
        // The wait equals the fade of the last piece, so the cat starts to fall as the rope is
        // gone.
        playLater(0.2f, [this] { fall(); });
    }
    rope->run(fadeOut(0.2f));
}

void CDoveRiriGameScene::fall() {
    playLater(0.05f, [this] { splashWater(); });
    cat->run(easeIn(moveBy(0.1f, {0, -200 * fitY}), 3));
    platform->run(easeIn(moveBy(0.1f, {0, -200 * fitY}), 3));
}

void CDoveRiriGameScene::splashWater() {
    hideHint();
    pondShadow->setVisible(false);
    std::vector<SpriteFrame*> frames;
    for (int i = 1; i <= 15; ++i)
        if (SpriteFrame* frame = sheets::frame(in("splash/water_splash" + std::to_string(i) + ".png")))
            frames.push_back(frame);
    splash->stopAllActions();
    if (!frames.empty()) splash->run(animate(Animation::create(frames, 0.04f)));
    playEffect(kSplashSound);
    // Fifteen frames at 0.04 seconds last 0.6, so the splash is over before the bubble comes at
    // 0.8.
    playLater(0.8f, [this] { drawExplanation(); });
}

// The sign rises for 2 seconds but has faded after 1.2, and the bubble opens at 1.6. The bonus is
// worked out here while missCount still holds this word's misses; generateOneWord zeroes it.
void CDoveRiriGameScene::showCorrect() {
    hideHint();
    playEffect(kCorrectSound);
    auto* correct = Sprite::create(in("correct_image.png"));
    correct->setPosition({winWidth / 2, winHeight / 2});
    correct->setScale(1.5f * fitMin);
    addChild(correct, 10);
    correct->run(sequence(
        {spawn({moveBy(2, {0, 160 * fitY}), fadeOut(1.2f)}), callWithNode([this](Node* node) { removeNode(node); })}));
    playLater(1.6f, [this] { drawExplanation(); });
    giveBonus();
    reportAchievements();
}

void CDoveRiriGameScene::giveBonus() {
    const int bonus = words::solveBonus(level, missCount);
    score += bonus;
    drawScore(bonus, kRisingPoints, {cat->position().x + 26 * fitX, cat->position().y});
    drawRecord(kDigitsScore);
}

// The end of a turn ------------------------------------------------------------------------------------------

void CDoveRiriGameScene::checkLevelCompleted() {
    if (hp <= 0) return;
    // Paid before successLevel, because the coins depend on the level just solved and not on the
    // next one.
    payReward(words::levelCoins(level));
    successLevel();
}

void CDoveRiriGameScene::successLevel() {
    advanceLevel();
    if (isComplete()) return;
    stopAllActions();
    GameInit(false);
    GameRestart();
    // The level's advance has reported its achievements already; they only show here.
    showPendingAchievements();
}

void CDoveRiriGameScene::levelExtras() {
    if (Pet* pet = getPet()) pet->setPlayful(pet->getPlayful() - minigame::kPlayfulnessCost);
}

void CDoveRiriGameScene::failLevel() {
    if (hp > 0 || popupShown()) return;
    showGameOver();
    // Zeroed after showGameOver, so the score reached still stands while that runs, and before
    // setGameData.
    score = 0;
    setGameData();
}

void CDoveRiriGameScene::reportAchievements() {
    submitNewAchievement();
    showPendingAchievements();
}

// The hint ---------------------------------------------------------------------------------------------------

Sprite* CDoveRiriGameScene::glyph(const std::string& picture, float scale, int tag, int z) {
    // The sprite starts outside the window, because its width is known only once it is made; the
    // caller measures it and moves it into place.
    auto* sprite = Sprite::create(picture);
    sprite->setScale(scale);
    sprite->setPosition({winWidth + 30 * fitX, winHeight + 30 * fitY});
    addChild(sprite, z, tag);
    return sprite;
}

void CDoveRiriGameScene::drawHint(const std::string& hint) {
    // All 100 tags are cleared because currentHint already holds the new text and no longer tells
    // how long the old one was.
    for (int i = 0; i < 100; ++i) removeChildByTag(kTagHintGlyph + i, true);
    const int count = std::min(int(hint.size()), 100);
    float total = 0;
    bool any = false;
    // Both loops start at the last character, as the text is set from its right end. Tags keep the
    // character's index, so characters that are not drawn leave gaps that later loops must allow
    // for.
    for (int i = count - 1; i >= 0; --i) {
        const char c = hint[std::size_t(i)];
        if (!words::hintDraws(c)) continue;
        Sprite* g = glyph(words::glyphPicture(c, i == 0), fitMin, kTagHintGlyph + i, 2);
        total += g->contentSize().width * fitX - 2 * fitX;
        any = true;
    }
    if (!any) return;
    // Centres the text in a strip 336 design points wide at the right edge: a total of 200 leaves
    // 136, so the text ends 68 in from the edge.
    float x = winWidth - (336 * fitX - total) / 2;
    const float y = 826 * fitY + hintRaise;
    for (int i = count - 1; i >= 0; --i) {
        Node* g = childByTag(kTagHintGlyph + i);
        if (!g) continue;
        const float w = g->contentSize().width * fitX;
        x -= w / 2;
        g->setPosition({x, y});
        x -= w / 2 - 2 * fitX;
        g->setOpacity(0);
    }
}

bool CDoveRiriGameScene::hintShown() const {
    return hintPad && hintPad->opacity() != 0;
}

void CDoveRiriGameScene::checkHintPadCallback(Vec2 point) {
    if (!gameEnabled || popupShown() || levelPanelOpen() || panelClosingTouch || inputLocked || isLeaving()) return;
    if (hintPad->boundingBox().contains(point)) showHint();
}

void CDoveRiriGameScene::showHint() {
    if (hintShown()) return;
    for (std::size_t i = 0; i < currentHint.size() && i < 100; ++i)
        if (Node* g = childByTag(kTagHintGlyph + int(i))) g->run(fadeIn(0.8f));
    hintPad->stopAllActions();
    hintPad->setOpacity(1);  // shown from now on, as the fade begins
    hintPad->run(fadeIn(0.8f));
    hintCaption->run(fadeOut(0.8f));
    hintCloud->run(fadeOut(0.8f));
}

void CDoveRiriGameScene::hideHint() {
    if (!hintShown()) return;
    for (std::size_t i = 0; i < currentHint.size() && i < 100; ++i)
        if (Node* g = childByTag(kTagHintGlyph + int(i))) g->run(fadeOut(0.8f));
    hintPad->stopAllActions();
    hintPad->run(fadeOut(0.8f));
    hintCaption->stopAllActions();
    hintCloud->stopAllActions();
    hintCaption->run(fadeIn(0.8f));
    hintCloud->run(fadeIn(0.8f));
}

// The bubble -------------------------------------------------------------------------------------------------

void CDoveRiriGameScene::initDrawExplanation() {
    // The bubble's left edge plus a margin of 24 design points. Lines begin here, and drawClause
    // brings penX back to it.
    const float b = bubble->position().x - bubble->contentSize().width * fitX / 2 + 24 * fitX;
    lineStartX = penX = b;
    penY = 660 * fitY + bubbleRaise + (isTall ? 86 * fitY : 0);
    for (std::size_t i = 0; i < currentWord.size(); ++i) removeChildByTag(kTagWordGlyph + int(i), true);
    for (int n = 0; n < explanationGlyphCount; ++n) removeChildByTag(kTagExplanation + n, true);
}

void CDoveRiriGameScene::drawExplanation() {
    bubble->stopAllActions();
    bubble->setVisible(true);
    bubble->setOpacity(255);
    drawWord();
    for (const std::string& clause : words::clauses(currentExplanation)) drawClause(clause);
    // The turn ends after the bubble even when the explanation had nothing to draw.
    playLater(2, [this] { expFadeOut(); });
}

void CDoveRiriGameScene::drawWord() {
    const float b = lineStartX;
    float x = b;
    // The word stands 40 design points above the explanation's first line on both window shapes:
    // 700 against 660, or 834 against 660 + 48 + 86 = 794.
    const float y = 700 * fitY + (isTall ? 134 * fitY : 0);
    for (std::size_t i = 0; i < currentWord.size(); ++i) {
        const char c = currentWord[i];
        if (!words::textDraws(c)) continue;
        Sprite* g = glyph(words::glyphPicture(c, i == 0), fitX, kTagWordGlyph + int(i), 6);
        const float w = g->contentSize().width * fitX;
        x += w / 2;
        g->setPosition({x, y});
        x += w / 2 - 2 * fitX;
    }
}

void CDoveRiriGameScene::drawClause(std::string clause) {
    // The clause is measured in full before its glyphs are placed, so it moves to the next line as
    // a whole. With the pen 300 design points in, a clause 150 wide would end at 450, past 414,
    // and starts a new line. The added space parts it from the next clause.
    clause += ' ';
    const float scale = 0.74f * fitX;
    float width = 0, lastHeight = 0;
    std::vector<Sprite*> made;
    for (char c : clause) {
        // explanationGlyphCount runs on through the clauses: it is 0 just for the very first
        // glyph, and it numbers the tags that expFadeOut and initDrawExplanation walk through.
        const bool first = explanationGlyphCount == 0;
        // After the first glyph a letter keeps its case; a mark is drawn by its code.
        Sprite* g = glyph(words::glyphPicture(c, first), scale, kTagExplanation + explanationGlyphCount, 6);
        width += g->contentSize().width * scale - fitX;
        lastHeight = g->contentSize().height * scale;
        explanationGlyphCount += 1;
        made.push_back(g);
    }
    if (penX + width > lineStartX + 414 * fitX) {
        penX = lineStartX;
        penY -= lastHeight + fitY;
    }
    for (Sprite* g : made) {
        const float w = g->contentSize().width * scale;
        penX += w / 2;
        g->setPosition({penX, penY});
        penX += w / 2 - fitX;
    }
}

void CDoveRiriGameScene::expFadeOut() {
    for (std::size_t i = 0; i < currentWord.size(); ++i)
        if (Node* g = childByTag(kTagWordGlyph + int(i))) g->run(fadeOut(0.4f));
    for (int n = 0; n < explanationGlyphCount; ++n)
        if (Node* g = childByTag(kTagExplanation + n)) g->run(fadeOut(0.4f));
    bubble->run(fadeOut(0.4f));
    playLater(0.4f, [this] {
        // hp alone decides here, not the rope: the misses that tear it through must use up the 100
        // set by GameInit, or a fallen cat would pass the level. The wait matches the fade, so the
        // bubble has gone by then.
        if (hp <= 0)
            failLevel();
        else
            checkLevelCompleted();
    });
}
