// The alarm clock's memory and its alarm: the stored options in their two copies, the check made on every
// tick, the ringing with its sound, vibration and snooze, and the hand-over to the device's alarm service.
#include "achievements/AchievementManager.h"
#include "achievements/AchievementModel.h"
#include "app/HostBridge.h"
#include "app/MySoundManager.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Store.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Switch.h"
#include "mainscreen/MainScreen.h"
#include "watch/ZumiWatchGameScene.h"

using namespace engine;

// Refills both copies from the store. menuCallback calls it before opening a panel, which drops
// edits left in pending_ by a cancelled one.
void CZumiWatchGameScene::getGameData() {
    committed_ = watch::loadOptions();
    pending_ = committed_;
    // At -1 there is no table entry to read, so clockColor keeps the value it had.
    if (committed_.color >= 0) clockColor = watch::clockColors[std::size_t(committed_.color)];
    watchSound = store::getInt(watch::keys::kSound, 1);
    watchMusic = store::getInt(watch::keys::kMusic, 1);
}

void CZumiWatchGameScene::setGameData(int group) {
    if (group == 1) {
        committed_.color = pending_.color;
        committed_.track = pending_.track;
        committed_.background = pending_.background;
        committed_.staticAni = pending_.staticAni;
        committed_.internTime = pending_.internTime;
        watch::storeModeGroup(committed_, watchSound, watchMusic);
        // From here pending_ no longer mirrors committed_. Its zeros are valid choices (colour 0
        // is a tint), so getGameData must refill it before these fields are committed again.
        pending_.color = pending_.track = pending_.background = pending_.staticAni = pending_.internTime = 0;
    } else if (group == 2) {
        committed_.snooze = pending_.snooze;
        committed_.vibration = pending_.vibration;
        committed_.repeat = pending_.repeat;
        committed_.apm = pending_.apm;
        committed_.alarmHour = pending_.alarmHour;
        committed_.alarmMinute = pending_.alarmMinute;
        watch::storeAlarmGroup(committed_);
        pending_.snooze = pending_.vibration = pending_.repeat = pending_.apm = 0;
        pending_.alarmHour = pending_.alarmMinute = 0;
    }
}

// The display call comes first because playAlarm tests the shown minute and second, not ones it
// reads itself.
void CZumiWatchGameScene::callbackTime(float) {
    displayCurrentTime(true);
    playAlarm();
    submitNewAchievement();
}

void CZumiWatchGameScene::playAlarm() {
    const std::tm now = clock::localTime(clock::now());
    // A daily alarm rings again the next day: the flag only keeps it from ringing twice in its own minute.
    if (alarmFired && !(now.tm_hour == committed_.alarmHourOfDay() && now.tm_min == committed_.alarmMinute))
        alarmFired = false;
    // Several ticks can fall in the three-second window; alarmFired lets only the first of them
    // start a ring.
    if (alarmFired || !watch::ringsAt(committed_, now.tm_hour, shownMinute, shownSecond)) return;
    playTrack();
    // A one-time alarm clears itself as it starts. The ring goes on, since its loops need only the
    // track, snooze and vibration, which removeAlarm keeps.
    if (committed_.repeat <= 0) removeAlarm();
    // After a one-time alarm the next tick resets this, because the cleared hour of -1 matches no
    // real hour.
    alarmFired = true;
}

void CZumiWatchGameScene::playTrack() {
    if (committed_.snooze > 0) {
        // At 0 the loop's first pass rings at once instead of counting down.
        snoozeCountdown = 0;
        Action* loop =
            repeatForever(sequence({call([this] { snoozeAlarm(); }), delay(watch::ringPeriod(committed_.track))}));
        loop->setTag(kTagSnoozeLoop);
        run(loop);
    } else {
        normalAlarm();
    }
    // Needed for the plain ring, since normalAlarm doesn't show the ringing screen itself.
    snoozeVisible(true);
}

void CZumiWatchGameScene::normalAlarm() {
    // With vibration a cycle lasts a second longer: track 0 repeats every 3 seconds without it and
    // every 4 with it.
    const float period = watch::ringPeriod(committed_.track);
    Action* ring =
        committed_.vibration > 0
            ? sequence({call([this] { vibrateAlarm(); }), delay(1), call([this] { soundAlarm(); }), delay(period)})
            : sequence({call([this] { soundAlarm(); }), delay(period)});
    Action* loop = repeatForever(ring);
    loop->setTag(kTagRingLoop);
    run(loop);
}

