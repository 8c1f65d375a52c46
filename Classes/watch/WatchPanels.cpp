// Everything the player touches in the alarm clock but the strips themselves: the menu that fades in over the
// clock, the mode panel, the alarm panel, their switches and the ringing screen.
#include "app/MySoundManager.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Switch.h"
#include "watch/ZumiWatchGameScene.h"

using namespace engine;

namespace {

// The panels lie above the menu, so an open panel covers the menu's buttons without hiding them.
constexpr int kCatZ = 3, kPadZ = 4, kMenuZ = 6, kPanelZ = 7;
constexpr float kFade = 0.2f;

// Width and height scale separately, so a picture can stretch with the screen's shape. Pictures
// that must keep their proportions, such as the cat and the round-trip buttons of the menu, are
// built with scaleMin instead.
Sprite* picture(const std::string& name, Vec2 at, float sx, float sy) {
    Sprite* sprite = Sprite::create(name);
    sprite->setScale(sx, sy);
    sprite->setPosition(at);
    return sprite;
}

}  // namespace

// The null tests let this be asked before setUI has built the panels.
bool CZumiWatchGameScene::panelOpen() const {
    return (modePanel && modePanel->visible()) || (alarmPanel && alarmPanel->visible());
}

// The background's visibility is the only record of ringing. snoozeVisible changes it, and
// menuCallback and callbackSwitch ignore input while it is set.
bool CZumiWatchGameScene::ringing() const {
    return snoozeBackground && snoozeBackground->visible();
}

void CZumiWatchGameScene::setUI() {
    const float sY = scaleY;
    // Cleared to zeros first, so on an ordinary screen the builders can add the offsets without
    // asking which screen it is. They must be set before any builder runs.
    tallOffsets = {};
    if (isTallScreen) tallOffsets = {141 * sY, 106 * sY, -20, 130, 95, 150};
    buildClockFace();

    catShadow = Sprite::create("watch_elements/cat_shadow.png");
    catShadow->setScale(scaleMin);
    // The tall screen lifts the cat by 105 units and its shadow by 106, so the gap between them
    // stays nearly the same: 143 against 144.
    catPosition = isTallScreen ? Vec2{190 * scaleX, 561 * scaleY} : Vec2{190 * scaleX, 456 * scaleY};
    shadowPosition = isTallScreen ? Vec2{190 * scaleX, 418 * scaleY} : Vec2{190 * scaleX, 312 * scaleY};
    catShadow->setPosition(shadowPosition);
    addChild(catShadow, kCatZ);
    catSprite = Sprite::create("default_frames/meow0001.png");
    catSprite->setScale(1.6f * scaleMin);
    catSprite->setPosition(catPosition);
    catSprite->setVisible(false);
    addChild(catSprite, kCatZ);
    schedule(&CZumiWatchGameScene::setCatColor);
    animateCat();

    // Lit and unlit pictures lie on the same spot, so a lamp changes by showing one and hiding the
    // other. As children of clockFace they vanish with it when coverClock hides the clock, and
    // buildClockFace has to run before this.
    const auto lamp = [this](const char* lit, const char* unlit, Vec2 at) {
        Lamp l{Sprite::create(std::string("watch_elements/am_pm_int") + lit),
               Sprite::create(std::string("watch_elements/am_pm_int") + unlit)};
        for (Sprite* s : {l.lit, l.unlit}) {
            s->setScale(scaleX, scaleY);
            s->setPosition(at);
            clockFace->addChild(s);
        }
        return l;
    };
    intLamp = lamp("/int.png", "/int_off.png", intLampPosition);
    amLamp = lamp("/am.png", "/am_off.png", amLampPosition);
    pmLamp = lamp("/pm.png", "/pm_off.png", pmLampPosition);

    buildMenus();
    buildModePanel();
    buildPickers();
    buildAlarmPanel();
    buildWheels();
    // The ringing screen shares the panels' z and is added after them, so it belongs at the end of
    // this list.
    buildRinging();
}

