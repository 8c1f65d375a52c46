#pragma once
// The one kitten: name and title, level and stats, the states it is in, the sprite that shows it, its timers
// and its save file. Every change that a screen shows is announced through the notification centre. The cat
// itself (ZumiCat) adds the reactions and the colours.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Date.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"
#include "engine/storage/Value.h"
#include "pet/AnimationHelper.h"
#include "pet/PetSave.h"
#include "pet/PetState.h"

namespace engine {
class Action;
class Node;
class Sprite;
}  // namespace engine
class DictionarySerializable;

// Set while the cat plays a reaction; the touch handlers of the pet and the main screen read it.
extern bool isCatAnimating;
// A copy of the money, written by storeCoins.
extern float coins;
// The one road by which the coins change: clamps the amount, writes it to the copy above and to the keeper's
// money with its digest, and announces it. Pet::setCoins takes it, and so does whatever pays or charges coins
// when there may be no kitten. False when the store could not be written.
bool storeCoins(float amount);
// 0 after the timers start, 1 after their first stats tick: dirt and sickness are rolled only on that one.
extern int nStartTimeCounter;

class Pet : public engine::Object, public engine::TouchReceiver, public AnimationHelper {
public:
    // The touch priority of the cat on the home screen: after popups (1) and the screen itself (2).
    static constexpr int kTouchPriority = 3;
    static constexpr int kSpriteZ = 600;

    ~Pet() override;
    bool initWithName(const char* name, const char* shadowImage, const char* firstFrame);

    // Placement.
    void addToParent(engine::Node* parent, int z, int tag);
    virtual void removeFromParent();
    virtual engine::Node* getParent() const;
    virtual int getTag() const;
    virtual int getZOrder() const;
    virtual engine::Vec2 getPetSpritePosition() const;
    virtual void setPetSpritePosition(engine::Vec2 p);
    virtual engine::Vec2 getPetSpriteAnchorPoint() const;
    virtual void setPetSpriteAnchorPoint(engine::Vec2 p);
    engine::Sprite* getPetSprite() const { return petSprite_.get(); }
    engine::Sprite* getHandSprite() const { return handSprite_.get(); }
    virtual float getScale() const;
    virtual void setScale(float scale);
    virtual engine::Sprite* getIcon() const { return icon_.get(); }
    virtual void setIcon(engine::Sprite* icon);

