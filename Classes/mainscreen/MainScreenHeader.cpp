// The header pad (icon, name, title, level, experience, coins) and the stats panel (playfulness, hunger,
// health), and the observers that keep them current.
#include <cinttypes>
#include <cstdio>

#include <algorithm>
#include "app/GameApplication.h"
#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/core/Boxed.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ProgressBar.h"
#include "mainscreen/CareRules.h"
#include "mainscreen/Goods.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MainScreenTags.h"
#include "mainscreen/Places.h"
#include "pet/Pet.h"
#include "pet/PetRules.h"
#include "pet/PetState.h"
#include "pet/ZumiCat.h"
#include "ui/AlertPopup.h"
#include "ui/NotificationCenter.h"

using namespace mainscreen;

namespace {

// Builds the two pads at the top of the home screen and keeps their labels and bars in step with
// the pet. The two create methods fill the member pointers, and the update handlers then compare
// what a widget shows with the pet's value, so the widgets themselves hold the old value. A
// difference moves a bar or changes a text, and for experience and coins it can also float a label
// up from the middle of the screen. Other handlers answer to a new level, sickness, sleep and the
// app's way to the background and back.
constexpr const char* kHeaderFont = "fonts/proximanovaextrabold.ttf";
constexpr const char* kStatsFont = "fonts/proximanovabold.ttf";
// The pads are drawn at their high-density size on every screen, and their text goes with them.
constexpr float kPadTextScale = kPictureDensityFactor;

engine::Label* padLabel(const std::string& text, const char* font, float size, engine::Size box,
                        engine::TextAlign align = engine::TextAlign::Left) {
    return engine::Label::create(text, font, size, box, align, engine::VerticalAlign::Center);
}

engine::ProgressBar* bar(const char* frame) {
    engine::ProgressBar* bar = engine::ProgressBar::create(engine::Sprite::create(frame));
    // An origin at the left edge and growth along x alone make the bar fill from left to right at
    // full height.
    bar->setOrigin({0, 0});
    bar->setGrowth({1, 0});
    return bar;
}

// Gives the experience as a percentage of what the current level needs, 20 points per level plus
// 100: at level 5 with 50 points it is 50 / 200 * 100 = 25.
float experienceShare(const Pet& pet) {
    return pet.getXP() / float(pet.getLevel() * 20 + 100) * 100;
}

// Moves a bar to the value over a fifth of a second, or not at all when it shows it already.
void moveBar(engine::ProgressBar* bar, float value) {
    if (!bar || bar->percentage() == value) return;
    bar->stopAllActions();
    // The move starts from the percentage on show, so a bar caught halfway goes on from there
    // without a jump.
    bar->run(engine::progressFromTo(0.2f, bar->percentage(), value));
}

std::string coinsText(float coins) {
    char text[32];
    // Only whole coins are shown, so 12.9 reads 12. Zero and negative amounts read 0, because
    // turning a negative float into an unsigned number is undefined.
    std::snprintf(text, sizeof text, "%" PRIu64, coins > 0 ? std::uint64_t(coins) : std::uint64_t(0));
    return text;
}

}  // namespace

float MainScreen::nameFontSize(const std::string& name) {
    // size() counts bytes, not letters, so a name with accented letters reaches the smaller font
    // sooner. Twelve bytes still get size 12, thirteen get 10.
    return float(name.size() >= 13 ? 10 : 12) * kPadTextScale;
}

static float titleFontSize(const std::string& title) {
    return float(title.size() > 12 ? 10 : 12) * kPadTextScale;
}