void CZumiWatchGameScene::buildMenus() {
    const float w = screenSize.width, h = screenSize.height;
    topPad = picture("watch_elements/top_pad.png", {w / 2, h}, scaleX, scaleY);
    // Anchored by its top edge, the pad hangs from the top of the screen whatever its scaled
    // height; the bottom pad stands on the lower edge in the same way.
    topPad->setAnchor({0.5f, 1});
    bottomPad = picture("watch_elements/bottom_pad.png", {w / 2, 0}, scaleX, scaleY);
    bottomPad->setAnchor({0.5f, 0});
    // One handler serves all the buttons; menuCallback tells them apart by tag, so each item needs
    // its own.
    const auto onMenu = [this](MenuItem* item) { menuCallback(item); };
    modeButton = ImageItem::create("buttons/mode.png", "buttons/mode_sel.png", onMenu);
    modeButton->setTag(kItemMode);
    modeButton->setScale(scaleMin);
    // The two buttons mirror each other about the middle: at a width of 640 and a scale of 1 they
    // stand at 110 and 530.
    modeButton->setPosition({w / 4 - 50 * scaleX, h - 100 * scaleY});
    alarmButton = ImageItem::create("buttons/alarm.png", "buttons/alarm_sel.png", onMenu);
    alarmButton->setTag(kItemAlarm);
    alarmButton->setScale(scaleMin);
    alarmButton->setPosition({3 * w / 4 + 50 * scaleX, h - 100 * scaleY});
    mainMenu = Menu::create({modeButton, alarmButton});
    mainMenu->setPosition({0, 0});
    closeButton =
        ImageItem::create("minigame_common/button/btn_back.png", "minigame_common/button/btn_back.png", onMenu);
    closeButton->setTag(kItemClose);
    closeButton->setScale(scaleMin);
    closeButton->setPosition({w - 80 * scaleX, 80 * scaleY});
    closeMenu = Menu::create({closeButton});
    closeMenu->setPosition({0, 0});
    for (Node* node : std::initializer_list<Node*>{topPad, bottomPad, mainMenu, closeMenu}) {
        // The menu starts both invisible and tagged as faded. showMainMenu reads these two
        // separately: the first makes the nodes visible, the second starts the fade-in.
        node->setVisible(false);
        addChild(node, kMenuZ, kTagFaded);
    }
}

// The meaning of on depends on the tag. The still switch is on for a still cat, but the others
// show their "off" picture when on, so callers pass true for an option stored as 0.
Switch* CZumiWatchGameScene::makeSwitch(int tag, bool on) {
    Sprite *mask, *onPicture, *offPicture, *thumb;
    if (tag == kTagStillSwitch) {
        mask = Sprite::create("mode/static_animated_cat_tabs/ani_static_mask.png");
        onPicture = Sprite::create("mode/static_animated_cat_tabs/static.png");
        offPicture = Sprite::create("mode/static_animated_cat_tabs/ani.png");
        thumb = Sprite::create("mode/static_animated_cat_tabs/ani_static_tab.png");
        thumb->setAnchor({0.515f, 0.55f});
        // Cancels the -90 that buildModePanel gives this whole switch, so the thumb's picture
        // stays upright.
        thumb->setRotation(90);
    } else if (tag == kTagTwentyFourSwitch) {
        mask = Sprite::create("mode/int_time_on_off_tabs/int_time_mask.png");
        onPicture = Sprite::create("mode/int_time_on_off_tabs/int_time_off.png");
        offPicture = Sprite::create("mode/int_time_on_off_tabs/int_time_on.png");
        thumb = Sprite::create("mode/int_time_on_off_tabs/int_time_tab.png");
        thumb->setAnchor({0.5f, 0.56f});
    } else {
        mask = Sprite::create("alarmset/mask.png");
        onPicture = Sprite::create("alarmset/off.png");
        offPicture = Sprite::create("alarmset/on.png");
        thumb = Sprite::create("alarmset/tab.png");
        thumb->setAnchor({0.5f, 0.55f});
    }
    auto* labelOn = Label::create("", "Arial-BoldMT", 16);
    auto* labelOff = Label::create("", "Arial-BoldMT", 16);
    Switch* control = Switch::create(mask, onPicture, offPicture, thumb, labelOn, labelOff);
    control->setScale(scaleMin);
    control->setTag(tag);
    // Set before the handler is attached, so the starting position can't reach callbackSwitch as
    // if the player had made it.
    control->setOn(on);
    control->on(ControlEvent::Changed,
                [this](Control* sender, ControlEvent) { callbackSwitch(static_cast<Switch*>(sender)); });
    // Listed here so that setSwichState can lock it while the alarm rings. A switch built any
    // other way would stay live.
    switches.push_back(control);
    return control;
}

