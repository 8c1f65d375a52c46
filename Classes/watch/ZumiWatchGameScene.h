/*
 * Keeps one visit to the clock as a layer whose children are built on entry and removed on exit.
 * Most node members are plain pointers into the layer's own tree, null until they are built, while
 * the few Ref members keep their objects alive by themselves. The positions of wheels and lists
 * live in the number types from Wheels.h, and the sync methods carry them over to the sprites. Two
 * clocks drive it: callbackTime once a second, and the OnTimer methods from visit as frames are
 * drawn.
 */
#pragma once
// The alarm clock: a big picture clock in front of the kitten on a chosen place that follows the time of day,
// a mode panel (tint, alarm sound, place, still or breathing cat, 12- or 24-hour display), an alarm panel (time
// on two wheels, repeat, snooze, vibration), and the alarm itself, which rings here and is handed to the
// device's alarm service.
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "mainscreen/DayTime.h"
#include "watch/AlarmRules.h"
#include "watch/Wheels.h"

#include "engine/widgets/Menu.h"
#include "mainscreen/DayTimeOfLocation.h"
#include "ui/NotificationCenter.h"

namespace engine {
// The header uses these two through pointers alone, so their own headers are needed just where
// they are created or called.
class Label;
class Switch;
}  // namespace engine

class CZumiWatchGameScene : public engine::Layer {
public:
    // Tags of the clock face's children, of the scene's actions and of the controls.
    enum Tag {
        kTagMonth = 1,
        kTagWeekday = 2,
        // Each number owns ten tags from its base, here 10 to 19, and drawNumber removes that
        // whole range from the face before drawing. A new child of the face must stay out of 10 to
        // 49, or the next tick takes it away.
        kTagDayDigits = 10,
        kTagHourDigits = 20,
        kTagMinuteDigits = 30,
        kTagSecondDigits = 40,
        kTagBreathing = 100,
        kTagFaded = 101,
        kTagShown = 102,
        kTagStillSwitch = 103,
        kTagTwentyFourSwitch = 104,
        kTagRepeatSwitch = 105,
        kTagSnoozeSwitch = 106,
        kTagVibrationSwitch = 107,
        kTagSnoozeLoop = 108,
        kTagRingLoop = 109,
        kTagVibrateThenRing = 110,
        kTagModeMaskTop = 1000,
        kTagModeMaskBottom = 1001,
        kTagAlarmMaskTop = 1010,
        kTagAlarmMaskBottom = 1011,
        kTagPlaceChange = 30017,
    };
    // The menu items, by the tag their handlers read.
    enum Item {
        kItemMode = 0,
        kItemSnooze = 1,
        kItemStop = 2,
        kItemAlarm = 3,
        kItemClose = 4,
        kItemModeOK = 5,
        kItemModeCancel = 6,
        kItemAlarmOK = 7,
        kItemAlarmCancel = 8,
    };

    static engine::Scene* scene();
    static CZumiWatchGameScene* create() { return engine::create<CZumiWatchGameScene>(); }
    bool init() override;
    ~CZumiWatchGameScene() override;