// Builds the left pad and returns it for the caller to add. Its children are placed in fractions
// of the pad's own width and height, and the lower rows hang on the level label, so moving that
// label moves the experience and coin rows too.
engine::Node* MainScreen::createPetsStatusArea() {
    const float W = winSize.width, H = winSize.height;
    const float k = kPadTextScale;
    engine::Sprite* pad = engine::Sprite::create("empty pad.png");
    pad->setAnchor({0, 1});
    pad->setPosition({0.02f * W, H - mainMenuPadding});
    const float w = pad->contentSize().width, h = pad->contentSize().height;

    engine::Sprite* iconPad = engine::Sprite::create("pet icon pad.png");
    const engine::Vec2 I{0.225f * w, 0.5f * h};
    iconPad->setPosition(I);
    const float iconPadHeight = iconPad->contentSize().height;

    if (pet && pet->getIcon()) {
        petIcon = pet->getIcon();
        // A node can have just one parent, so the pet's icon leaves its old one first; passing
        // false asks for no cleanup, as the icon is used again at once.
        petIcon->removeFromParent(false);
        petIcon->setPosition(I);
        pad->addChild(petIcon, 2);
    }
    // The frame is added after the icon but has the lower z order, so the icon is still drawn
    // above it.
    pad->addChild(iconPad, 1);

    const std::string name = pet ? pet->getName() : std::string();
    nameLabel = padLabel(name, kHeaderFont, nameFontSize(name), {0.75f * w, 0.2f * h});
    nameLabel->setAnchor({0, 1});
    nameLabel->setPosition({0.42f * w, I.y + 0.6f * iconPadHeight});
    pad->addChild(nameLabel, 2);

    const std::string title = pet ? pet->getCurrentTitle() : std::string();
    titleLabel = padLabel(title, kHeaderFont, titleFontSize(title), {0.75f * w, 0.2f * h});
    titleLabel->setAnchor({0, 1});
    titleLabel->setPosition({0.42f * w, I.y + 0.37f * iconPadHeight});
    titleLabel->setColor({255, 233, 196, 255});
    pad->addChild(titleLabel, 2, kTagTitleLabel);

    char level[32];
    std::snprintf(level, sizeof level, "Level %d", pet ? pet->getLevel() : 1);
    levelLabel = padLabel(level, kHeaderFont, 12 * k, {0.55f * w, 0.2f * h});
    levelLabel->setAnchor({0, 1});
    levelLabel->setPosition({0.42f * w, 0.6f * h});
    pad->addChild(levelLabel, 2);

    engine::Sprite* xpPad = engine::Sprite::create("smallprogress pad.png");
    xpPad->setAnchor({1, 1});
    xpPad->setPosition({0.95f * w, 0.96f * levelLabel->position().y - levelLabel->contentSize().height});
    pad->addChild(xpPad, 2);
    xpBar = bar("xp bar.png");
    // Sharing the pad's anchor and position lays the bar exactly over its background.
    xpBar->setAnchor(xpPad->anchor());
    xpBar->setPosition(xpPad->position());
    xpBar->setPercentage(pet ? experienceShare(*pet) : 0);
    // Remembers the level the bar was drawn for. updateXPFieldObserverHandle needs it to notice
    // that a gain crossed into a new level.
    xpBarLevel = pet ? pet->getLevel() : 1;
    pad->addChild(xpBar, 2);
    // The pad is anchored at its top, so its middle lies half a height lower; the XP label is
    // centred on that line.
    const float xpMiddle = xpPad->position().y - xpPad->contentSize().height / 2;

    engine::Label* xpLabel = padLabel("XP", kHeaderFont, 10 * k, {0.55f * w, 0.2f * h});
    xpLabel->setAnchor({0, 0.5f});
    xpLabel->setPosition({levelLabel->position().x, xpMiddle});
    pad->addChild(xpLabel, 2);

    engine::Sprite* coinsPad = engine::Sprite::create("smallprogress pad.png");
    coinsPad->setAnchor(xpPad->anchor());
    coinsPad->setPosition({xpPad->position().x, 0.93f * xpPad->position().y - xpPad->contentSize().height});
    pad->addChild(coinsPad, 2);
    const engine::Size coinsPadSize = coinsPad->contentSize();
    engine::Sprite* coin = engine::Sprite::create("coin1.png");
    coin->setAnchor({0, 0.5f});
    coin->setPosition({0.95f * levelLabel->position().x, 1.05f * (coinsPad->position().y - coinsPadSize.height / 2)});
    pad->addChild(coin, 2);

    // This text is more than display: updateCoinsObserverHandle reads it back as the old amount,
    // so it must stay a plain number.
    coinsLabel = padLabel(coinsText(pet ? pet->getCoins() : 0), kHeaderFont, 8 * k,
                          {0.96f * coinsPadSize.width, coinsPadSize.height}, engine::TextAlign::Right);
    coinsLabel->setColor({255, 255, 0, 255});
    coinsLabel->setAnchor({0, 0.5f});
    coinsLabel->setPosition({0, 0.45f * coinsPadSize.height});
    // The label is a child of the coin pad, so its position is measured from that pad's corner,
    // not from the big one.
    coinsPad->addChild(coinsLabel);
    return pad;
}