// Both panels close with the same pair of buttons, OK on the left and Cancel on the right, at the height given.
Menu* CZumiWatchGameScene::okAndCancel(int okTag, int cancelTag, float y) {
    const float w = screenSize.width, sX = scaleX, sY = scaleY;
    const auto onMenu = [this](MenuItem* item) { menuCallback(item); };
    auto* ok = ImageItem::create("buttons/set_button.png", "buttons/set_button_sel.png", onMenu);
    ok->setTag(okTag);
    ok->setScale(sX, sY);
    ok->setPosition({162 * sX, y});
    auto* cancel = ImageItem::create("buttons/cancel_button.png", "buttons/cancel_button_sel.png", onMenu);
    cancel->setTag(cancelTag);
    cancel->setScale(sX, sY);
    cancel->setPosition({w - 162 * sX, y});
    Menu* buttons = Menu::create({ok, cancel});
    // With the menu at the origin, the items' positions are the panel's own coordinates.
    buttons->setPosition({0, 0});
    return buttons;
}

void CZumiWatchGameScene::buildModePanel() {
    const float w = screenSize.width, sX = scaleX, sY = scaleY, rows = tallOffsets.modeRows;
    modePanel = Layer::create();
    modePanel->setVisible(false);
    addChild(modePanel, kPanelZ);

    Sprite* base = picture(isTallScreen ? "mode/mode_bg_big.png" : "mode/mode_bg_small.png",
                           {w / 2, screenSize.height / 2}, sX, sY);
    // Each window shares its x with its heading, drawn 208 units higher (527 and 735). Moving one
    // means moving the other.
    Sprite* colorWindow = picture("mode/watch_color_mask.png", {109 * sX, 527 * sY + rows}, sX, sY);
    Sprite* trackWindow = picture("mode/track_mask.png", {310 * sX, 527 * sY + rows}, sX, sY);
    Sprite* placeWindow = picture("mode/bg_mask.png", {w - 119 * sX, 527 * sY + rows}, sX, sY);
    modePanel->addChild(maskedSpriteWithSprite(colorWindow, trackWindow, placeWindow, base, 0, 0, false));

    modePanel->addChild(okAndCancel(kItemModeOK, kItemModeCancel, 72 * sY + tallOffsets.modeButtons));

    modePanel->addChild(picture("mode/watch_color_text.png", {109 * sX, 735 * sY + rows}, sX, sY));
    modePanel->addChild(picture("mode/alarm_music_text.png", {310 * sX, 735 * sY + rows}, sX, sY));
    modePanel->addChild(picture("mode/background_text.png", {w - 119 * sX, 735 * sY + rows}, sX, sY));

    modePanel->addChild(picture("mode/static_animated_cat_pad.png", {215 * sX, 230 * sY + rows}, sX, sY));
    modePanel->addChild(picture("mode/static_cat_text.png", {160 * sX, 270 * sY + rows}, sX, sY));
    modePanel->addChild(picture("mode/animated_cat_text.png", {174 * sX, 195 * sY + rows}, sX, sY));
    Switch* still = makeSwitch(kTagStillSwitch, committed_.staticAni != 0);
    // Turned to stand upright between its two captions, which sit 40 above and 35 below its
    // centre.
    still->setRotation(-90);
    still->setPosition({340 * sX, 230 * sY + rows});
    // The tag is how showMode finds this switch again, since no member keeps it.
    modePanel->addChild(still, 1, kTagStillSwitch);

    modePanel->addChild(picture("mode/international_time_pad.png", {511 * sX, 230 * sY + rows}, sX, sY));
    modePanel->addChild(picture("mode/international_time_text.png", {510 * sX, 270 * sY + rows}, sX, sY));
    // Reversed: on stands for the 12-hour display, so an internTime of 0 starts it on.
    Switch* display = makeSwitch(kTagTwentyFourSwitch, committed_.internTime <= 0);
    display->setPosition({510 * sX, 190 * sY + rows});
    modePanel->addChild(display, 1, kTagTwentyFourSwitch);
}