    void onEnter() override;
    void onExitBegins() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld, bool parentDirty) override;
    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;
    // Same path as the close button, including its refusal to leave while a panel is visible.
    void backKeyPressed() override { closeButtonHandle(); }
    engine::NodeInfo info() const override { return {"CZumiWatchGameScene"}; }

    // The clock face.
    void gameInit();
    static bool loadResources();
    int displayCurrentTime(bool redrawAll);
    // Kinds 1 to 4 are the day, hour, minute and second on the face. Kinds 5 and 7 go to the hour
    // wheel's first and second copy, 6 to the minute wheel's first and any other to its second. A
    // missing face or copy makes the call do nothing.
    void drawNumber(int value, int kind);
    // Kind 1 is a month, counted from 0; any other kind is a weekday, counted from 0 for Sunday.
    // An index out of range is clamped to the nearest end.
    void drawText(int index, int kind);
    // Takes the colour from committed_, so a new choice has to be stored there before the call. A
    // negative one changes nothing.
    void setClockColor();
    void setIntColor();
    // With `single`, just the first picture is cut in. A null window is skipped. The base's blend
    // mode is changed and stays so.
    engine::Sprite* maskedSpriteWithSprite(engine::Sprite* a, engine::Sprite* b, engine::Sprite* c,
                                           engine::Sprite* base, float x, float y, bool single);
    void addCatSpriteSheets();
    void removeCatSpriteSheets();
    void closeButtonHandle();

    // Options and ringing.
    void getGameData();
    void setGameData(int group);
    // onEnter calls this once with 0 before the timer starts, so dt cannot be taken for a full
    // second.
    void callbackTime(float dt);
    void playAlarm();
    void playTrack();
    void normalAlarm();
    void soundAlarm();
    void vibrateAlarm();
    void snoozeAlarm();
    void snoozeVisible(bool visible);
    void snoozeCallback(engine::MenuItem* sender);
    void removeAlarm();
    void setSystemAlarm();
    void submitNewAchievement();

    // Menus and panels.
    void setUI();
    void menuCallback(engine::MenuItem* sender);
    void callbackSwitch(engine::Switch* sender);
    void showMainMenu();
    void showMainMenuSoon();
    void hideMainMenu();
    // A panel over the clock hides and stills the cat and the face, and swaps the menus that fade.
    void coverClock(bool covered);
    void showMode(bool show);
    void showAlarmSet(bool show);
    void showModeData();
    void selColorPadPos();
    void setSwichState(bool enabled);

    // Wheels and pickers.
    void TableMove(float d, int wheel);
    void stepHourScroll();
    void stepMinuteScroll();
    // visit passes 0 to the three OnTimer methods: speeds are in points a frame, so a step counts
    // drawn frames and not time.
    void OnTimerColor(float dt);
    void OnTimerHour(float dt);
    void OnTimerMinute(float dt);
    void colorCallback(engine::Vec2 point);
    void trackCallback(engine::Vec2 point);
    void bgCallback(engine::Vec2 point);
    void drawAlarmDigit(int wheel, bool twentyFour);
    void drawAlarmText();
    void showAlarmTime();
    void getAlarmTime();
    void setAlarmTime(int row);

    // The place and the cat.
    static std::vector<engine::Ref<DayTimeOfLocation>> getWatchBackgrounds(int place);
    void setBackGroundFrame();
    void placeActionHandler(int place);
    void applicationWillEnterForegroundObserverHandle();
    void changeDayTime(float dt);
    static int getTimes();
    std::string getMaskName() const;
    void cropModeTopBottomMask();
    void cropAlarmTopBottomMask();
    void setCatColor(float dt);
    void animateCat();
    void redressCat();
    // The home screen's order of clothes on the cat.
    static int getZOrderByClothesTag(int id);

    // What the tests and the drive host look at.
    const watch::Options& committed() const { return committed_; }
    const watch::Options& pending() const { return pending_; }
    bool isAlarmFired() const { return alarmFired; }
    int getSnoozeCountdown() const { return snoozeCountdown; }
    int getPlaceShown() const { return placeShown; }
    DayTime getDayTimeShown() const { return dayTimeShown; }
    engine::Sprite* getClockFace() const { return clockFace; }
    engine::Node* getModePanel() const { return modePanel; }
    engine::Node* getAlarmPanel() const { return alarmPanel; }
    engine::Node* getMainMenu() const { return mainMenu; }
    engine::Node* getSnoozeBackground() const { return snoozeBackground; }
    engine::Node* getSnoozeMenu() const { return snoozeMenu; }
    engine::Label* getSnoozeLabel() const { return snoozeLabel; }
    engine::Sprite* getCatSprite() const { return catSprite; }
    engine::Sprite* getBackgroundNode() const { return backgroundNode; }
    engine::Sprite* getBackgroundCopy() const { return backgroundCopy; }
    engine::Node* getTimePad() const { return timePad; }
    engine::Node* getColorPad() const { return colorPad; }
    engine::Node* getTrackPad() const { return trackPicker.pad; }
    engine::Node* getPlacePad() const { return placePicker.pad; }
    engine::Node* getSelectionPad() const { return selectionPad; }
    const watch::AlarmWheel& hourWheel() const { return hours; }
    const watch::AlarmWheel& minuteWheel() const { return minutes; }
    int getShownHour() const { return shownHour; }
    int getShownMinute() const { return shownMinute; }
    int getShownSecond() const { return shownSecond; }