// Builds the right panel with its three stat bars, and sets the height of the touch areas below
// the pads from the panel's height.
engine::Node* MainScreen::createPetsStatsArea() {
    const float W = winSize.width, H = winSize.height;
    const float k = kPadTextScale;
    engine::Sprite* panel = engine::Sprite::create("empty pad.png");
    panel->setAnchor({1, 1});
    panel->setPosition({0.98f * W, H - mainMenuPadding});
    const float w = panel->contentSize().width, h = panel->contentSize().height;
    const float x0 = isTallScreen() ? 5 : 0;

    struct Row {
        const char* label;
        float height;
        const char* bar;
        // Address of the member that receives the finished bar, which lets one loop fill
        // playfulBar, hungerBar and healthBar.
        engine::ProgressBar** member;
        float value;
    };
    const Row rows[] = {
        {"Playful", 0.88f, "playful bar.png", &playfulBar, pet ? pet->getPlayful() : 0},
        {"Hunger", 0.6f, "hunger bar.png", &hungerBar, pet ? pet->getHunger() : 0},
        {"Health", 0.3f, "health bar.png", &healthBar, pet ? pet->getHealth() : 0},
    };
    std::vector<engine::Label*> labels;
    for (const Row& row : rows) {
        engine::Label* label =
            padLabel(row.label, kStatsFont, 12.5f * k, {0.35f * w, 0.2f * h}, engine::TextAlign::Right);
        label->setAnchor({0, 0.5f});
        // The label boxes are all equally wide and their text is aligned right, so the bar pads
        // placed after them start in one column.
        label->setPosition({x0, row.height * h - 0.5f * label->contentSize().height});
        panel->addChild(label, 1);
        labels.push_back(label);
    }
    std::vector<engine::Vec2> places;
    for (engine::Label* label : labels) {
        engine::Sprite* pad = engine::Sprite::create("bigprogress pad.png");
        pad->setAnchor({0, 0.5f});
        pad->setPosition({label->position().x + label->contentSize().width + 10, label->position().y});
        panel->addChild(pad, 1);
        // Kept in the order of the rows, since the next loop pairs places[i] with rows[i].
        places.push_back(pad->position());
    }
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        engine::ProgressBar* b = bar(rows[i].bar);
        b->setAnchor({0, 0.5f});
        b->setPosition(places[i]);
        // The stats are used as percentages just as they are, unlike experience, which
        // experienceShare has to convert first.
        b->setPercentage(rows[i].value);
        panel->addChild(b, 2);
        *rows[i].member = b;
    }
    // The touch areas below the pads start under the lower of them.
    const float top = H - mainMenuPadding - h * SCALE;
    // With a screen height of 600, a padding of 10 and a scaled panel height of 120, the areas
    // become 470 high.
    for (engine::Rect* area : {&canceledTouchArea, &leftTouchableArea, &rightTouchableArea}) area->size.height = top;
    return panel;
}

// Floats a gain or a loss up from the middle of the screen while it fades. A kind other than
// experience or coins is ignored.
void MainScreen::showStatsGrowingAnimation(int value, int kind) {
    if (kind != kGrowingExperience && kind != kGrowingCoins) return;
    const float k = float(kPictureDensityFactor);
    char text[32];
    // Experience is written with a plus sign at all times. Coins get one only above 0, since a
    // negative number brings its own minus.
    if (kind == kGrowingExperience)
        std::snprintf(text, sizeof text, "+%d XP", value);
    else
        std::snprintf(text, sizeof text, value > 0 ? "+%d" : "%d", value);
    engine::Label* label = engine::Label::create(text, kHeaderFont, 30 * k);
    const bool coins = kind == kGrowingCoins;
    label->enableStroke(coins ? engine::Color{255, 238, 104, 255} : engine::Color{102, 51, 0, 255}, k);
    label->setColor(coins ? engine::Color{102, 51, 0, 255} : engine::Color{255, 246, 232, 255});
    // Experience has no picture, but an empty sprite lets both kinds share the layout below.
    engine::Sprite* icon = coins ? engine::Sprite::create("coin1.png") : engine::Sprite::create();
    if (coins) icon->setScale(2);
    const engine::Size ls = label->contentSize();
    // contentSize leaves the scale out, so it is multiplied in: a coin 30 wide at scale 2 takes up
    // 60.
    const engine::Size is{icon->contentSize().width * icon->scaleX(), icon->contentSize().height * icon->scaleY()};
    const float h = std::max(ls.height, is.height);
    engine::Node* floating = engine::Node::create();
    // The fade runs on the parent node, and without cascading the label and the icon would stay
    // fully visible.
    floating->setCascadeOpacity(true);
    floating->setContentSize({ls.width + is.width, h});
    floating->setAnchor({0.5f, 0.5f});
    label->setAnchor({0, 0.5f});
    label->setPosition({0, h / 2});
    icon->setAnchor({0, 0.5f});
    icon->setPosition({ls.width, h / 2});
    floating->addChild(label);
    floating->addChild(icon);
    floating->setScale(SCALE);
    addChild(floating, kZFloatingLabels);
    // The count includes this label and sets its wait: the first rises at once, the second waits 2
    // * 0.25 = 0.5 seconds and the third 0.75, hidden until then.
    const unsigned n = ++statsGrowingAnimationsNumber;

    engine::Action* rise =
        engine::sequence({engine::place({winSize.width / 2, winSize.height / 2}),
                          engine::spawn({engine::fadeOut(1), engine::moveBy(1, {0, 160 * k})}),
                          engine::call([this] { decreaseStatsGrowingAnimationsNumber(); }), engine::removeSelf()});
    // Labels that arrive together rise one after another.
    if (n >= 2)
        floating->run(engine::sequence({engine::hide(), engine::delay(float(n) * 0.25f), engine::show(), rise}));
    else
        floating->run(rise);
}