void CZumiWatchGameScene::buildAlarmPanel() {
    const float w = screenSize.width, sX = scaleX, sY = scaleY;
    alarmPanel = Layer::create();
    alarmPanel->setVisible(false);
    addChild(alarmPanel, kPanelZ);

    Sprite* base = picture(isTallScreen ? "alarmset/alarm_bg_big.png" : "alarmset/alarm_bg_small.png",
                           {w / 2, screenSize.height / 2}, sX, sY);
    Sprite* window = picture("alarmset/alarm_bg_mask.png", {320 * sX, 475 * sY + tallOffsets.alarmWheels}, sX, sY);
    // The mode panel passes three different windows here; this panel has a single opening for its
    // wheels, so the same window fills all three places.
    alarmPanel->addChild(maskedSpriteWithSprite(window, window, window, base, 0, 0, true));

    alarmPanel->addChild(okAndCancel(kItemAlarmOK, kItemAlarmCancel, 142 * sY + tallOffsets.alarmButtons));

    // The repeat row lies below the wheels at 475 and the snooze row above them, each with its own
    // shift on a tall screen.
    const float repeatY = 280 * sY + tallOffsets.repeatRow, snoozeY = 680 * sY + tallOffsets.snoozeRow;
    alarmPanel->addChild(picture("alarmset/repeat_daily_pad.png", {w / 2, repeatY}, sX, sY));
    alarmPanel->addChild(picture("alarmset/repeat_daily_text.png", {250 * sX, repeatY}, sX, sY));
    Switch* repeat = makeSwitch(kTagRepeatSwitch, committed_.repeat <= 0);
    repeat->setPosition({w / 2 + 85 * sX, repeatY});
    alarmPanel->addChild(repeat, 1, kTagRepeatSwitch);

    alarmPanel->addChild(picture("alarmset/snooze_vibration_pad.png", {w / 2, snoozeY}, sX, sY));
    alarmPanel->addChild(picture("alarmset/snooze_text.png", {105 * sX, snoozeY}, sX, sY));
    // Kept in a member, unlike the repeat switch, so showAlarmSet reaches it directly. It is on
    // when snooze is off.
    snoozeSwitch = makeSwitch(kTagSnoozeSwitch, committed_.snooze <= 0);
    snoozeSwitch->setPosition({230 * sX, snoozeY});
    snoozeSwitch->setVisible(false);
    alarmPanel->addChild(snoozeSwitch, 1, kTagSnoozeSwitch);
    alarmPanel->addChild(picture("alarmset/vibration.png", {375 * sX, snoozeY}, sX, sY));
    vibrationSwitch = makeSwitch(kTagVibrationSwitch, committed_.vibration <= 0);
    vibrationSwitch->setPosition({515 * sX, snoozeY});
    vibrationSwitch->setVisible(false);
    alarmPanel->addChild(vibrationSwitch, 1, kTagVibrationSwitch);
}

void CZumiWatchGameScene::buildRinging() {
    const float w = screenSize.width, h = screenSize.height;
    snoozeBackground =
        picture("alarmset/snooze_bg.png", {w / 2, h / 2}, scaleX, scaleY * (isTallScreen ? 1136.f / 960 : 1.f));
    addChild(snoozeBackground, kPanelZ);
    const auto onSnooze = [this](MenuItem* item) { snoozeCallback(item); };
    auto* snooze = ImageItem::create("buttons/snooze.png", "buttons/snooze_sel.png", onSnooze);
    snooze->setTag(kItemSnooze);
    snooze->setScale(scaleMin);
    // Measured from the menu's own position, which isn't set to the origin here as it is for the
    // other menus.
    snooze->setPosition({-w / 4, 0});
    auto* stop = ImageItem::create("buttons/alarm_off.png", "buttons/alarm_off_sel.png", onSnooze);
    stop->setTag(kItemStop);
    stop->setScale(scaleMin);
    stop->setPosition({w / 4, 0});
    snoozeMenu = Menu::create({snooze, stop});
    snoozeMenu->setVisible(false);
    addChild(snoozeMenu, kPanelZ);
    // Has to start hidden: while it is visible ringing() holds, and the menu and switches would
    // ignore every touch.
    snoozeBackground->setVisible(false);
}

