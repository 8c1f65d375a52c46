/*
 * Runs the clock scene from entry to exit and draws the big clock face. onEnter measures the
 * window, resets the options, reads them in, builds the children and then starts a tick once a
 * second, while visit steps the wheels with the drawn frames. displayCurrentTime turns the local
 * time into digits and words that are placed from right to left, so the day must be drawn before
 * the month and the month before the weekday. Leaving goes in two stages: onExitBegins silences
 * and pauses, then onExit unloads the sounds, drops the children and releases textures.
 */
#include "watch/ZumiWatchGameScene.h"

#include <algorithm>
#include <cmath>

#include "app/GameApplication.h"
#include "app/MySoundManager.h"
#include "app/Settings.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Redraw.h"
#include "engine/text/Label.h"
#include "mainscreen/DayTimeOfLocation.h"
#include "mainscreen/MainScreen.h"
#include "pet/Pet.h"
#include "ui/NotificationCenter.h"

using namespace engine;

namespace {

// Indexed by tm_wday, which counts from 0 for Sunday, so Sunday has to stay first.
constexpr const char* Days[] = {"sunday.png",   "monday.png", "tuesday.png", "wednesday.png",
                                "thursday.png", "friday.png", "saturday.png"};
constexpr const char* Months[] = {"january.png",   "february.png", "march.png",    "april.png",
                                  "may.png",       "june.png",     "july.png",     "august.png",
                                  "september.png", "october.png",  "november.png", "december.png"};
constexpr const char* kClockFace = "Time_Bg.png";
constexpr const char* kClockPlate = "watch_elements/clock_plate.png";
constexpr const char* kCatSheet = "cat_animation3";
constexpr const char* kSnoozeText = "Alarm will repeat in 2 minutes";
constexpr const char* kLabelFont = "fonts/ProximaNova-Black.ttf";
constexpr int kStatsPanelTag = 15004;
constexpr int kFaceZ = 2, kDigitZ = 2, kSnoozeLabelZ = 800;

// The clock's anchors in design points: x, then y on tall windows and on the others.
struct Anchor {
    float x, tall, other;
};
// The digit anchors mark the units digit; the tens digit goes to its left. kDateLine has 0 for x
// because drawText works out that side from what stands beside each word and takes just the height
// from here.
constexpr Anchor kDayDigits{578, 811, 735}, kDateLine{0, 811, 735}, kHourDigits{540, 702, 625},
    kMinuteDigits{540, 544, 475}, kSecondDigits{540, 385, 325}, kIntLamp{385, 280, 225}, kAmLamp{488, 280, 225},
    kPmLamp{560, 280, 225};
// Where the plate behind the digits stands, and how tall it is, in design points.
constexpr Anchor kPlate{454, 548, 481};

struct DigitKind {
    int base;
    const char* folder;
    const char* format;
    float gap;  // in design points; negative digits overlap
};
// Kinds 1 to 4 are numbers on the face. Whatever else comes in gets the wheel labels' pictures and
// a base of 0, which is not used as a tag, because wheel digits are added without one.
DigitKind digitKind(int kind) {
    switch (kind) {
    case 1: return {CZumiWatchGameScene::kTagDayDigits, "watch_elements/date_numbers/", "date_{}.png", -18};
    case 2: return {CZumiWatchGameScene::kTagHourDigits, "watch_elements/hour_numbers/", "hour_{}.png", -25};
    case 3: return {CZumiWatchGameScene::kTagMinuteDigits, "watch_elements/hour_numbers/", "hour_{}.png", -25};
    case 4: return {CZumiWatchGameScene::kTagSecondDigits, "watch_elements/hour_numbers/", "hour_{}.png", -25};
    default: return {0, "alarmset/time_numbers/", "time_number{}.png", -8};
    }
}

}  // namespace

Scene* CZumiWatchGameScene::scene() {
    Scene* scene = Scene::create();
    if (CZumiWatchGameScene* layer = create()) scene->addChild(layer);
    return scene;
}

bool CZumiWatchGameScene::init() {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::All);
    setTouchPriority(2);
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    return true;
}