void MainScreen::decreaseStatsGrowingAnimationsNumber() {
    // Stopping at 0 keeps the count usable, so that the next label is number 1 again and does not
    // wait.
    if (statsGrowingAnimationsNumber > 0) --statsGrowingAnimationsNumber;
}

// Refreshes the level label and, when the level has changed or force is set, plays the sound and
// floats a banner with the new level.
void MainScreen::showUpdateLevelPopup(engine::Object* oldLevel, bool force) {
    if (!pet) return;
    // Null is passed on purpose: with an object the handler would call this method again, and the
    // two would go round without end.
    updateLevelObserverHandle(nullptr);
    auto* old = dynamic_cast<engine::BoxedInt*>(oldLevel);
    // Without force, the old level must come as a BoxedInt and differ from the present one; a null
    // or another type shows no banner.
    if (!force && !(old && old->value() != pet->getLevel())) return;
    MySoundManager::shared()->onPlayEffect(kEffectLevelUp);

    const float W = winSize.width, H = winSize.height;
    const float k = float(kPictureDensityFactor);
    engine::Sprite* word = engine::Sprite::create("minigame_common/gameInfo/leveltip_text.png");
    engine::Node* banner = engine::Node::create();
    banner->setCascadeOpacity(true);
    banner->setScale(SCALE * k);
    word->setAnchor({0, 0});
    banner->addChild(word);
    // One picture per digit, from the strip of ten; the hundreds digit shows only at the top level.
    float x = word->contentSize().width;
    const engine::Size wordSize = word->contentSize();
    std::vector<engine::Sprite*> digits;
    engine::Sprite* strip = engine::Sprite::create("minigame_common/gameInfo/level_num.png");
    if (engine::Texture* texture = strip->texture()) {
        // The strip's cells are cut from the whole picture, transparent margins and all.
        const engine::Size pixels = texture->pixelSize();
        // The strip holds the digits 0 to 9 in equal cells: at 1000 pixels wide a cell is 100, and
        // the digit 7 starts at 700.
        const float d = pixels.width / 10;
        for (int digit : levelDigits(pet->getLevel()))
            digits.push_back(engine::Sprite::create(texture, {{float(digit) * d, 0}, {d, pixels.height}}));
    }
    for (engine::Sprite* digit : digits) {
        digit->setAnchor({0, 0.5f});
        // x is the right end of what has been placed so far, so each digit follows the last one
        // whatever its width.
        digit->setPosition({x, wordSize.height / 2});
        banner->addChild(digit);
        x += digit->contentSize().width;
    }
    // The size is set once x has its final value, so that the middle anchor centres the word and
    // the digits together.
    banner->setContentSize({x, wordSize.height});
    banner->setAnchor({0.5f, 0.5f});
    addChild(banner, kZFloatingLabels);
    banner->run(
        engine::sequence({engine::place({W / 2, H / 2}),
                          engine::spawn({engine::fadeOut(2), engine::moveBy(2, {0, 160 * k})}), engine::removeSelf()}));
    lockButtons();
    unlockButtons();
}

