/*
 * Works the watch screen by taps, drags and scripted commands under a clock set by the test, and
 * checks what it shows, stores, plays and asks of the host. A test typically opens the watch at a
 * chosen time with chosen store keys, uses the alarm wheels or the mode panel, lets time pass and
 * reads the results. The records of sounds and host calls build up, so forget() comes before the
 * step whose effects are to be counted. AlarmClock holds the measuring and wheel helpers, and
 * ClockLooks and ClockFace derive from it to share them.
 */
#include "ClockDrive.h"

#include "achievements/AchievementManager.h"
#include "achievements/AchievementModel.h"
#include "app/GameApplication.h"
#include "app/GameManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/Switch.h"
#include "mainscreen/MainScreen.h"

namespace {

using engine::Vec2;

// The measures are read from the open clock at each call and not kept, so they suit whichever
// screen size a test has opened. They go through clock(), which must not be null.
class AlarmClock : public ClockDrive {
public:
    // The wheels' window and its measures on this screen.
    engine::Rect window() const { return worldBox(clock()->getSelectionPad()->parent()); }
    // The wheel's step is in the overlay's own units and a finger moves in screen units, so it is
    // stretched by the drawn height over the own height: a step of 40 in an overlay of 200 drawn
    // 400 high is a stroke of 80.
    float stepOnScreen() const {
        const engine::Node* overlay = clock()->getSelectionPad()->parent();
        return clock()->hourWheel().step() * window().size.height / overlay->contentSize().height;
    }
    // Taken from the width, while stepOnScreen() goes by the height, so across and up each use
    // their own stretch.
    float scale() const { return window().size.width / overlay()->contentSize().width; }
    const engine::Node* overlay() const { return clock()->getSelectionPad()->parent(); }
    // The row is a fraction of the window's height from its bottom edge: 0.2 in a window 300 high
    // is 60 above the bottom. The 81 is in overlay units and is scaled to the screen.
    Vec2 hourColumn(float row) const {
        return {window().minX() + 81 * scale(), window().minY() + row * window().size.height};
    }
    Vec2 minuteColumn(float row) const {
        return {window().minX() + 237 * scale(), window().minY() + row * window().size.height};
    }
    // Turns a wheel by whole values, a value a stroke and slowly enough that it stops where the finger does,
    // each stroke inside the wheel's window.
    void turnHours(int values) {
        // Starting low in the window leaves room for a whole step upward. One stroke moves the
        // wheel on by one value, so six strokes from 0 bring 6 to where 0 stood.
        for (int i = 0; i < values; ++i) drag(hourColumn(0.2f), stepOnScreen());
    }
    void turnMinutes(int values) {
        for (int i = 0; i < values; ++i) drag(minuteColumn(0.2f), stepOnScreen());
    }
    // Serves both the alarm panel and the mode panel, and lets 0.3 s pass before the results are
    // read.
    void confirm() {
        run("tap \"buttons/set_button.png\"");
        wait(0.3);
    }
    // Judged by the snooze menu being visible, not by sound; the tests check what was played
    // separately.
    bool ringing() const { return clock()->getSnoozeMenu()->visible(); }
    // Item i of a list in the mode panel, as the list opens: the first at the top of its pad.
    void tapListItem(const engine::Node* pad, int i) {
        const engine::Rect box = worldBox(pad);
        const float s = box.size.height / pad->contentSize().height;
        // Measured down from the pad's top in the pad's own units and then scaled: item 0 is
        // tapped 58 below the top, item 1 at 118, item 5 at 358. It holds while the list has not
        // been scrolled.
        tap(box.midX(), box.maxY() - (30 + 60 * float(i) + 28) * s);
    }
    // The default of -99 marks a key that was never written and stays apart from -1, which a
    // cleared alarm stores.
    static int stored(const char* key) { return engine::store::getInt(key, -99); }
};

TEST_F(AlarmClock, AnAlarmSetOnTheWheelsInTheTwelveHourDisplayRingsAtTheTimeShown) {
    for (engine::Size size : {engine::Size{640, 1136}, engine::Size{1080, 1920}, engine::Size{768, 1024}}) {
        SCOPED_TRACE(std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
        open(at(19, 28, 30), {}, size);
        menu("buttons/alarm.png");
        // No alarm yet: 00:00 in the middle, the AM row. 7:30 PM is the bottom row's 7 and 30.
        EXPECT_EQ(clock()->hourWheel().row(1), 0);
        // Six strokes put 6 in the middle row and so 7 in the bottom one; 29 strokes do the same
        // for 29 and 30.
        turnHours(6);
        turnMinutes(29);
        // A tap low in the window moves the selection to the bottom row, which makes the time PM.
        // Without it the middle row's 6:29 would count.
        tap(hourColumn(0.15f).x, hourColumn(0.15f).y);
        EXPECT_EQ(clock()->hourWheel().row(2), 7);
        EXPECT_EQ(clock()->minuteWheel().row(2), 30);
        forget();
        confirm();
        const auto calls = hostCalls("setZumiWatchAlarm");
        ASSERT_EQ(calls.size(), 1u);
        // The host is given the hour of the day, 7 + 12 = 19, while the store keeps the 7 shown on
        // the wheel and a 2 for PM.
        EXPECT_EQ(calls[0], (json{19, 30, "BirdAlarm.mp3", false}));
        EXPECT_EQ(stored("APM"), 2);
        EXPECT_EQ(stored("AlarmHour"), 7);
        EXPECT_EQ(stored("AlarmMinute"), 30);
        while (clock()->getShownMinute() < 30 && !ringing()) wait(1);
        // The loop above may end on the minute's change alone, so the ring gets half a second more
        // to begin.
        wait(0.5);
        EXPECT_TRUE(ringing());
        EXPECT_GE(played("BirdAlarm.mp3"), 1);
    }
}

TEST_F(AlarmClock, InTheTwentyFourHourDisplayTheTopRowIsTheTimeOfDay) {
    open(at(19, 29, 10), {{"InternTime", 1}});
    menu("buttons/alarm.png");
    EXPECT_EQ(clock()->hourWheel().values(), 24);
    EXPECT_EQ(clock()->hourWheel().row(0), 0);
    // Here the top row counts, and it starts at 0, so the strokes equal the values wanted: 19 and
    // 30, with no row to tap.
    turnHours(19);
    turnMinutes(30);
    forget();
    confirm();
    ASSERT_EQ(hostCalls("setZumiWatchAlarm").size(), 1u);
    EXPECT_EQ(hostCalls("setZumiWatchAlarm")[0], (json{19, 30, "BirdAlarm.mp3", false}));
    // No half of the day is stored in this display; the 0 goes with an hour kept as 19.
    EXPECT_EQ(stored("APM"), 0);
    EXPECT_EQ(stored("AlarmHour"), 19);
    // Opening again shows the stored alarm on the top row.
    menu("buttons/alarm.png");
    EXPECT_EQ(clock()->hourWheel().row(0), 19);
    EXPECT_EQ(clock()->minuteWheel().row(0), 30);
    // Cancelling must leave the stored alarm in force, as the ring below shows.
    run("tap \"buttons/cancel_button.png\"");
    // From 19:29:10 to the alarm is 50 s, so 55 s passes it.
    wait(55);
    EXPECT_TRUE(ringing());
}

TEST_F(AlarmClock, ADailyAlarmRingsEveryDayAndOnceInItsMinute) {
    open(at(7, 29, 50), {{"APM", 1}, {"AlarmHour", 7}, {"AlarmMinute", 30}, {"Repeat", 1}});
    // Ten seconds reach 7:30 and two more go into its minute.
    wait(12);
    ASSERT_TRUE(ringing());
    run("tap \"buttons/alarm_off.png\"");
    forget();
    // Still within 7:30, so the time matches the alarm all along and only the stop keeps it quiet.
    wait(5);
    EXPECT_FALSE(ringing()) << "stopped in its minute, it does not ring again";
    EXPECT_EQ(played("BirdAlarm.mp3"), 0);
    EXPECT_EQ(stored("AlarmHour"), 7) << "a daily alarm stays";
    // The next morning, with the clock still open.
    run("skip " + std::to_string(at(7, 29, 50, 2) - at(7, 30, 8)));
    wait(12);
    EXPECT_TRUE(ringing());
    EXPECT_GE(played("BirdAlarm.mp3"), 1);
}

TEST_F(AlarmClock, AnAlarmThatDoesNotRepeatClearsItselfAsItRings) {
    // No Repeat key is given, so the alarm counts as a single one.
    open(at(19, 29, 55), {{"APM", 2}, {"AlarmHour", 7}, {"AlarmMinute", 30}, {"Track", 4}});
    wait(7);
    EXPECT_TRUE(ringing());
    EXPECT_GE(played("XylophoneAlarm.mp3"), 1);
    // The alarm is withdrawn from the host and wiped from the store while the clock is still
    // ringing, so the ringing cannot depend on the stored values.
    EXPECT_EQ(hostCalls("cancelZumiWatchAlarm").size(), 1u);
    EXPECT_EQ(stored("AlarmHour"), -1);
    EXPECT_EQ(stored("AlarmMinute"), -1);
    EXPECT_EQ(stored("APM"), 0);
    EXPECT_EQ(stored("Repeat"), 0);
    // The ringing goes on until it is stopped: every 8 s for this track.
    forget();
    // Long enough for two more plays 8 s apart and too short for a third.
    wait(16.5);
    EXPECT_EQ(played("XylophoneAlarm.mp3"), 2);
}

TEST_F(AlarmClock, ConfirmingWhileAWheelStillTurnsStoresTheTimeTheWheelsShow) {
    for (engine::Size size : {engine::Size{640, 960}, engine::Size{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
        open(at(10, 0, 0), {}, size);
        menu("buttons/alarm.png");
        drag(minuteColumn(0.1f), 190 * scale(), 38 * scale(), true);
        // Guards the premise: had the wheel already come to rest, the test would say nothing about
        // confirming in mid-turn.
        ASSERT_NE(clock()->minuteWheel().velocity, 0) << "the wheel coasts";
        forget();
        confirm();
        // How far the wheel coasts is not fixed here, so the stored minute is read once and
        // compared with the range, the wheel and the host call, which must agree.
        const int minute = stored("AlarmMinute");
        EXPECT_GE(minute, 0);
        EXPECT_LE(minute, 59);
        EXPECT_EQ(minute, clock()->minuteWheel().row(1)) << "the middle row, where the selection stood";
        EXPECT_EQ(stored("APM"), 1);
        // The hour wheel was not touched, so it stays at 0, and the middle row makes it AM.
        EXPECT_EQ(stored("AlarmHour"), 0);
        ASSERT_EQ(hostCalls("setZumiWatchAlarm").size(), 1u);
        EXPECT_EQ(hostCalls("setZumiWatchAlarm")[0][1], minute);
    }
}

TEST_F(AlarmClock, SnoozeRingsAgainAfterTwoMinutesAndAChangeOfPlaceDoesNotEndIt) {
    // Vibration is off, so no vibration delays the sound.
    open(at(19, 29, 55), {{"AlarmHour", 19}, {"AlarmMinute", 30}, {"Repeat", 1}, {"Vibration", 0}});
    wait(7);
    ASSERT_TRUE(ringing());
    run("tap \"buttons/snooze.png\"");
    wait(0.6);
    EXPECT_FALSE(ringing());
    EXPECT_EQ(stored("Snooze"), 1);
    EXPECT_EQ(stored("AlarmHour"), 19) << "only snooze is stored";
    EXPECT_EQ(stored("Repeat"), 1);
    EXPECT_GT(clock()->getSnoozeLabel()->opacity(), 0);
    wait(5);
    // The snooze label shows for a while and must have faded within these five seconds.
    EXPECT_EQ(clock()->getSnoozeLabel()->opacity(), 0);

    menu("buttons/mode.png");
    // Changing the place while the snooze runs is the risk under test; the countdown has to
    // survive it.
    tapListItem(clock()->getPlacePad(), 1);
    confirm();
    EXPECT_EQ(clock()->getPlaceShown(), 1);
    EXPECT_EQ(stored("Background"), 1);
    forget();
    // With the 0.6, 5 and 0.3 s before it this comes to about 106 s, short of the two minutes; the
    // 20 s below carry it past 120.
    wait(100);
    EXPECT_FALSE(ringing());
    EXPECT_EQ(played("BirdAlarm.mp3"), 0);
    wait(20);
    EXPECT_TRUE(ringing()) << "about two minutes after the snooze";
    EXPECT_GE(played("BirdAlarm.mp3"), 1);
    run("tap \"buttons/alarm_off.png\"");
    // Stopping must end the snooze as well, so nothing may play from here on.
    forget();
    wait(10);
    EXPECT_EQ(played("BirdAlarm.mp3"), 0);
}

TEST_F(AlarmClock, StopDuringTheVibrationBeforeARingKeepsItSilent) {
    open(at(19, 29, 50), {{"AlarmHour", 19}, {"AlarmMinute", 30}, {"Snooze", 1}, {"Vibration", 1}});
    // Polls in steps of 0.1 s for up to 15 s, with the alarm due after 10. The fine steps catch
    // the vibration early in the second before the sound; a coarse wait could run past it.
    for (int i = 0; i < 150 && hostCalls("vibrate").empty(); ++i) wait(0.1);
    ASSERT_EQ(hostCalls("vibrate").size(), 1u);
    EXPECT_EQ(played("BirdAlarm.mp3"), 0) << "the sound waits a second for the vibration";
    run("tap \"buttons/alarm_off.png\"");
    // Well beyond the one second delay, so a sound still waiting would have been played by now.
    wait(3);
    EXPECT_EQ(played("BirdAlarm.mp3"), 0);
    EXPECT_FALSE(ringing());
}

TEST_F(AlarmClock, TheModePanelCommitsOnlyOnOK) {
    open(at(9, 15, 0));
    menu("buttons/mode.png");
    run("tap \"mode/watch_colors/watch_color2.png\"");
    run("tap \"buttons/cancel_button.png\"");
    wait(0.3);
    // The key was absent at the start and must still be absent, not written back with its old
    // value.
    EXPECT_EQ(stored("Color"), -99) << "cancel stores nothing";

    menu("buttons/mode.png");
    run("tap \"mode/watch_colors/watch_color2.png\"");
    auto* display = dynamic_cast<engine::Switch*>(clock()->getModePanel()->childByTag(104));
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isOn()) << "on is the 12-hour display";
    tap(display);
    EXPECT_FALSE(display->isOn());
    confirm();
    // Colours are stored counting from 0, so the second picture gives 1.
    EXPECT_EQ(stored("Color"), 1);
    // The key runs opposite to the switch: switched off means 1, the 24-hour display.
    EXPECT_EQ(stored("InternTime"), 1);
    EXPECT_EQ(stored("WatchSOUND"), 1) << "written with the mode group";
    const engine::Node* hours = clock()->getClockFace()->childByTag(20);
    ASSERT_NE(hours, nullptr);
    EXPECT_EQ(hours->color(), watch::clockColors[1]);
    // More than a second, so the face has ticked since the change. The digit is fetched again
    // afterwards and must have kept the new colour.
    wait(1.1);
    EXPECT_EQ(clock()->getShownHour(), 9);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(clock()->getClockFace()->childByTag(20))->color(), watch::clockColors[1]);
}

TEST_F(AlarmClock, TheLightChangesWithATwentySecondCrossFade) {
    open(at(17, 59, 20), {{"Background", 1}});
    EXPECT_EQ(clock()->getDayTimeShown(), kDayTimeDay);
    wait(70);
    EXPECT_EQ(clock()->getDayTimeShown(), kDayTimeDusk);
    // The state turns to dusk as soon as the fade begins, so the background is caught partly
    // transparent here.
    const int fading = clock()->getBackgroundNode()->opacity();
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 255);
    // Longer than the 20 s fade, so both layers must end fully opaque.
    wait(21);
    EXPECT_EQ(clock()->getBackgroundNode()->opacity(), 255);
    EXPECT_EQ(clock()->getBackgroundCopy()->opacity(), 255);
    // Dusk is shown with the picture named for dawn.
    EXPECT_EQ(clock()->getBackgroundCopy()->frame()->name(), "garden_dawn_bottom_layer.png");
}

TEST_F(AlarmClock, TheBackKeyWaitsForAnOpenPanelAndLeavesEvenWhileItRings) {
    open(at(19, 29, 40), {{"AlarmHour", 19}, {"AlarmMinute", 30}});
    menu("buttons/alarm.png");
    run("back");
    // Time enough for the clock to have left, had the key been obeyed.
    wait(1.5);
    ASSERT_NE(clock(), nullptr) << "a panel is open";
    run("tap \"buttons/cancel_button.png\"");
    // With the 1.5 s before it this passes the 20 s left until 19:30.
    wait(20);
    ASSERT_TRUE(ringing());
    run("back");
    wait(1.5);
    // clock() gives null once the watch is closed, so ringing() can no longer be asked and the
    // silence is checked through the sounds.
    EXPECT_EQ(clock(), nullptr);
    EXPECT_NE(MainScreen::getInstance(), nullptr);
    forget();
    wait(5);
    EXPECT_EQ(played("BirdAlarm.mp3"), 0) << "the ringing ends with the clock";
}

TEST_F(AlarmClock, TheFirstTickMayAlreadyPayAWatchTimeReward) {
    start(at(12, 0, 0), {}, {640, 1136}, true);
    engine::store::erase("24001");
    // With the stored id erased, nothing is paid at this point, so the reward found below comes
    // from the steps after it.
    ASSERT_EQ(AchievementModel::sharedInstance()->submitWatchAchievement(9), -1);
    // The kitten is there once the home screen is; a slower build may not have got that far yet.
    run("wait 1");
    ASSERT_NE(GameApplication::sharedInstance()->getPet(), nullptr);
    // Read before the watch opens, as the reward may be paid on its very first tick.
    const float coins = GameApplication::sharedInstance()->getPet()->getCoins();
    tap(575, 66);
    run("wait 0.6");
    run("tap \"games0001.png\"");
    run("wait 0.8");
    run("tap \"watch.png\"");
    run("wait 1.5");
    ASSERT_NE(clock(), nullptr);
    const AchievementItem reward = AchievementManager::sharedInstance()->achievementWithId(24001);
    EXPECT_TRUE(engine::store::getBool("24001"));
    // The exact sum also rules out a second payment.
    EXPECT_EQ(GameApplication::sharedInstance()->getPet()->getCoins(), coins + float(reward.reward));
}

}  // namespace