void CZumiWatchGameScene::soundAlarm() {
    alarmSoundId = audio::playEffect(watch::Tracks[std::size_t(committed_.track)].file);
    // When muted, the sound is stopped as soon as it starts, while the loop and the ringing screen
    // carry on.
    if (watchSound == 0) audio::stopEffect(alarmSoundId);
}

void CZumiWatchGameScene::vibrateAlarm() {
    vibrate();
}

void CZumiWatchGameScene::snoozeAlarm() {
    if (committed_.snooze <= 0) {
        stopActionByTag(kTagSnoozeLoop);
        return;
    }
    // Each silent pass uses up one round. Track 0 has a 3-second period and so 40 rounds: 40
    // passes stay quiet, about two minutes, and the next one rings.
    if (snoozeCountdown > 0) {
        --snoozeCountdown;
        return;
    }
    snoozeVisible(true);
    if (committed_.vibration > 0) {
        // Tagged, so that stop ends it during its wait too.
        Action* ring = sequence({call([this] { vibrateAlarm(); }), delay(1), call([this] { soundAlarm(); })});
        ring->setTag(kTagVibrateThenRing);
        run(ring);
    } else {
        soundAlarm();
    }
}

// The panels' switches are locked for as long as the ringing screen is up.
void CZumiWatchGameScene::snoozeVisible(bool visible) {
    if (snoozeBackground) snoozeBackground->setVisible(visible);
    if (snoozeMenu) snoozeMenu->setVisible(visible);
    setSwichState(!visible);
}

void CZumiWatchGameScene::snoozeCallback(MenuItem* sender) {
    if (!snoozeMenu || !snoozeMenu->visible()) return;
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    if (!snoozeBackground || !snoozeBackground->visible()) return;
    if (sender->tag() == kItemSnooze) {
        if (watchSound != 0) audio::playEffect(watch::kButtonSound);
        pending_.snooze = 1;
        // Pressing snooze on a plain alarm turns the option on for good: it is stored, and the
        // snooze loop replaces the plain ring loop.
        if (committed_.snooze != 1) {
            committed_.snooze = 1;
            store::setInt(watch::keys::kSnooze, 1);
            store::flush();
            stopActionByTag(kTagRingLoop);
            playTrack();
        }
        stopActionByTag(kTagVibrateThenRing);
        audio::stopAllEffects();
        // Must follow playTrack, which sets the countdown to 0 and shows the screen that the next
        // line hides.
        snoozeCountdown = watch::snoozeRounds(committed_.track);
        snoozeVisible(false);
        snoozeLabel->stopAllActions();
        snoozeLabel->run(sequence({fadeIn(0.5f), delay(4), fadeOut(0.5f)}));
    } else if (sender->tag() == kItemStop) {
        if (watchSound != 0) audio::playEffect(watch::kButtonSound);
        // Either loop may be running, so both are stopped, along with a vibration still waiting
        // for its sound. alarmFired stays set, so the alarm doesn't start again within its minute.
        stopActionByTag(kTagVibrateThenRing);
        audio::stopAllEffects();
        stopActionByTag(kTagSnoozeLoop);
        stopActionByTag(kTagRingLoop);
        snoozeVisible(false);
        snoozeLabel->stopAllActions();
        snoozeLabel->setOpacity(0);
    }
}

void CZumiWatchGameScene::removeAlarm() {
    committed_.alarmHour = committed_.alarmMinute = pending_.alarmHour = pending_.alarmMinute = -1;
    // apm goes back to 0 too; left at 2, alarmHourOfDay would turn the -1 into 11.
    committed_.apm = committed_.repeat = pending_.apm = pending_.repeat = 0;
    watch::storeRemovedAlarm();
    cancelAlarm();
}

void CZumiWatchGameScene::setSystemAlarm() {
    // Without an alarm the stored -1 is handed on as it is, not converted. With apm 2 and hour 7
    // the service gets 19.
    const int hour = committed_.hasAlarm() ? committed_.alarmHourOfDay() : committed_.alarmHour;
    setAlarm(hour, committed_.alarmMinute, watch::Tracks[std::size_t(committed_.track)].file, committed_.repeat);
}

void CZumiWatchGameScene::submitNewAchievement() {
    const int id = AchievementModel::sharedInstance()->submitWatchAchievement(1.0f);
    if (id <= 0) return;
    AchievementManager* manager = AchievementManager::sharedInstance();
    const AchievementItem item = manager->achievementWithId(id);
    if (item.id > 0) {
        manager->increaseStats(item);
        manager->showPopupInGame(item, notificationCenter.get());
    }
    // Runs for any id above 0, even when the manager's item has none and no popup was shown.
    MainScreen::updateCatCurrentTitle({id});
}