std::vector<int> MainScreen::levelDigits(int level) {
    std::vector<int> digits;
    // Takes digits from the right and puts each in front: 25 gives 5, then {2, 5}. The test for an
    // empty list makes level 0 give {0}, and negative levels are treated as 0.
    for (int rest = std::max(level, 0); rest > 0 || digits.empty(); rest /= 10)
        digits.insert(digits.begin(), rest % 10);
    return digits;
}

// Refreshes the whole header. Passing null to the level and experience handlers makes them update
// their widgets without a banner or a floating gain.
void MainScreen::updatePetInfoStatsObserverHandle(engine::Object*) {
    if (!pet) return;
    if (nameLabel) {
        nameLabel->setString(pet->getName());
        nameLabel->setFontSize(nameFontSize(pet->getName()));
    }
    updateLevelObserverHandle(nullptr);
    updateHungryFieldObserverHandle(nullptr);
    updatePlayfulFieldObserverHandle(nullptr);
    updateHealthFieldObserverHandle(nullptr);
    updateXPFieldObserverHandle(nullptr);
    updateCoinsObserverHandle(nullptr);
}

void MainScreen::updateHungryFieldObserverHandle(engine::Object*) {
    if (pet) moveBar(hungerBar, pet->getHunger());
}

void MainScreen::updateHealthFieldObserverHandle(engine::Object*) {
    if (pet) moveBar(healthBar, pet->getHealth());
}

void MainScreen::updatePlayfulFieldObserverHandle(engine::Object*) {
    if (!pet) return;
    // Set before the early return, so the button follows the pet even when the bar already shows
    // the right value.
    setGroomButtonEnabled(pet->getPlayful() > 1);
    if (!playfulBar || playfulBar->percentage() == pet->getPlayful()) return;
    moveBar(playfulBar, pet->getPlayful());
    // This counts changes of playfulness that reached the bar; a repeated notice with the same
    // value has returned above.
    const int count = Settings::isGameDate(care::kNoob.key) + 1;
    Settings::setGameData(care::kNoob.key, count);
    if (const char* title = care::titleAt(care::kNoob, count)) submitAchievement(title, 100);
}

// Moves the experience bar, and floats the gain when the object carries the experience from before
// the change.
void MainScreen::updateXPFieldObserverHandle(engine::Object* object) {
    if (!pet || !xpBar) return;
    // The level last shown must be read before it is overwritten on the next line, or a rise could
    // never be seen below.
    const int levelBefore = xpBarLevel;
    xpBarLevel = pet->getLevel();
    const float share = experienceShare(*pet);
    if (xpBar->percentage() == share) return;
    xpBar->stopAllActions();
    // No points means an empty bar at once, with no slide backwards.
    if (pet->getXP() == 0)
        xpBar->run(engine::progressTo(0, 0));
    else
        xpBar->run(engine::progressFromTo(0.2f, xpBar->percentage(), share));
    auto* old = dynamic_cast<engine::BoxedFloat*>(object);
    // Without the old amount there is nothing to subtract from, so the bar moves but no label
    // floats.
    if (!old) return;
    // A gain that rose a level counts, even one that used up every point: only a plain reset to 0 floats nothing.
    const bool rose = xpBarLevel > levelBefore;
    const int gained = experienceGained(old->value(), pet->getXP(), levelBefore, xpBarLevel);
    if ((pet->getXP() != 0 || rose) && gained != 0) showStatsGrowingAnimation(gained, kGrowingExperience);
}

void MainScreen::updateCoinsObserverHandle(engine::Object*) {
    if (!pet || !coinsLabel) return;
    // The label's text stands in for the old amount and holds whole coins only, so it has to be
    // read before the new text is set.
    const float old = std::strtof(coinsLabel->string().c_str(), nullptr);
    const float coins = pet->getCoins();
    coinsLabel->setString(coinsText(coins));
    // Both flags are set ahead of the return below, so they are right even when no label floats.
    canAffordComb = coins >= float(goods::kComb.cost);
    canAffordWash = coins >= float(goods::kWash.cost);
    // An old amount of 0 floats nothing, which keeps the first filling of a label that reads 0
    // from looking like a gain.
    if (coins == old || old == 0) return;
    showStatsGrowingAnimation(int(coins - old), kGrowingCoins);
}

void MainScreen::updateCurrentTitleObserverHandle(engine::Object*) {
    if (!pet || !titleLabel) return;
    const std::string& title = pet->getCurrentTitle();
    // An unchanged title returns early, so the text and its font size are set only when there is
    // something new to show.
    if (titleLabel->string() == title) return;
    titleLabel->setString(title);
    titleLabel->setFontSize(titleFontSize(title));
}