private:
    // Two pictures of one lamp, of which show leaves one visible. The lit one takes the clock's
    // colour and the unlit one a shade worked out from it. Either may be null.
    struct Lamp {
        engine::Sprite* lit = nullptr;
        engine::Sprite* unlit = nullptr;
        void show(bool on) const;
    };
    // A wrapping list and its two copies. WrapStrip has no speed, so a picker does not coast and
    // visit asks for no frames on its behalf.
    struct Picker {
        engine::Sprite* pad = nullptr;
        engine::Sprite* strips[2] = {nullptr, nullptr};
        engine::Sprite* markers[2] = {nullptr, nullptr};
        watch::WrapStrip strip;
        int items = 0;
    };

    bool panelOpen() const;
    bool ringing() const;
    float designHeight() const { return isTallScreen ? 1136.f : 960.f; }
    engine::Vec2 toPad(const engine::Sprite* pad, engine::Vec2 world) const;
    void syncWheel(const watch::AlarmWheel& wheel, engine::Sprite* const copies[2]);
    void syncPicker(Picker& picker);
    void playWheelSound(bool ticked);
    void buildClockFace();
    void buildMenus();
    engine::Menu* okAndCancel(int okTag, int cancelTag, float y);
    void buildModePanel();
    void buildPickers();
    void buildAlarmPanel();
    void buildWheels();
    void buildRinging();
    engine::Switch* makeSwitch(int tag, bool on);
    void pickerTap(Picker& picker, engine::Vec2 point, int modulo, int& pending);
    void fadeMenus(std::initializer_list<engine::Node*> nodes, int tag, float time);
    void installBackground(DayTimeOfLocation* location);
    void cropMask(int topTag, int bottomTag, engine::Node* pad, float topMargin, float bottomMargin);
    void setBg(engine::Sprite* sprite);
    void setBgCopyUnderlying(engine::Sprite* sprite);
    void changeBackgroundFrame();
    void stopCloudsAnimation();

    // Screen fit.
    engine::Size screenSize;
    // Window points per design point on each axis, and the smaller of the two, which keeps the
    // face's digits in proportion. At 768 by 1024 the ratio is 1.33, so the height is measured
    // against 960: scaleX is 1.2, scaleY about 1.067, and scaleMin the same as scaleY.
    float aspectRatio = 0, scaleX = 1, scaleY = 1, scaleMin = 1;
    bool isTallScreen = false;
    struct {
        float modeRows = 0, modeButtons = 0, alarmButtons = 0, alarmWheels = 0, repeatRow = 0, snoozeRow = 0;
    } tallOffsets;

    // The options: what the clock uses and stores, and what an open panel edits.
    watch::Options committed_, pending_;
    int watchSound = 1, watchMusic = 1;

    // The clock face and its anchors, in window points from the face's corner.
    engine::Sprite* clockFace = nullptr;
    // The 24-hour display lights intLamp alone; the 12-hour one puts it out and lights the lamp
    // for the half of the day.
    Lamp intLamp, amLamp, pmLamp;
    // A copy of the chosen table entry, given to each digit and word as it is made; changing it
    // does not recolour those already drawn.
    engine::Color clockColor = engine::Color::white();
    // For the month and weekday just the height counts; their x comes from the neighbour on the
    // right.
    engine::Vec2 monthPosition, weekdayPosition, dayDigitsPosition, hourDigitsPosition, minuteDigitsPosition,
        secondDigitsPosition, intLampPosition, amLampPosition, pmLampPosition;
    // What displayCurrentTime last drew, with the hour as displayed and not as the system counts
    // it.
    int shownHour = 0, shownMinute = 0, shownSecond = 0;
    bool isAM = false, isPM = false;

    // The cat.
    engine::Sprite* catSprite = nullptr;
    engine::Sprite* catShadow = nullptr;
    // Held here so that the action outlives the time it runs on the cat; onExitBegins lets it go.
    engine::Ref<engine::Action> breathingAction;
    engine::Vec2 catPosition, shadowPosition;

    // Menus and panels.
    engine::Sprite* topPad = nullptr;
    engine::Sprite* bottomPad = nullptr;
    engine::Menu* mainMenu = nullptr;
    engine::MenuItem* modeButton = nullptr;
    engine::MenuItem* alarmButton = nullptr;
    engine::Menu* closeMenu = nullptr;
    engine::MenuItem* closeButton = nullptr;
    engine::Layer* modePanel = nullptr;
    engine::Layer* alarmPanel = nullptr;
    engine::Sprite* snoozeBackground = nullptr;
    engine::Menu* snoozeMenu = nullptr;
    engine::Switch* snoozeSwitch = nullptr;
    engine::Switch* vibrationSwitch = nullptr;
    std::vector<engine::Switch*> switches;

    // Pickers and wheels.
    engine::Sprite* colorPad = nullptr;
    engine::Sprite* colorStrip = nullptr;
    engine::Sprite* colorMarker = nullptr;
    watch::ClampStrip colors;
    Picker trackPicker, placePicker;
    engine::Sprite* timePad = nullptr;
    engine::Sprite* timeOverlay = nullptr;
    engine::Sprite* selectionPad = nullptr;
    // Index 0 and 1 match the wheel's own copies, as in top(copy).
    engine::Sprite* hourCopies[2] = {nullptr, nullptr};
    engine::Sprite* minuteCopies[2] = {nullptr, nullptr};
    engine::Sprite* apmColumn = nullptr;
    // Where drawNumber puts the units digit of the next wheel label, in the copy's points. Both
    // copies of a wheel share one cursor.
    engine::Vec2 hourCursor, minuteCursor;
    // Until setup gives each its count and sizes, both wheels hold 12 values at a step of 1.
    watch::AlarmWheel hours, minutes;
    bool colorDrag = false;
    engine::audio::EffectId previewSound = engine::audio::kNoEffect;
    // The touch under way.
    engine::Vec2 touchStart, touchPrevious;
    int touchPicker = 0, touchColumn = 0;

    // Ringing.
    bool alarmFired = false;
    int snoozeCountdown = 0;
    engine::audio::EffectId alarmSoundId = engine::audio::kNoEffect;
    engine::Label* snoozeLabel = nullptr;
    // Made in onEnter before the first tick. Its observer is removed as the exit begins and again
    // in the destructor, so removal has to bear being repeated.
    engine::Ref<NotificationCenter> notificationCenter;

    // The place.
    int placeShown = 0;
    int backgroundIndex = 0;
    engine::Sprite* backgroundNode = nullptr;
    engine::Sprite* backgroundCopy = nullptr;
    // Released in onExit just before unused textures are purged; held any longer, it could keep
    // its pictures in memory.
    engine::Ref<DayTimeOfLocation> location;
    DayTime dayTimeShown = kDayTimeDay;
};