    // Name and title.
    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& name);
    virtual const std::string& getCurrentTitle() const { return currentTitle_; }
    virtual void setCurrentTitle(const std::string& title);

    // Stats.
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int level);
    virtual float getPlayful() const { return playful_; }
    virtual void setPlayful(float playful);
    virtual float getHunger() const { return hunger_; }
    virtual void setHunger(float hunger);
    virtual float getHealth() const { return health_; }
    virtual void setHealth(float health);
    virtual float getXP() const { return xp_; }
    virtual void setXP(float xp);
    float getCoins() const;
    void setCoins(float amount);
    void resetStats();
    virtual float getHealthPoints() const { return minor_.hp; }
    virtual void setHealthPoints(float v);
    virtual float getDexterity() const { return minor_.dexterity; }
    virtual void setDexterity(float v);
    virtual float getAgility() const { return minor_.agility; }
    virtual void setAgility(float v);
    virtual float getStrength() const { return minor_.strength; }
    virtual void setStrength(float v);
    virtual float getBondingPoints() const { return minor_.bp; }
    virtual void setBondingPoints(float v);
    virtual float getAggressiveness() const { return minor_.aggressiveness; }
    virtual void setAggressiveness(float v);
    virtual float getScaleAddendum() const { return scaleAddendum_; }
    virtual void setScaleAddendum(float addendum);
    float getTotalSleepHoursInDay() const { return totalSleepHoursInDay_; }
    void setTotalSleepHoursInDay(float hours);

    // The catch-up marks, seconds since 1970.
    virtual std::int64_t getLastUnixTimeComputing() const { return lastUnixTimeComputing_; }
    virtual void setLastUnixTimeComputing(std::int64_t t) { lastUnixTimeComputing_ = t; }
    virtual std::int64_t getLastPlayfulTimeComputing() const { return lastPlayfulTimeComputing_; }
    virtual void setLastPlayfulTimeComputing(std::int64_t t) { lastPlayfulTimeComputing_ = t; }
    // A new cat's needs start counting when it is named.
    void setLastStatsComputeTimeInInitState();
    const Date& getLastTouchDate() const { return lastTouchDate_; }
    void setLastTouchDate(const Date& date) { lastTouchDate_ = date; }

    // States.
    virtual bool isInStateWithTag(int tag) const;
    virtual void addStateWithTag(int tag);
    virtual void removeStateWithTag(int tag);
    virtual void removeAllStates();
    const PetStates& getCurrentStates() const { return currentStates_; }
    const PetStates& getAllStates() const { return catalogue_; }
    // The state that decides what is shown: the one of highest priority, or null.
    PetState* getShownState() const { return PetState::getStateWithMaxPriority(currentStates_); }
    virtual bool getIsInitState() const { return isInitState_; }

    // Flags shared with the screens.
    void setGroomed(bool groomed) { groomed_ = groomed; }
    bool isGroomedNow() const { return groomed_; }
    void setPetted(bool petted) { petted_ = petted; }
    bool isPetted() const { return petted_; }
    void setHasReachedPlayfulness100(bool reached) { reachedPlayfulness100_ = reached; }
    bool hasReachedPlayfulness100() const { return reachedPlayfulness100_; }
    void setHasLevelledUp(bool levelledUp) { levelledUp_ = levelledUp; }
    bool hasLevelledUp() const { return levelledUp_; }
    void setIsInMinigame(bool inMinigame) { inMinigame_ = inMinigame; }
    bool isInMinigame() const { return inMinigame_; }
    bool isEating() const { return eating_; }
    bool isCatRotatingHeadShown() const { return rotatingHeadShown_; }
    void setCatRotatingHeadShown(bool shown);
    void setLastMinigameTime();
    std::int64_t getLastMinigameTime() const { return lastMinigameTime_; }
    void setShouldCancelCurrentTouchEvent() { shouldCancelCurrentTouch_ = true; }
    virtual void setUserInteractionEnable(bool enabled);
    bool isUserInteractionEnabled() const { return interactionEnabled_; }
    bool canSleep() const { return canSleep_; }
    // A touch keeps the kitten awake: it may doze off again only once the can-sleep timer has run.
    void restartCanSleepTimer();
    bool canAnimateAfterSleep() const { return canAnimateAfterSleep_; }
    void setCatAnimating(bool animating);
    static bool isAnimating() { return isCatAnimating; }
    // The animating flag is held by one of the kitten's own idle fidgets, not by a reaction to the player.
    bool isPlayingIdleAnimation() const { return idleAnimating_ && isCatAnimating; }

    // Achievements granted while the cat slept, waiting for the home screen.
    void submitSleepAchievement(float seconds);
    bool hasPendingAchievements() const { return !pendingAchievements_.empty(); }
    std::vector<int> getPendingAchievements() const { return pendingAchievements_; }
    void clearPendingAchievements() { pendingAchievements_.clear(); }
    // An achievement already paid whose popup waits for the home screen; the title becomes the cat's.
    void addPendingAchievement(int id, const std::string& title);
    virtual void getAllAchievments() {}

    virtual bool cheatNameDetectedAndApplied();

    // Colours and reactions, the cat's own.
    virtual float getFurColorHue() const = 0;
    virtual float getFurColorDeltaBrightness() const = 0;
    virtual float getEyesColorHue() const = 0;
    virtual float getEyesColorDeltaBrightness() const = 0;
    virtual bool setColors(float furHue, float furDelta, float eyesHue, float eyesDelta) = 0;
    virtual void caressed() = 0;
    virtual void eating() = 0;
    virtual void sickToHappy() = 0;
    virtual void sleepingToHappy() = 0;
    virtual void sleepyToSleeping() = 0;
    virtual void sleepyToHappy() = 0;
    virtual void happyToHungry() = 0;

    // Timers and catch-up.
    virtual void startSchedulers();
    virtual void stopSchedulers();
    virtual void updatePetStates(float dt);
    virtual void computePetStates(unsigned hours);
    virtual void computePetPlayfulness(float seconds);
    virtual void updatePetHealthInSickState(float dt);
    virtual void updatePetSleepState(float dt);
    virtual void updateStateAnimaiton(float dt);
    virtual void setDefaultFrame();
    virtual void updatePetCanSleep(float dt = 0);
    virtual void updatePetAnimating(float dt = 0);
    virtual void updateTimeAfterSleeping(float dt = 0);

    // Saving. Every caller saves with synchronize(serialize()).
    virtual DictionarySerializable* serialize();
    virtual bool synchronize(DictionarySerializable* dictionary);
    // Loads "pet.plist", or saves a new pet there; the file's root, or none for a new or unreadable one.
    virtual std::optional<engine::Value> deserialize();
    // The save file's contents from the pet as it is now.
    petsave::Record record() const;
    static std::string savePath();

    // Touches on the cat.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    virtual bool containsPoint(engine::Vec2 point) const;

protected:
    Pet();
    // Stops whatever the sprite plays. A reaction stopped before its end leaves the kitten able to go on:
    // see reactionCutShort.
    void stopSpriteActions();
    // Runs a reaction on the sprite, guarded so that cutting it short (another reaction, a screen leaving, the
    // sprite taken off) still gives the touches back.
    void runReaction(engine::Action* action);
    // What a cut-short reaction would have done at its end to let the kitten go on.
    virtual void reactionCutShort();
    void setEating(bool eating) { eating_ = eating; }
    void showOverlays(PetState* state);
    void hideOverlays(PetState* state);

private:
    bool idleAnimating_ = false;
    void enterHappyAndReact(int leftTag);
    void logStates() const;

    bool groomed_ = false, petted_ = false;
    std::int64_t lastMinigameTime_ = 0;
    std::vector<int> pendingAchievements_;
    bool shouldCancelCurrentTouch_ = false, rotatingHeadShown_ = false;
    engine::Ref<engine::Sprite> shadowSprite_, handSprite_, petSprite_, icon_;
    engine::Vec2 touchStart_;
    Date lastTouchDate_;
    bool interactionEnabled_ = false, canSleep_ = true;
    float totalSleepHoursInDay_ = 0;
    bool canAnimateAfterSleep_ = true;
    PetStates catalogue_, currentStates_;
    bool reachedPlayfulness100_ = false, levelledUp_ = false, inMinigame_ = false, eating_ = false;
    std::string name_;
    int level_ = 1;
    float playful_ = 100, hunger_ = 25, health_ = 100, xp_ = 0;
    std::int64_t lastUnixTimeComputing_ = 0, lastPlayfulTimeComputing_ = 0;
    std::string currentTitle_ = "Kitten";
    petsave::Minor minor_;
    float scale_ = 1, scaleAddendum_ = 0;
    bool isInitState_ = false;
    bool touchRegistered_ = false;
};