// Works out the points gained from the amounts before and after. If the level left behind needed
// 120 points, going from 90 to 10 across the rise gives 10 + 120 - 90 = 40; within one level, 30
// to 45 gives 15.
int MainScreen::experienceGained(float before, float after, int levelBefore, int levelAfter) {
    // A gain that crossed into a new level kept only the remainder: what was gained is the remainder plus
    // what the level just left needed.
    if (levelAfter > levelBefore) return int(after + petrules::xpThreshold(levelBefore) - before);
    return int(after - before);
}

// An object means the level may have risen and goes to showUpdateLevelPopup, which calls back with
// null to have the label written; null alone just writes the label.
void MainScreen::updateLevelObserverHandle(engine::Object* object) {
    if (object) {
        showUpdateLevelPopup(object, false);
        return;
    }
    if (!pet || !levelLabel) return;
    char level[32];
    std::snprintf(level, sizeof level, "Level %d", pet->getLevel());
    levelLabel->setString(level);
}

// A kitten that falls sick outdoors is brought straight home, where it can be cured.
void MainScreen::petIsSickOccuriedObserverHandle(engine::Object*) {
    // At home there is nothing to move, so the clouds, the walking state and the background stay
    // as they are.
    if (bgSection == kPlaceHome) return;
    stopCloudsAnimation();
    bgSection = bgRow = 0;
    // The walk ends with the trip home, so its state is taken away before the background changes.
    if (pet && pet->isInStateWithTag(kPetStateWalking)) pet->removeStateWithTag(kPetStateWalking);
    changeBackgroundFrame();
}

// Rests or wakes the food and place buttons together. A button that is not in the tree is skipped.
void MainScreen::setSleepingButtons(bool asleep) {
    for (int tag : {kTagFoodButton, kTagPlaceButton}) {
        // The dressed view keeps its own food button resting: there is no kitten on screen to feed.
        const bool dressedView = dressedCatSprite && dressedCatSprite->visible();
        // With the cat awake but in the dressed view, the place button is enabled and the food
        // button is not; with the cat asleep both are disabled.
        const bool enabled = !asleep && !(tag == kTagFoodButton && dressedView);
        if (auto* item = dynamic_cast<engine::MenuItem*>(nodeAtTagPath({kTagMainMenu, tag}))) item->setEnabled(enabled);
    }
}

void MainScreen::petIsSleepOccuriedObserverHandle(engine::Object*) {
    setSleepingButtons(true);
}

void MainScreen::petIsAwakeOccuriedObserverHandle(engine::Object*) {
    setSleepingButtons(false);
}
// Back from the background, perhaps in another light: the cat takes the tint of the hour at once, and the minute's
// check comes at once to put up the place's new light.
void MainScreen::foregroundObserverHandle(engine::Object*) {
    // The cast gives null for no pet or another kind of pet; then the tint is skipped, but the
    // minute's check is still restarted.
    auto* cat = dynamic_cast<ZumiCat*>(pet.get());
    if (shownPlace && cat && bgSection != kPlaceHome) {
        const DayTime now = dayTimeForHour(DayTimeOfLocation::getlocalTimeHour());
        cat->setBrightness(0, 0, furBrightnessFor(now), 0, eyesBrightnessFor(now));
    }
    unschedule(&MainScreen::changeDayTime);
    // The first check comes after 0.01 seconds and the next ones every 60. The old timer is taken
    // off first, so the minute is counted from the return.
    schedule(&MainScreen::changeDayTime, 60, engine::kEndless, 0.01f);
}

void MainScreen::backgroundObserverHandle(engine::Object*) {
    // The state is stored on the way out, because the system may end an app in the background
    // without another call.
    synchronize(serialize());
}

void MainScreen::newPetStateOccuriedObserverHandle(engine::Object* object) {
    GameApplication* app = GameApplication::sharedInstance();
    if (!app) return;
    // A lowered flag swallows one alert and raises itself again, so the next new state is
    // announced as usual.
    if (!app->showNewPetStateAlerts) {
        app->showNewPetStateAlerts = true;
        return;
    }
    auto* text = dynamic_cast<engine::BoxedString*>(object);
    // The message must arrive as a BoxedString; any other object, or a screen without a
    // notification center, shows nothing.
    if (!text || !notificationCenter) return;
    if (AlertPopup* alert = AlertPopup::createWithMessage(text->value().c_str())) notificationCenter->push(alert);
}