CZumiWatchGameScene::~CZumiWatchGameScene() {
    if (notificationCenter) notificationCenter->removeObserver();
}

bool CZumiWatchGameScene::loadResources() {
    audio::preloadEffect(watch::kButtonSound);
    // onExit unloads the same sounds, so one added here belongs there too.
    for (const watch::Track& track : watch::Tracks) audio::preloadEffect(track.file);
    return true;
}

void CZumiWatchGameScene::onEnter() {
    Layer::onEnter();
    MySoundManager::shared()->onStopMusic();
    random::seed(long(clock::now()));
    colorDrag = false;

    screenSize = Director::shared().winSize();
    aspectRatio = screenSize.width > 0 ? screenSize.height / screenSize.width : 0;
    // This has to be known before scaleY, as designHeight picks 1136 or 960 by it. A 640 by 1136
    // window has a ratio of 1.775 and counts as tall; 640 by 960 gives 1.5 and does not.
    isTallScreen = aspectRatio > 1.6f;
    scaleX = screenSize.width / 640;
    scaleY = screenSize.height / designHeight();
    scaleMin = std::min(scaleX, scaleY);

    loadResources();
    // gameInit overwrites both sets of options with defaults, so it must run before getGameData.
    // The place to show is read from the options after that.
    gameInit();
    getGameData();
    placeShown = committed_.background;
    backgroundIndex = 0;
    setBackGroundFrame();
    // The cat's sheets are there just while setUI runs, so whatever setUI takes from them has to
    // be fetched between these two calls.
    addCatSpriteSheets();
    setUI();
    removeCatSpriteSheets();
    if (committed_.staticAni > 0)
        redressCat();
    else if (breathingAction)
        catSprite->run(breathingAction);
    applicationWillEnterForegroundObserverHandle();

    // The queue comes before the first tick, which may already reach a watch-time achievement.
    Vec2 queueAt{screenSize.width, screenSize.height};
    // Without a home screen or its stats panel the queue stays at the window's far corner. With
    // them it starts 1.5% of the width past the panel's end, 9.6 points on a 640 wide window.
    if (MainScreen* home = MainScreen::getInstance())
        if (Node* stats = home->childByTag(kStatsPanelTag)) {
            queueAt = stats->toWorldSpace({stats->contentSize().width, 0});
            queueAt.x += 0.015f * screenSize.width;
        }
    notificationCenter =
        NotificationCenter::createWithParent(this, queueAt, NotificationCenter::kTag, NotificationCenter::kZOrder);
    snoozeCountdown = 0;

    const bool wide = screenSize.width == 768 || screenSize.width == 1536;
    snoozeLabel =
        Label::create(kSnoozeText, kLabelFont, wide ? 80.f : 40.f, {screenSize.width, 0.24f * screenSize.height},
                      TextAlign::Center, VerticalAlign::Center);
    snoozeLabel->enableStroke({0, 0, 0, 255}, 1);
    snoozeLabel->setAnchor({0.5f, 0.5f});
    snoozeLabel->setPosition({0.5f * screenSize.width, 0.12f * screenSize.height});
    snoozeLabel->setOpacity(0);
    addChild(snoozeLabel, kSnoozeLabelZ);

    // The call by hand fills the face now; the timer's first call comes a second later.
    callbackTime(0);
    schedule(&CZumiWatchGameScene::callbackTime, 1.0f);
    setIntColor();
}

// The children stay in place here, because a transition can go on drawing the scene until onExit.
void CZumiWatchGameScene::onExitBegins() {
    Layer::onExitBegins();
    breathingAction = nullptr;
    pauseTimersAndActions();
    audio::stopAllEffects();
    if (GameApplication* app = GameApplication::sharedInstance())
        if (Pet* pet = app->getPet()) pet->setLastMinigameTime();
    if (notificationCenter) notificationCenter->removeObserver();
}

void CZumiWatchGameScene::onExit() {
    Layer::onExit();
    audio::unloadEffect(watch::kButtonSound);
    for (const watch::Track& track : watch::Tracks) audio::unloadEffect(track.file);
    unscheduleAll();
    stopAllActions();
    removeAllChildren(true);
    // The children and this reference go before the purge, which can free just the textures that
    // nobody holds any more.
    location = nullptr;
    textures::purgeUnused();
}