// --- The menu over the clock ---------------------------------------------------------------------------------------

void CZumiWatchGameScene::fadeMenus(std::initializer_list<Node*> nodes, int tag, float time) {
    for (Node* node : nodes) {
        // The tag changes as the fade starts, so it tells where a node is heading, not what it
        // looks like now. That is why menuCallback tests the opacity instead.
        node->setTag(tag);
        node->run(tag == kTagShown ? fadeIn(time) : fadeOut(time));
    }
}

void CZumiWatchGameScene::showMainMenu() {
    // Hiding only fades the nodes and leaves them visible, so this matters on the first showing.
    if (!mainMenu->visible())
        for (Node* node : std::initializer_list<Node*>{mainMenu, topPad, bottomPad, closeMenu}) node->setVisible(true);
    if (mainMenu->tag() == kTagFaded) fadeMenus({mainMenu, topPad, bottomPad, closeMenu}, kTagShown, kFade);
    // The hide timer runs on mainMenu itself, so stopping that node's actions, as a button press
    // does, also cancels the timer.
    mainMenu->run(sequence({delay(2.5f), call([this] { hideMainMenu(); })}));
    snoozeLabel->stopAllActions();
    snoozeLabel->run(fadeTo(kFade, 0));
}

void CZumiWatchGameScene::hideMainMenu() {
    // Ends fades still running and any waiting hide timer, which would otherwise work against the
    // fade-out below.
    for (Node* node : std::initializer_list<Node*>{mainMenu, topPad, bottomPad, closeMenu}) node->stopAllActions();
    fadeMenus({mainMenu, topPad, bottomPad, closeMenu}, kTagFaded, kFade);
}

// Holds the menu open: the hide timer is dropped, and a menu that had just begun to fade is
// brought back with a fade of no length.
void CZumiWatchGameScene::showMainMenuSoon() {
    mainMenu->stopAllActions();
    if (mainMenu->tag() == kTagFaded) fadeMenus({mainMenu, topPad, bottomPad, closeMenu}, kTagShown, 0);
}

void CZumiWatchGameScene::menuCallback(MenuItem* sender) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    // A half-faded menu takes no presses. The panels' OK and Cancel pass through here too, so they
    // work only because coverClock leaves mainMenu fully lit while a panel is open.
    if (mainMenu->opacity() != 255 || ringing()) return;
    mainMenu->stopAllActions();
    showMainMenuSoon();
    // The menu stays live beneath an open panel, so its two buttons must not open a second panel
    // over the first.
    const bool free = !panelOpen() && !ringing();
    switch (sender->tag()) {
    case kItemMode:
        if (!free) break;
        // Reloading first makes the panel start from the stored options, whatever an earlier
        // cancelled visit left in pending_.
        getGameData();
        showMode(true);
        showModeData();
        break;
    case kItemAlarm:
        if (!free) break;
        getGameData();
        drawAlarmDigit(1, committed_.internTime != 0);
        showAlarmSet(true);
        showAlarmTime();
        break;
    case kItemClose: closeButtonHandle(); break;
    case kItemModeOK: {
        committed_.color = pending_.color;
        committed_.internTime = pending_.internTime;
        setClockColor();
        // The scene behind the clock is replaced only when the place really changed.
        if (pending_.background != committed_.background) {
            committed_.background = pending_.background;
            placeActionHandler(committed_.background);
        }
        // Compares the new choice with the old, so it has to run before setGameData overwrites
        // committed_ and zeroes pending_. Going from still to animated restarts the breathing; a
        // cat that was already animated keeps its running action.
        if (pending_.staticAni > 0) {
            catSprite->stopAllActions();
        } else if (committed_.staticAni > 0 && breathingAction) {
            // A copy is run, so breathingAction remains as the pattern for the next restart.
            catSprite->run(breathingAction->clone());
        }
        if (pending_.staticAni > 0)
            redressCat();
        else
            catSprite->removeAllChildren(true);
        // Comes after all reads of pending_ and before showMode, which sets the switches from
        // committed_.
        setGameData(1);
        showMode(false);
        break;
    }
    case kItemModeCancel: showMode(false); break;
    case kItemAlarmOK:
        // The time is collected first because the next call copies pending_ into committed_ and
        // then zeroes it.
        getAlarmTime();
        setGameData(2);
        showAlarmSet(false);
        // If the new time is the one on display, the flag is kept, so an alarm that has just rung
        // isn't started again by pressing OK.
        if (committed_.alarmHour != shownHour || committed_.alarmMinute != shownMinute) alarmFired = false;
        // Reads committed_, so the device gets the new time only after setGameData has copied it.
        setSystemAlarm();
        break;
    case kItemAlarmCancel: showAlarmSet(false); break;
    default: break;
    }
    textures::purgeUnused();
}