namespace {

class ClockLooks : public AlarmClock {};

TEST_F(ClockLooks, TheStillCatWearsItsClothesAndTheBreathingCatNone) {
    open(at(9, 0, 0));
    // Set while the cat is breathing, so clothes are at hand and their absence below is due to the
    // breathing.
    GameManager::getInstance()->equippedClothes = {1001, 1301};
    engine::Sprite* cat = clock()->getCatSprite();
    EXPECT_TRUE(cat->visible());
    EXPECT_GT(cat->runningActions(), 0u) << "it breathes";
    EXPECT_TRUE(cat->children().empty());

    menu("buttons/mode.png");
    tap(clock()->getModePanel()->childByTag(103));
    confirm();
    EXPECT_EQ(stored("StaticAni"), 1);
    EXPECT_EQ(cat->runningActions(), 0u) << "still";
    // One child for each piece of clothing worn.
    ASSERT_EQ(cat->children().size(), 2u);
    // The clothes keep the home screen's stacking order, raised by 3, so overlapping pieces lie
    // the same way on both screens.
    EXPECT_EQ(cat->children()[0]->z(), 3 + MainScreen::getZOrderByClothesTag(1001));
    EXPECT_EQ(cat->children()[1]->z(), 3 + MainScreen::getZOrderByClothesTag(1301));

    // The same switch again: going back must take the clothes off as well as start the breathing.
    menu("buttons/mode.png");
    tap(clock()->getModePanel()->childByTag(103));
    confirm();
    EXPECT_EQ(stored("StaticAni"), 0);
    EXPECT_TRUE(cat->children().empty());
    EXPECT_GT(cat->runningActions(), 0u) << "breathing again";
}

TEST_F(ClockLooks, TheMasksEndWhereTheListsAndTheWheelsShowThroughTheirWindows) {
    for (engine::Size size : {engine::Size{640, 1136}, engine::Size{640, 960}, engine::Size{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
        open(at(12, 0, 0), {{"Background", 3}}, size);
        // Tall screens are measured against a height of 1136 and others against 960: 1920/1080 is
        // 1.78, so sy is 1920/1136 = 1.69 and the overlap of 16 becomes 27; for 960/640 it is 1.
        const float sy = size.height / (size.height / size.width > 1.6f ? 1136.f : 960.f);
        menu("buttons/mode.png");
        const engine::Rect colors = worldBox(clock()->getColorPad());
        engine::Node* top = clock()->childByTag(1000);
        engine::Node* bottom = clock()->childByTag(1001);
        ASSERT_NE(top, nullptr);
        ASSERT_NE(bottom, nullptr);
        EXPECT_NEAR(worldBox(top).maxY(), size.height, 1);
        // Both masks reach 16 units over the pad's ends, so items sliding past them are covered
        // before the pad's edge.
        EXPECT_NEAR(worldBox(top).minY(), colors.maxY() - 16 * sy, 1);
        EXPECT_NEAR(worldBox(bottom).minY(), 0, 1);
        EXPECT_NEAR(worldBox(bottom).maxY(), colors.minY() + 16 * sy, 1);
        EXPECT_NEAR(worldBox(top).size.width, size.width, 1);
        run("tap \"buttons/cancel_button.png\"");
        wait(0.3);
        // The masks belong to the open panel and must go with it.
        EXPECT_EQ(clock()->childByTag(1000), nullptr);

        menu("buttons/alarm.png");
        const engine::Rect wheels = worldBox(clock()->getTimePad());
        // The masks of the wheels have other tags and other overlaps: 3 units at the top and none
        // at the bottom.
        EXPECT_NEAR(worldBox(clock()->childByTag(1010)).minY(), wheels.maxY() - 3 * sy, 1);
        EXPECT_NEAR(worldBox(clock()->childByTag(1011)).maxY(), wheels.minY(), 1);
    }
}

TEST_F(ClockLooks, TheWheelsAndTheDayPartColumnStandSideBySideWithinTheirFrame) {
    open(at(12, 0, 0));
    menu("buttons/alarm.png");
    const engine::Node* overlay = clock()->getSelectionPad()->parent();
    const engine::Size frame = overlay->contentSize();
    int strips = 0;
    for (const engine::Node* child : overlay->children()) {
        // A child's bounding box is in the overlay's own space, so it is compared with the
        // overlay's content size and not with the screen. Half a unit allows for rounding.
        const engine::Rect box = child->boundingBox();
        EXPECT_GE(box.minX(), -0.5f);
        EXPECT_LE(box.maxX(), frame.width + 0.5f) << "a column runs past the frame's right edge";
        // The wheels' copies hang from their top edge and must be as high as the frame for the second copy
        // to carry on the first one's numbers.
        if (child->anchor().y == 1 && child != clock()->getSelectionPad()) {
            ++strips;
            EXPECT_FLOAT_EQ(child->contentSize().height, frame.height);
        }
    }
    // Two copies for each of the two wheels. Without the count, the height check above would pass
    // even if no strip had been found.
    EXPECT_EQ(strips, 4);
}

TEST_F(ClockLooks, ATappedTrackPlaysAndTheNextOneTakesItsPlace) {
    open(at(9, 0, 0));
    menu("buttons/mode.png");
    forget();
    tapListItem(clock()->getTrackPad(), 1);
    // A second tap on the list while the first track has just begun; both must have been started
    // once, and the later choice is the one stored.
    tapListItem(clock()->getTrackPad(), 5);
    EXPECT_EQ(played("CatAlarm2.mp3"), 1);
    EXPECT_EQ(played("RoosterAlarm.mp3"), 1);
    confirm();
    EXPECT_EQ(stored("Track"), 5);
}

}  // namespace

namespace {

class ClockFace : public AlarmClock {
public:
    // The lamps on the face: lit and unlit sprites in the order 24-hour, AM, PM, as the face holds them.
    std::vector<bool> litLamps() const {
        // The unlit sprites, with _off in their picture, are passed over, so there is one entry
        // for each lamp: true where its lit sprite is visible.
        std::vector<bool> lit;
        for (engine::Node* child : clock()->getClockFace()->children()) {
            const std::string picture = child->info().picture;
            if (picture.find("am_pm_int/") == std::string::npos) continue;
            if (picture.find("_off") == std::string::npos) lit.push_back(child->visible());
        }
        return lit;
    }
};

TEST_F(ClockFace, NoonReadsNoughtWithThePmLampAndTheTwentyFourHourClockKeepsItsHours) {
    open(at(12, 5, 9));
    // In the 12-hour display 12 o'clock is read as 0, both at noon and at midnight; the PM or AM
    // lamp tells them apart.
    EXPECT_EQ(clock()->getShownHour(), 0);
    EXPECT_EQ(clock()->getShownMinute(), 5);
    EXPECT_EQ(litLamps(), (std::vector<bool>{false, false, true}));

    // The same moment with the 24-hour display: the hour stays 12 and the first lamp takes over
    // from PM.
    open(at(12, 5, 9), {{"InternTime", 1}});
    EXPECT_EQ(clock()->getShownHour(), 12);
    EXPECT_EQ(litLamps(), (std::vector<bool>{true, false, false})) << "AM and PM unlit, not hidden";

    open(at(0, 30, 0));
    EXPECT_EQ(clock()->getShownHour(), 0);
    EXPECT_EQ(litLamps(), (std::vector<bool>{false, true, false}));
}

}  // namespace