void CZumiWatchGameScene::visit(Renderer& renderer, const Affine& parentToWorld, bool parentDirty) {
    // The children are drawn before the wheels step, so a step made below appears in the next
    // drawn frame.
    Layer::visit(renderer, parentToWorld, parentDirty);
    // The wheels coast as the frames are drawn, so they move on while the scene's timers are held.
    OnTimerMinute(0);
    OnTimerColor(0);
    OnTimerHour(0);
    // Drawn frames are what move a coasting wheel on, so one still coasting asks for the next.
    const bool coasting = (timeOverlay && (hours.velocity != 0 || minutes.velocity != 0)) ||
                          (colorStrip && colors.coasting && colors.velocity != 0);
    // The requests end as the speed runs out: an AlarmWheel released at 5 points a frame loses a
    // quarter point per coast call and reaches 0 on the eighteenth.
    if (coasting && panelOpen()) engine::redraw::request();
}

void CZumiWatchGameScene::gameInit() {
    hours.moves.clear();
    minutes.moves.clear();
    colors.moves.clear();
    committed_ = {};
    // A negative colour means that the pictures keep their own colours, so the first colour is set
    // before the copy to pending_.
    committed_.color = 0;
    pending_ = committed_;
    alarmFired = false;
    alarmSoundId = audio::kNoEffect;
    previewSound = audio::kNoEffect;
    touchPicker = touchColumn = 0;
}

// --- The clock ---------------------------------------------------------------------------------------------------

void CZumiWatchGameScene::buildClockFace() {
    const auto at = [this](const Anchor& a) { return Vec2{a.x * scaleX, (isTallScreen ? a.tall : a.other) * scaleY}; };
    dayDigitsPosition = at(kDayDigits);
    monthPosition = weekdayPosition = at(kDateLine);
    hourDigitsPosition = at(kHourDigits);
    minuteDigitsPosition = at(kMinuteDigits);
    secondDigitsPosition = at(kSecondDigits);
    intLampPosition = at(kIntLamp);
    amLampPosition = at(kAmLamp);
    pmLampPosition = at(kPmLamp);

    // The face holds the clock in window points from the window's corner: a picture of the design size centred
    // on the design's middle puts its corner there, whatever the window. The plate behind the digits is drawn
    // to the window's stretch, so the clock keeps its shape on every screen.
    clockFace = Sprite::create(kClockFace);
    clockFace->setContentSize({640, designHeight()});
    clockFace->setAnchor({0.5f, 0.5f});
    // Dividing by the scales gives 320 across and 480 or 568 up whatever the window: at 768 by
    // 1024, 768 / 2.4 is 320.
    clockFace->setPosition({screenSize.width / (2 * scaleX), screenSize.height / (2 * scaleY)});
    addChild(clockFace, kFaceZ);
    Sprite* plate = Sprite::create(kClockPlate);
    plate->setScale(scaleX, scaleY);
    plate->setPosition(at(kPlate));
    clockFace->addChild(plate, 0);
}

void CZumiWatchGameScene::Lamp::show(bool on) const {
    if (lit) lit->setVisible(on);
    if (unlit) unlit->setVisible(!on);
}

int CZumiWatchGameScene::displayCurrentTime(bool) {
    // The parts all come from a single reading of the clock, so a second that rolls over during
    // the drawing cannot mix two times.
    const std::tm now = clock::localTime(clock::now());
    drawNumber(now.tm_mday, 1);
    drawText(now.tm_mon, 1);
    drawText(now.tm_wday, 2);
    const watch::ShownHour hour = watch::shownHour(now.tm_hour, committed_.internTime > 0);
    if (committed_.internTime > 0) {
        intLamp.show(true);
        amLamp.show(false);
        pmLamp.show(false);
    } else {
        isAM = hour.am;
        isPM = hour.pm;
        intLamp.show(false);
        amLamp.show(isAM);
        pmLamp.show(isPM);
    }
    drawNumber(hour.hour, 2);
    drawNumber(now.tm_min, 3);
    drawNumber(now.tm_sec, 4);
    shownHour = hour.hour;
    shownMinute = now.tm_min;
    shownSecond = now.tm_sec;
    return 0;
}