// Changes go to pending_ alone, so Cancel has nothing to undo. Except for the still switch, on
// stores 0: turning the repeat switch off sets repeat to 1.
void CZumiWatchGameScene::callbackSwitch(Switch* sender) {
    if (ringing()) return;
    const bool on = sender->isOn();
    switch (sender->tag()) {
    case kTagStillSwitch: pending_.staticAni = on ? 1 : 0; break;
    case kTagTwentyFourSwitch: pending_.internTime = on ? 0 : 1; break;
    case kTagRepeatSwitch: pending_.repeat = on ? 0 : 1; break;
    case kTagSnoozeSwitch: pending_.snooze = on ? 0 : 1; break;
    case kTagVibrationSwitch: pending_.vibration = on ? 0 : 1; break;
    default: return;
    }
    log("Switch %d %s", sender->tag(), on ? "ON" : "OFF");
}

void CZumiWatchGameScene::coverClock(bool covered) {
    // Paused rather than stopped, so the cat goes on from the same pose when the panel closes.
    if (covered)
        catSprite->pauseTimersAndActions();
    else
        catSprite->resumeTimersAndActions();
    catSprite->setVisible(!covered);
    catShadow->setVisible(!covered);
    clockFace->setVisible(!covered);
    // mainMenu is left out here because menuCallback needs it at full opacity for the panel's own
    // buttons. Closing the panel fades it and the top pad, after which all four parts are faded
    // and showMainMenu can bring them back together.
    if (covered)
        fadeMenus({bottomPad, closeMenu}, kTagFaded, kFade);
    else
        fadeMenus({mainMenu, topPad}, kTagFaded, kFade);
}

void CZumiWatchGameScene::showMode(bool show) {
    // Old mask strips go first on opening as well as on closing, so they can't pile up; an opening
    // then cuts new ones.
    removeChildByTag(kTagModeMaskTop);
    removeChildByTag(kTagModeMaskBottom);
    if (show) cropModeTopBottomMask();
    coverClock(show);
    modePanel->setVisible(show);
    for (Sprite* pad : {colorPad, trackPicker.pad, placePicker.pad}) pad->setVisible(show);
    for (int tag : {kTagStillSwitch, kTagTwentyFourSwitch})
        if (auto* control = dynamic_cast<Switch*>(modePanel->childByTag(tag))) {
            // Set from committed_ on each call, so a switch moved before Cancel returns to the
            // stored choice. The two read in opposite senses: still is on above 0, the 24-hour one
            // is on below 1.
            control->setOn(tag == kTagStillSwitch ? committed_.staticAni > 0 : committed_.internTime < 1);
            control->setVisible(show);
        }
}

void CZumiWatchGameScene::showAlarmSet(bool show) {
    removeChildByTag(kTagAlarmMaskTop);
    removeChildByTag(kTagAlarmMaskBottom);
    if (show) cropAlarmTopBottomMask();
    coverClock(show);
    alarmPanel->setVisible(show);
    timePad->setVisible(show);
    snoozeSwitch->setOn(committed_.snooze < 1);
    vibrationSwitch->setOn(committed_.vibration < 1);
    // Looked up by tag and possibly null, which is why the loop below tests each pointer.
    auto* repeat = dynamic_cast<Switch*>(alarmPanel->childByTag(kTagRepeatSwitch));
    if (repeat) repeat->setOn(committed_.repeat < 1);
    for (Switch* control : {snoozeSwitch, vibrationSwitch, repeat})
        if (control) control->setVisible(show);
}

// Covers the switches of both panels, so a panel that is open when the alarm starts ringing is
// locked too.
void CZumiWatchGameScene::setSwichState(bool enabled) {
    for (Switch* control : switches) control->setEnabled(enabled);
}