// Draws two digits, so 7 comes out as 07 and anything above 99 loses its higher digits. On the
// face the old digits are replaced. On a wheel copy they are added to what is there, at hourCursor
// or minuteCursor, which the caller must have set to the label's place.
void CZumiWatchGameScene::drawNumber(int value, int kind) {
    const DigitKind digits = digitKind(kind);
    const bool onFace = kind >= 1 && kind <= 4;
    Node* parent = nullptr;
    Vec2 at;
    if (onFace) {
        if (!clockFace) return;
        for (int tag = digits.base; tag <= digits.base + 9; ++tag) clockFace->removeChildByTag(tag);
        parent = clockFace;
        at = kind == 1   ? dayDigitsPosition
             : kind == 2 ? hourDigitsPosition
             : kind == 3 ? minuteDigitsPosition
                         : secondDigitsPosition;
    } else {
        const bool hourStrip = kind == 5 || kind == 7;
        parent = hourStrip ? hourCopies[kind == 5 ? 0 : 1] : minuteCopies[kind == 6 ? 0 : 1];
        at = hourStrip ? hourCursor : minuteCursor;
        if (!parent) return;
    }
    float step = 0;
    const int shown[2] = {value % 10, (value / 10) % 10};
    for (int i = 0; i < 2; ++i) {
        Sprite* digit = Sprite::create(digits.folder + fmt::format(fmt::runtime(digits.format), shown[i]));
        if (onFace) digit->setScale(scaleMin);
        if (i == 0) {
            const float width = digit->contentSize().width * (onFace ? scaleMin : 1);
            // The negative gap makes digits overlap: at scale 1, a units digit 100 wide with a gap
            // of -25 puts the tens 75 to the left. Wheel digits are in the pad's own points and
            // take no scale.
            step = width + digits.gap * (onFace ? scaleX : 1);
        }
        digit->setPosition({at.x - float(i) * step, at.y});
        if (onFace) {
            if (committed_.color >= 0) digit->setColor(clockColor);
            parent->addChild(digit, kDigitZ, digits.base + i);
        } else {
            parent->addChild(digit, 0);
        }
    }
}

void CZumiWatchGameScene::drawText(int index, int kind) {
    if (!clockFace) return;
    std::string name;
    Vec2 at;
    int tag = kind == 1 ? kTagMonth : kTagWeekday;
    if (kind == 1) {
        index = std::clamp(index, 0, 11);
        name = std::string("watch_elements/texts/months/") + Months[index];
        // The month ends where the leftmost day digit begins. With no day digits on the face, the
        // window's width serves as the edge.
        float left = screenSize.width;
        bool any = false;
        for (int t = kTagDayDigits; t <= kTagDayDigits + 9; ++t)
            if (Node* digit = clockFace->childByTag(t)) {
                left = any ? std::min(left, digit->boundingBox().minX()) : digit->boundingBox().minX();
                any = true;
            }
        at = {left, monthPosition.y};
    } else {
        index = std::clamp(index, 0, 6);
        name = std::string("watch_elements/texts/days/") + Days[index];
        Node* month = clockFace->childByTag(kTagMonth);
        // The weekday ends 5 design points before the month picture, wherever that one has just
        // been placed.
        at = {(month ? month->boundingBox().minX() : screenSize.width) - 5 * scaleX, weekdayPosition.y};
    }
    // The old word goes first, so a picture without a frame leaves a gap and not an outdated word.
    clockFace->removeChildByTag(tag);
    Sprite* text = Sprite::create(name);
    if (!text->frame()) return;
    text->setScale(scaleX, scaleY);
    text->setAnchor({1, 0.5f});
    text->setPosition(at);
    if (committed_.color >= 0) text->setColor(clockColor);
    clockFace->addChild(text, kDigitZ, tag);
}

void CZumiWatchGameScene::setClockColor() {
    if (committed_.color < 0) return;
    // Set before the redraw, because new digits and words take clockColor as they are made. The
    // index has to be below the number of clockColors.
    clockColor = watch::clockColors[std::size_t(committed_.color)];
    displayCurrentTime(true);
    setIntColor();
}

void CZumiWatchGameScene::setIntColor() {
    if (committed_.color < 0) return;
    const Color shade = watch::lampShade(clockColor);
    for (const Lamp* lamp : {&intLamp, &amLamp, &pmLamp}) {
        if (lamp->lit) lamp->lit->setColor(clockColor);
        if (lamp->unlit) lamp->unlit->setColor(shade);
    }
}

// Draws the base and one or three window pictures into an offscreen target and returns a new
// sprite of the result at the base's position. They are drawn under one plain node, so they need
// positions in the same coordinates and the scale they should have on screen.
Sprite* CZumiWatchGameScene::maskedSpriteWithSprite(Sprite* a, Sprite* b, Sprite* c, Sprite* base, float x, float y,
                                                    bool single) {
    (void)x;
    (void)y;
    const Vec2 p = base->position();
    const Size size{float(int(float(int(base->contentSize().width)) * scaleX)),
                    float(int(float(int(base->contentSize().height)) * scaleY))};
    RenderTarget* target = size.width >= 1 && size.height >= 1 ? RenderTarget::create(size) : nullptr;
    if (!target) {
        // No offscreen drawing here (a run without a screen): the base stands in, windows and all drawn over it.
        Sprite* plain = Sprite::create(base->frame());
        plain->setScale(base->scaleX(), base->scaleY());
        plain->setPosition(p);
        return plain;
    }
    // Each window picture replaces what lies beneath it, scaled by the alpha already there: its clear pixels
    // cut a clear window into the base, its frame takes the base's place.
    const Blend cut{BlendFactor::DestinationAlpha, BlendFactor::Zero};
    // One and Zero copy the base into the cleared target unchanged, alpha included, and the
    // windows' blend then reads that alpha.
    base->setBlend(Blend{BlendFactor::One, BlendFactor::Zero});
    std::vector<Sprite*> windows{a};
    if (!single) windows.insert(windows.end(), {b, c});
    Node* root = Node::create();
    root->addChild(base);
    for (Sprite* window : windows)
        if (window) {
            window->setBlend(cut);
            root->addChild(window);
        }
    // This corner becomes the target's origin; without the shift, a base far from the scene's
    // origin would fall outside the picture.
    const Vec2 corner{p.x - size.width / 2, p.y - size.height / 2};
    Renderer& renderer = Director::shared().renderer();
    target->begin(renderer);
    target->clear({0, 0, 0, 0});
    target->draw(renderer, root, corner);
    target->end(renderer);
    root->removeAllChildren(false);

    Sprite* result = Sprite::create(target->texture());
    // A drawn target's rows run the opposite way from a loaded picture's, so the result would
    // stand on its head without the flip.
    result->setFlipY(true);
    result->setPosition(p);
    return result;
}

void CZumiWatchGameScene::addCatSpriteSheets() {
    addSpriteSheets(kCatSheet, 0, false);
}

void CZumiWatchGameScene::removeCatSpriteSheets() {
    removeSpriteSheets(kCatSheet, 0, false);
}

void CZumiWatchGameScene::closeButtonHandle() {
    // The back key comes here too, so with a panel open neither way leaves the scene.
    if ((modePanel && modePanel->visible()) || (alarmPanel && alarmPanel->visible())) return;
    if (GameApplication* app = GameApplication::sharedInstance()) {
        app->showNewPetStateAlerts = false;
        app->refreshNotificationButtonOnClear = false;
    }
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    // Touch goes off before the one second fade, so a second tap during it cannot start another
    // replacement.
    setTouchEnabled(false);
    stopAllActions();
    GameApplication* app = GameApplication::sharedInstance();
    Director::shared().replaceScene(
        tiledFade(1.0f, MainScreen::scene(app ? app->getPet() : nullptr), Corner::TopRight));
}
