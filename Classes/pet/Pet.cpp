/*
 * Keeps one kitten: its stats, the states it is in, its sprite with overlays, its save file and
 * the touches on it. Timers started by startSchedulers() measure the time since stored marks and
 * feed it into the stat setters, which may add or remove states; a change of state in turn changes
 * the picture, the overlays and the notifications sent. currentStates_ refers to the same objects
 * as catalogue_. Finite idle animations switch interaction off until they end or are cut.
 * serialize() must come before synchronize(), because it stages the digest for the file.
 */
#include "pet/Pet.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "app/DictionarySerializable.h"
#include "app/GameManager.h"
#include "app/Globals.h"
#include "app/SaveDigest.h"
#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/core/Boxed.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Files.h"
#include "pet/PetHooks.h"
#include "pet/PetNotifications.h"
#include "pet/PetRules.h"

// Written here through setCatAnimating(), which also sends the matching notification, so that the
// flag and its listeners stay in step.
bool isCatAnimating = false;
// The balance as storeCoins() last clamped it. record() saves this one, while getCoins() reads the
// whole number kept by GameManager.
float coins = 0;
// Zero until the first updatePetStates() pass that gets beyond the Init check, then one. Dirt and
// sickness are drawn by lot on that pass only, and startSchedulers() sets it back to zero.
int nStartTimeCounter = 0;

namespace {

using engine::Scheduler;
using engine::notifications::post;

// The tester's name: a full, hungry kitten with every minor stat at 1000 and every achievement.
constexpr const char* kCheatName = "quixfarblet";
constexpr float kCheatMinorStat = 1000;

engine::Size window() {
    return engine::Director::shared().winSize();
}

// Replaces the first "%s" only, as plain text and not through printf, so a percent sign in the
// name is kept as it is. A format without "%s" comes back unchanged.
std::string fill(const char* format, const std::string& name) {
    std::string text = format;
    auto at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

// An empty text becomes null, so that observers of the notification get no object instead of an
// empty announcement.
engine::Object* boxedText(const std::string& text) {
    return text.empty() ? nullptr : engine::Boxed<std::string>::create(text);
}

// Runs an action and, when something stops it before its end, says so: the closing steps of a reaction give
// the kitten its touches back, and they must not be lost with the rest of the reaction.
class UntilEnd : public engine::Action {
public:
    UntilEnd(engine::Action* inner, std::function<void()> onCut) : inner_(inner), onCut_(std::move(onCut)) {}
    // The copy gets its own inner action but shares the callback. It is autoreleased, so it lasts
    // only if something retains it.
    engine::Action* clone() const override {
        auto* copy = new UntilEnd(inner_->clone(), onCut_);
        copy->autorelease();
        return copy;
    }
    void start(engine::Node* target) override {
        Action::start(target);
        inner_->start(target);
    }
    void step(float dt) override { inner_->step(dt); }
    bool isDone() const override { return inner_->isDone(); }
    void stop() override {
        // Asked before the inner action is stopped, as stopping could change the answer. An action
        // stopped after its end leaves the callback uncalled.
        bool cut = !inner_->isDone();
        inner_->stop();
        Action::stop();
        if (cut && onCut_) onCut_();
    }

private:
    engine::Ref<engine::Action> inner_;
    std::function<void()> onCut_;
};

// The text form in which the file will hold a real: the digest must vouch for what is written, or a stat a
// few millionths under a whole number would fail its own digest on the next start.
float asWritten(float value) {
    // The number is read from just after the first '>' of the archived text; strtof stops by
    // itself at the closing tag. With no '>' or no number there, the value comes back unchanged.
    std::string text = DictionarySerializable::archiveObject(engine::Value(value));
    auto open = text.find('>');
    if (open == std::string::npos) return value;
    char* end = nullptr;
    float parsed = std::strtof(text.c_str() + open + 1, &end);
    return end == text.c_str() + open + 1 ? value : parsed;
}

}  // namespace

Pet::Pet() = default;

Pet::~Pet() {
    // Touch dispatch and the timers were given a plain pointer to this pet, so both must let go of
    // it before the members are destroyed.
    if (touchRegistered_) engine::touches::remove(this);
    Scheduler::shared().unscheduleTimers(this);
    // Reactions stopped now must not call back into a pet that is going away.
    if (petSprite_) {
        Scheduler::shared().removeActions(petSprite_.get());
        petSprite_->removeFromParent();
    }
    for (const auto& state : catalogue_) hideOverlays(state.get());
    if (handSprite_) handSprite_->removeFromParent();
}

// After success petSprite_ and handSprite_ are both non-null, whether or not their pictures were
// found. The other methods rely on this and use them without a check. On a null argument nothing
// is changed.
bool Pet::initWithName(const char* name, const char* shadowImage, const char* firstFrame) {
    if (!name || !shadowImage || !firstFrame) return false;
    name_ = name;
    shadowSprite_ = engine::Sprite::create(shadowImage);
    petSprite_ = engine::Sprite::create(std::string("#") + firstFrame);
    // Without its sheets (a test, or a damaged install) the cat is an empty sprite rather than no cat at all.
    if (!petSprite_) petSprite_ = engine::create<engine::Sprite>();
    handSprite_ = engine::Sprite::create("default_frames/hand.png");
    if (!handSprite_) handSprite_ = engine::create<engine::Sprite>();
    handSprite_->setScale(SCALE);
    // A new kitten has its level's size from the start, as a loaded one gets it from its save.
    scale_ = petrules::spriteScale(level_, scaleAddendum_, SCALE);
    // Set directly and not through setLevel(), so no level notification goes out while the kitten
    // is still being built.
    petSprite_->setScale(scale_);
    catalogue_ = PetState::getAllStates();
    currentStates_.clear();
    lastTouchDate_ = Date();
    return true;
}

std::string Pet::savePath() {
    return engine::files::writableDir() + petsave::kFileName;
}

// --- Placement -------------------------------------------------------------------------------------------------

void Pet::addToParent(engine::Node* parent, int z, int tag) {
    // Also moves a kitten that is already placed: it then leaves the old parent but keeps its
    // touch registration. Only a kitten without a parent is registered, and touchRegistered_ keeps
    // that from happening twice.
    if (!parent) return;
    if (petSprite_->parent()) {
        petSprite_->removeFromParent(false);
    } else if (!touchRegistered_) {
        engine::touches::addTargeted(this, kTouchPriority, true);
        touchRegistered_ = true;
    }
    parent->addChild(petSprite_.get(), z, tag);
    // The overlays of the states the kitten is already in (dirt, flies, the thermometer) come with it.
    for (const auto& state : currentStates_) showOverlays(state.get());
}

void Pet::removeFromParent() {
    // Undoes addToParent(). The states themselves stay in currentStates_; only their overlays
    // leave the scene, and the next addToParent() shows them again.
    if (!petSprite_->parent()) return;
    for (const auto& state : currentStates_) hideOverlays(state.get());
    if (handSprite_->parent()) handSprite_->removeFromParent();
    petted_ = false;
    petSprite_->removeFromParent();
    if (touchRegistered_) {
        engine::touches::remove(this);
        touchRegistered_ = false;
    }
}

engine::Node* Pet::getParent() const {
    return petSprite_->parent();
}
int Pet::getTag() const {
    return petSprite_->tag();
}
int Pet::getZOrder() const {
    return petSprite_->z();
}
engine::Vec2 Pet::getPetSpritePosition() const {
    return petSprite_->position();
}
void Pet::setPetSpritePosition(engine::Vec2 p) {
    petSprite_->setPosition(p);
}
engine::Vec2 Pet::getPetSpriteAnchorPoint() const {
    return petSprite_->anchor();
}
void Pet::setPetSpriteAnchorPoint(engine::Vec2 p) {
    petSprite_->setAnchor(p);
}
float Pet::getScale() const {
    return petSprite_->scale();
}

void Pet::setScale(float scale) {
    // scale_ remembers the size that belongs to the level, apart from whatever an action does to
    // the sprite's own scale in the meantime.
    scale_ = scale;
    petSprite_->setScale(scale);
    engine::log("Scale = %f", double(scale));
}

// The new icon takes over the place of the old one: parent, z, tag, anchor and position. If the
// old icon is not in a scene, or the new one is null, only the reference changes.
void Pet::setIcon(engine::Sprite* icon) {
    if (icon_ && icon && icon_->parent()) {
        // Parent, z and tag are read before the old icon is removed, since removal clears its
        // parent.
        engine::Node* parent = icon_->parent();
        int z = icon_->z(), tag = icon_->tag();
        icon->setAnchor(icon_->anchor());
        icon->setPosition(icon_->position());
        icon_->removeFromParent();
        parent->addChild(icon, z, tag);
    }
    icon_ = icon;
}

// Each overlay is stopped and detached before it is attached, so calling this twice for one state
// does not add a sprite twice. While the kitten has no parent the overlays stay detached, and
// addToParent() calls this again later.
void Pet::showOverlays(PetState* state) {
    if (!state) return;
    engine::Node* parent = petSprite_->parent();
    for (const Overlay& o : state->getOverlayAnimations()) {
        o.sprite->stopAllActions();
        o.sprite->removeFromParent();
        o.sprite->setZ(petSprite_->z() + 1);
        if (!parent) continue;
        parent->addChild(o.sprite.get(), petSprite_->z() + 1);
        // A clone runs, so the action held by the state stays unused and can be started again the
        // next time.
        if (o.action) o.sprite->run(o.action->clone());
    }
}

void Pet::hideOverlays(PetState* state) {
    if (!state) return;
    for (const Overlay& o : state->getOverlayAnimations()) {
        o.sprite->stopAllActions();
        o.sprite->removeFromParent();
    }
}

// --- Name and title --------------------------------------------------------------------------------------------

void Pet::setName(const std::string& name) {
    // The name is also written into the announcements of the states, which addStateWithTag() posts
    // later. For the name Momo, the Hungry state will announce "Momo looks hungry." A tag missing
    // from the catalogue is passed over.
    name_ = name;
    struct Announcement {
        int tag;
        const char* text;
    };
    static constexpr Announcement kAnnouncements[] = {
        {kPetStateHappy, "%s is happy again!"},       {kPetStateDirty, "%s has gotten dirty!"},
        {kPetStateHungry, "%s looks hungry."},        {kPetStateSick, "Seems to %s is sick. Take care of him."},
        {kPetStateSleeping, "%s has gone to sleep!"},
    };
    for (const Announcement& a : kAnnouncements)
        if (PetState* state = PetState::getStateWithTag(a.tag, catalogue_))
            state->setStateOccuriedDescription(fill(a.text, name_));
}

void Pet::setCurrentTitle(const std::string& title) {
    currentTitle_ = title;
    post(petnotes::kTitleChanged);
}

// --- Stats -----------------------------------------------------------------------------------------------------

void Pet::setPlayful(float playful) {
    float old = playful_;
    playful_ = petrules::clampPlayful(playful);
    post(petnotes::kPlayfulChanged);
    // Set only on the step up to the maximum: a kitten already there does not set the flag again.
    // The exact comparison works because clamping gives the limit itself.
    if (old < petrules::kMaxStat && playful_ == petrules::kMaxStat) reachedPlayfulness100_ = true;
    engine::log("Playful = %d", int(playful_));
}

void Pet::setHunger(float hunger) {
    // Keeps the Hungry state in step with the number. Happy is removed first when hunger sets in;
    // when hunger ends, removeStateWithTag() brings Happy back by itself. The notification comes
    // last, so listeners see the number and the state agree.
    hunger_ = petrules::clampHunger(hunger);
    bool hungry = isInStateWithTag(kPetStateHungry);
    if (hunger_ >= petrules::kHungryFrom && !hungry) {
        if (isInStateWithTag(kPetStateHappy)) removeStateWithTag(kPetStateHappy);
        addStateWithTag(kPetStateHungry);
    } else if (hunger_ < petrules::kHungryFrom && hungry) {
        removeStateWithTag(kPetStateHungry);
    }
    post(petnotes::kHungryChanged);
    engine::log("Hunger = %d", int(hunger_));
}

void Pet::setHealth(float health) {
    // The clamp is told whether the kitten is sick, so the Sick state has to be added or removed
    // before the health that goes with it is set.
    health_ = petrules::clampHealth(health, isInStateWithTag(kPetStateSick));
    post(petnotes::kHealthChanged);
    engine::log("Health = %d", int(health_));
}

void Pet::setXP(float xp) {
    float old = xp_;
    // Gains at most one level per call. The level is raised before xp_ is stored, so listeners to
    // the level change still find the old experience, and the experience notification that follows
    // carries that old value.
    petrules::XpChange change = petrules::applyXp(level_, xp);
    if (change.levelledUp) {
        setLevel(level_ + 1);
        // Remembered only for a level gained during a minigame.
        if (inMinigame_) levelledUp_ = true;
    }
    xp_ = change.xp;
    post(petnotes::kXpChanged, engine::BoxedFloat::create(old));
}

void Pet::setLevel(int level) {
    int old = getLevel();
    level_ = petrules::clampLevel(level);
    // The size follows from the level and the addendum, so each level change recomputes it. The
    // notification carries the former level and is sent even when the clamped level is the same as
    // before.
    setScale(petrules::spriteScale(level_, scaleAddendum_, SCALE));
    post(petnotes::kLevelChanged, engine::BoxedInt::create(old));
}

void Pet::setScaleAddendum(float addendum) {
    scaleAddendum_ = petrules::clampScaleAddendum(addendum);
    // Setting the level to itself is what applies the new addendum to the sprite; it also sends
    // the level notification.
    setLevel(getLevel());
}

float Pet::getCoins() const {
    return float(GameManager::getInstance()->money);
}

bool storeCoins(float amount) {
    // The global keeps the clamped amount, while the store gets it cut to a whole number: 12.7, if
    // the clamp lets it through, is 12 in GameManager. Listeners are told whether or not the file
    // was written; the result tells the caller about the file.
    coins = petrules::clampCoins(amount);
    GameManager* store = GameManager::getInstance();
    store->money = int(coins);
    const bool saved = store->saveMoneyToFile();
    post(petnotes::kCoinsChanged);
    return saved;
}

void Pet::setCoins(float amount) {
    storeCoins(amount);
}

void Pet::resetStats() {
    // Writes the fields directly, so no notification is sent, no state is entered or left and the
    // sprite keeps its size. The minor stats are not part of this reset.
    level_ = 1;
    xp_ = 0;
    health_ = petrules::kMaxStat;
    playful_ = petrules::kMaxStat;
    hunger_ = 0;
}

// The minor stats are stored as given: unlike the main ones they are not clamped here, send no
// notification and change no state.
void Pet::setHealthPoints(float v) {
    minor_.hp = v;
    engine::log("HP = %d", int(v));
}
void Pet::setDexterity(float v) {
    minor_.dexterity = v;
    engine::log("Dexterity = %d", int(v));
}
void Pet::setAgility(float v) {
    minor_.agility = v;
    engine::log("Agility = %d", int(v));
}
void Pet::setStrength(float v) {
    minor_.strength = v;
    engine::log("Strength = %d", int(v));
}
void Pet::setBondingPoints(float v) {
    minor_.bp = v;
    engine::log("BP = %d", int(v));
}
void Pet::setAggressiveness(float v) {
    minor_.aggressiveness = v;
    engine::log("Aggressiveness = %d", int(v));
}

void Pet::setTotalSleepHoursInDay(float hours) {
    totalSleepHoursInDay_ = hours;
    engine::log("_totalSleepHoursInDay = %f", double(hours));
}

void Pet::setLastStatsComputeTimeInInitState() {
    // Moves both marks to the present, so the time before this call is not charged to hunger or
    // playfulness by the next updatePetStates().
    std::int64_t now = engine::clock::now();
    lastUnixTimeComputing_ = now;
    lastPlayfulTimeComputing_ = now;
}

// --- Flags -----------------------------------------------------------------------------------------------------

void Pet::setCatRotatingHeadShown(bool shown) {
    rotatingHeadShown_ = shown;
    // Parks the sprite at negative coordinates while the rotating head is shown: in a 640 by 960
    // window it goes to (-320, -480). Turning the flag off does not bring it back; the next
    // setDefaultFrame() does that.
    if (shown) petSprite_->setPosition({-0.5f * window().width, -0.5f * window().height});
}

void Pet::setLastMinigameTime() {
    lastMinigameTime_ = engine::clock::now();
}

void Pet::setUserInteractionEnable(bool enabled) {
    interactionEnabled_ = enabled;
    engine::log("%s", enabled ? "Interaction Enabled" : "Interaction Disabled");
}

void Pet::setCatAnimating(bool animating) {
    // Cleared on both start and end, so a caller that begins an idle animation must set it after
    // this call.
    idleAnimating_ = false;
    isCatAnimating = animating;
    post(animating ? petnotes::kCatAnimationStart : petnotes::kCatAnimationEnd);
}

// --- States ----------------------------------------------------------------------------------------------------

bool Pet::isInStateWithTag(int tag) const {
    return PetState::getStateWithTag(tag, currentStates_) != nullptr;
}

// Enters a state, with its overlays, timers and notifications. An unknown tag is reported and
// ignored, and a state the kitten is already in is left alone, so no tag can be in currentStates_
// twice by this way.
void Pet::addStateWithTag(int tag) {
    PetState* state = PetState::getStateWithTag(tag, catalogue_);
    if (!state) {
        engine::assertFailed(fmt::format("Attempt to set impossible Pet State with tag = {}", tag).c_str(), __FILE__,
                             __func__, __LINE__);
        return;
    }
    if (isInStateWithTag(tag)) return;
    // Added before the steps below, because setDefaultFrame() and setHealth() both look at the
    // current states.
    currentStates_.emplace_back(state);
    // A pet in Init is a new cat waiting for its colours and name, whichever way it came there.
    if (tag == kPetStateInit) isInitState_ = true;
    // Happy is left out because enterHappyAndReact() picks the picture or the reaction itself.
    // With interaction off something may be playing, and the still frame would break into it.
    if (tag != kPetStateHappy && interactionEnabled_) setDefaultFrame();
    showOverlays(state);
    if (tag == kPetStateSick) {
        // Called only above the cap, so a kitten already weaker than that keeps its lower health.
        if (health_ > petrules::kSickHealthCap) setHealth(petrules::kSickHealthCap);
        // Health then falls with each tick until removeStateWithTag() takes the timer away.
        Scheduler::shared().schedule(this, &Pet::updatePetHealthInSickState, petrules::kSickTick, engine::kEndless,
                                     petrules::kFirstRunAfter);
        post(petnotes::kWentSick);
    } else if (tag == kPetStateSleeping) {
        post(petnotes::kWentToSleep);
    }
    post(petnotes::kStatesChanged, boxedText(state->getStateOccuriedDescription()));
    logStates();
}

// Leaves a state. Leaving anything but Happy makes the kitten Happy and may start a reaction;
// leaving Happy puts nothing in its place, so callers add the next state themselves. A known state
// the kitten is not in is only logged, with no notification.
void Pet::removeStateWithTag(int tag) {
    PetState* state = PetState::getStateWithTag(tag, catalogue_);
    if (!state) {
        engine::assertFailed(fmt::format("Attempt to quit from impossible Pet State with tag = {}", tag).c_str(),
                             __FILE__, __func__, __LINE__);
        return;
    }
    if (isInStateWithTag(tag)) {
        if (tag == kPetStateInit) isInitState_ = false;
        if (tag == kPetStateSick) Scheduler::shared().unschedule(this, &Pet::updatePetHealthInSickState);
        // Sent while Sleeping is still in the list, so listeners that ask at this moment still
        // find the kitten asleep.
        if (tag == kPetStateSleeping) post(petnotes::kWokeUp);
        // Comparing pointers is enough, since the list refers to the catalogue's own objects.
        std::erase_if(currentStates_, [state](const engine::Ref<PetState>& s) { return s.get() == state; });
        if (tag == kPetStateSleeping) {
            // Holds back idle animations after waking, until updateTimeAfterSleeping() lets them
            // start again.
            canAnimateAfterSleep_ = false;
            Scheduler::shared().schedule(this, &Pet::updateTimeAfterSleeping, 0, 0, petrules::kAnimationsAfterWaking);
        }
        hideOverlays(state);
        // Without this test, leaving Happy would add Happy again at once, and no other state could
        // take its place.
        if (tag != kPetStateHappy) {
            enterHappyAndReact(tag);
        } else if (interactionEnabled_) {
            stopSpriteActions();
            setDefaultFrame();
        }
    }
    logStates();
}

void Pet::enterHappyAndReact(int leftTag) {
    // Happy joins whatever other states are left; it does not replace them.
    addStateWithTag(kPetStateHappy);
    switch (leftTag) {
    // After hunger nothing is stopped or redrawn here, so whatever the sprite is playing goes on.
    case kPetStateHungry: break;
    case kPetStateSick: sickToHappy(); break;
    case kPetStateSleeping: sleepingToHappy(); break;
    case kPetStateSleepy:
        // A kitten may be Sleepy and Sleeping together. Dropping Sleepy while it still sleeps must
        // not play the waking of a merely drowsy kitten; leaving Sleeping brings its own reaction.
        if (!isInStateWithTag(kPetStateSleeping)) sleepyToHappy();
        break;
    default:
        if (interactionEnabled_) {
            stopSpriteActions();
            setDefaultFrame();
        }
    }
}

void Pet::removeAllStates() {
    // Only empties the list: overlays stay on the screen and Happy is not added. Callers therefore
    // hide the overlays first and add a state afterwards.
    currentStates_.clear();
}

void Pet::logStates() const {
    std::string text = "Pet states:";
    for (const auto& state : currentStates_) text += std::string("\n") + state->getDescription();
    engine::log("%s", text.c_str());
}

// --- Reactions -------------------------------------------------------------------------------------------------

void Pet::stopSpriteActions() {
    petSprite_->stopAllActions();
}

// The action is cloned, so the caller's one can be used again. The callback holds a plain pointer
// to this pet, which is why the destructor takes the actions off the sprite before the pet is
// gone.
void Pet::runReaction(engine::Action* action) {
    if (!action) return;
    auto* guarded = new UntilEnd(action->clone(), [this] { reactionCutShort(); });
    guarded->autorelease();
    petSprite_->run(guarded);
}

void Pet::reactionCutShort() {
    // Does what the lost closing steps would have done for touches and flags. It leaves the
    // picture alone, because whoever stopped the reaction decides what is shown next. The end
    // notification is sent only if an animation was marked as running.
    eating_ = false;
    interactionEnabled_ = true;
    if (isCatAnimating) setCatAnimating(false);
}

// --- Achievements and the name code ----------------------------------------------------------------------------

void Pet::submitSleepAchievement(float seconds) {
    std::optional<pethooks::Granted> granted = pethooks::grantSleepAchievement(seconds);
    // No grant, or one with an id of zero or less, leaves the title and the pending list as they
    // were.
    if (!granted || granted->id <= 0) return;
    addPendingAchievement(granted->id, granted->title);
}

void Pet::addPendingAchievement(int id, const std::string& title) {
    // The title and the id are both stored before the notification, so a listener can read them at
    // once.
    setCurrentTitle(title);
    pendingAchievements_.push_back(id);
    post(petnotes::kNewPendingAchievement);
}

bool Pet::cheatNameDetectedAndApplied() {
    if (name_ != kCheatName) return false;
    // Overlays go first, as removeAllStates() would leave them without a state that could hide
    // them.
    for (const auto& state : std::vector(currentStates_)) hideOverlays(state.get());
    removeAllStates();
    addStateWithTag(kPetStateHungry);
    // Written directly, since Hungry has just been added and setHunger() has nothing left to
    // decide.
    playful_ = petrules::kMaxStat;
    hunger_ = petrules::kMaxStat;
    health_ = petrules::kMaxStat;
    setHealthPoints(kCheatMinorStat);
    setDexterity(kCheatMinorStat);
    setAgility(kCheatMinorStat);
    setStrength(kCheatMinorStat);
    setBondingPoints(kCheatMinorStat);
    setAggressiveness(kCheatMinorStat);
    // Keeps the balance, but writes it to its file and tells the listeners.
    setCoins(getCoins());
    getAllAchievments();
    return true;
}

// --- Timers and catch-up ---------------------------------------------------------------------------------------

void Pet::startSchedulers() {
    // Allows one new draw for dirt and sickness. A kitten in Init waits a full tick for its first
    // stats pass, while another one is brought up to date soon after the start.
    nStartTimeCounter = 0;
    Scheduler& s = Scheduler::shared();
    s.schedule(this, &Pet::updatePetStates, petrules::kStatsTick, engine::kEndless,
               isInitState_ ? petrules::kStatsTick : petrules::kFirstRunAfter);
    s.schedule(this, &Pet::updateStateAnimaiton, petrules::kAnimationTick, engine::kEndless, petrules::kFirstRunAfter);
    s.schedule(this, &Pet::updatePetSleepState, petrules::kSleepTick, engine::kEndless, petrules::kFirstRunAfter);
}

void Pet::stopSchedulers() {
    Scheduler& s = Scheduler::shared();
    s.unschedule(this, &Pet::updatePetStates);
    s.unschedule(this, &Pet::updateStateAnimaiton);
    s.unschedule(this, &Pet::updatePetSleepState);
}

// Charges the time since the two marks to the stats. Hunger and its harm go by whole hours,
// playfulness by seconds, so each has its own mark. This one method serves both the regular tick
// and the catch-up after a long absence.
void Pet::updatePetStates(float) {
    if (isInStateWithTag(kPetStateInit)) return;
    std::int64_t now = engine::clock::now();
    unsigned hours = petrules::wholeHoursSince(lastUnixTimeComputing_, now);
    computePetStates(hours);

    bool dirty = isInStateWithTag(kPetStateDirty), sick = false;
    // The lot is drawn only if the first pass finds at least one whole hour gone by. Dirt is
    // settled first, because it goes into the chance of sickness.
    if (nStartTimeCounter == 0 && hours >= 1) {
        dirty = dirty || PetState::isRandomEventOccuriedWithProbability(petrules::kDirtChance);
        sick = PetState::isRandomEventOccuriedWithProbability(petrules::sicknessChance(dirty));
    }
    nStartTimeCounter = 1;

    bool drowsy = isInStateWithTag(kPetStateSleeping) || isInStateWithTag(kPetStateSleepy);
    // A drowsy or sleeping kitten does not get dirty, and one at full health does not fall sick.
    // In both cases Happy is left before the new state is entered.
    if (dirty && !drowsy) {
        if (!isInStateWithTag(kPetStateDirty)) {
            if (isInStateWithTag(kPetStateHappy)) removeStateWithTag(kPetStateHappy);
            addStateWithTag(kPetStateDirty);
        }
    } else if (sick && health_ < petrules::kMaxStat && !isInStateWithTag(kPetStateSick)) {
        if (isInStateWithTag(kPetStateHappy)) removeStateWithTag(kPetStateHappy);
        addStateWithTag(kPetStateSick);
    }

    // After more than a day away the running count of sleep is replaced by an estimate from the
    // hours gone and the shade.
    if (hours > petrules::kHoursInDay)
        setTotalSleepHoursInDay(petrules::sleptHoursAfterAbsence(hours, petrules::shade()));
    // The sickness timer did not run during the absence, so its loss is made up in one step, with
    // seconds as on a normal tick. This has to read the mark before it is moved below.
    if (hours > petrules::kSickCatchUpAfterHours && isInStateWithTag(kPetStateSick))
        updatePetHealthInSickState(float(petrules::secondsSince(lastUnixTimeComputing_, now)));
    // Moved only when an hour was counted. After 59 minutes hours is 0 and the mark stays, so the
    // minutes add up; at 60 minutes one hour is charged and counting starts afresh.
    if (hours >= 1) lastUnixTimeComputing_ = now;

    std::int64_t seconds = petrules::secondsSince(lastPlayfulTimeComputing_, now);
    computePetPlayfulness(float(seconds));
    lastPlayfulTimeComputing_ = now;
}

void Pet::computePetStates(unsigned hours) {
    // Kept because setHunger() overwrites hunger_, and the health lost depends on the hunger both
    // before and after the hours.
    float before = hunger_;
    setHunger(petrules::hungerAfter(before, hours));
    float lost = petrules::healthLostToHunger(before, hunger_, hours);
    if (lost > 0) setHealth(health_ - lost);
}

void Pet::computePetPlayfulness(float seconds) {
    // The change may be a gain or a loss, depending on whether a minigame is on or recent;
    // setPlayful() keeps the sum in range.
    bool minigame = petrules::inMinigameTime(inMinigame_, lastMinigameTime_, engine::clock::now());
    setPlayful(playful_ + petrules::playfulnessChange(seconds, minigame));
}

void Pet::updatePetHealthInSickState(float dt) {
    // dt is in seconds, whether it comes from the timer or from the catch-up in updatePetStates().
    setHealth(health_ - petrules::healthLostToSickness(dt));
}

// Counts sleep while the kitten sleeps, and otherwise leads an idle kitten to sleep in two steps:
// first Sleepy, then, after a longer idle time and by chance, Sleeping. Nothing happens while
// canSleep_ is off, which a touch on the kitten causes.
void Pet::updatePetSleepState(float dt) {
    if (!canSleep_ || isInStateWithTag(kPetStateInit)) return;
    if (isInStateWithTag(kPetStateSleeping)) {
        // A full count starts again from zero before this tick is added; a tick of 1800 seconds
        // then makes it 0.5.
        if (totalSleepHoursInDay_ > petrules::kFullSleepHours) setTotalSleepHoursInDay(0);
        setTotalSleepHoursInDay(totalSleepHoursInDay_ + dt / 3600);
        int counted = Settings::isGameDate(petrules::kSleepCounterKey);
        // Stops at INT_MAX, as one more would overflow.
        int ticks = counted < INT_MAX ? counted + 1 : counted;
        Settings::setGameData(petrules::kSleepCounterKey, ticks);
        if (const char* title = petrules::sleepTitle(ticks)) submitAchievement(title, 100);
        submitSleepAchievement(dt);
        return;
    }
    // The count covers one unbroken sleep, so it is cleared once the kitten is found awake. It is
    // read first to avoid writing a zero over a zero on each tick.
    if (Settings::isGameDate(petrules::kSleepCounterKey) != 0) Settings::setGameData(petrules::kSleepCounterKey, 0);
    std::int64_t now = engine::clock::now();
    std::int64_t idle = petrules::secondsSince(lastTouchDate_.time(), now);
    // A kitten at play, or one whose playfulness is at its maximum, does not become sleepy however
    // long it is left alone.
    if (petrules::inMinigameTime(inMinigame_, lastMinigameTime_, now) || playful_ >= petrules::kMaxStat) return;
    // A kitten idle long enough to sleep but not yet Sleepy falls through to the branch below, so
    // it gets drowsy first. A lost draw leaves it Sleepy, to be tried again on the next tick.
    if (idle >= petrules::kIdleBeforeAsleep && isInStateWithTag(kPetStateSleepy)) {
        if (PetState::isRandomEventOccuriedWithProbability(
                petrules::fallAsleepChance(totalSleepHoursInDay_, petrules::shade())))
            sleepyToSleeping();
    } else if (idle >= petrules::kIdleBeforeSleepy) {
        if (isInStateWithTag(kPetStateHappy)) removeStateWithTag(kPetStateHappy);
        addStateWithTag(kPetStateSleepy);
    }
}

void Pet::updateStateAnimaiton(float) {
    // Starts the next idle animation of the shown state, or of Happy if no state is shown. Nothing
    // starts during grooming or petting, with interaction off, or shortly after waking.
    if (isInStateWithTag(kPetStateInit) || groomed_ || petted_) return;
    PetState* state = getShownState();
    if (!state) state = PetState::getStateWithTag(kPetStateHappy, catalogue_);
    if (!state) return;
    const IdleAnimation* picked = state->getRandomAnimation();
    std::size_t running = petSprite_->runningActions();
    if (!picked || !picked->action || !interactionEnabled_ || !canAnimateAfterSleep_) return;
    bool forever = picked->action->isEndless();
    // A finite animation may take the place of a single running action, such as an endless idle.
    // An endless one starts only on a sprite that runs nothing, so it does not restart itself on
    // each tick.
    if (!(running == 0 || (running == 1 && !forever))) return;

    setDefaultFrame();
    const IdleAnimation* played = picked;
    if (state->getTag() == kPetStateHungry) {
        // The random pick ignores how bad things are, so it is corrected here: an ordinary meow
        // becomes the starving one at maximum hunger, and the starving one becomes ordinary below
        // it. Sickness does the same with its health limit.
        bool starving = hunger_ == petrules::kMaxStat;
        if (picked->tag == kHungryMeowTag && starving) played = state->getAnimationWithTag(kStarvingMeowTag);
        if (picked->tag == kStarvingMeowTag && !starving) played = state->getAnimationWithTag(kHungryMeowTag);
    } else if (state->getTag() == kPetStateSick) {
        bool verySick = health_ <= petrules::kVerySickUpTo;
        if (picked->tag == kSickTag && verySick) played = state->getAnimationWithTag(kVerySickTag);
        if (picked->tag == kVerySickTag && !verySick) played = state->getAnimationWithTag(kSickTag);
    }
    // A state may lack the counterpart, and then the first pick is played after all.
    if (!played) played = picked;

    // Must come before the flags are set: stopping an unfinished reaction calls
    // reactionCutShort(), which would clear them again.
    stopSpriteActions();
    // An endless action would never reach the closing steps of the sequence below, so it runs
    // alone and leaves interaction on.
    if (forever) {
        petSprite_->run(picked->action->clone());
        return;
    }
    setCatAnimating(true);
    // Set after setCatAnimating(), which clears it.
    idleAnimating_ = true;
    runReaction(engine::sequence({
        engine::call([this] { setUserInteractionEnable(false); }),
        played->action.get(),
        engine::call([this] { setUserInteractionEnable(true); }),
        engine::call([this] { setDefaultFrame(); }),
        engine::call([this] { updatePetAnimating(); }),
    }));
}

void Pet::setDefaultFrame() {
    // Puts the sprite back to its resting z, picture and place, and marks the animation as ended.
    // With no shown state only z is reset. If the state has no still frame, or the sprite is in no
    // scene, the picture stays but the position is still set.
    petSprite_->setZ(kSpriteZ);
    PetState* state = getShownState();
    if (!state) return;
    if (const char* still = state->getDefaultFrameName()) {
        engine::SpriteFrame* frame = engine::sheets::frame(std::string("default_frames/") + still);
        if (frame && petSprite_->parent()) petSprite_->setFrame(frame);
    }
    engine::Size w = window();
    // In a 640 by 960 window the resting place is (320, 134.4); while the rotating head is shown,
    // it is the parking place from setCatRotatingHeadShown().
    petSprite_->setPosition(rotatingHeadShown_ ? engine::Vec2{-0.5f * w.width, -0.5f * w.height}
                                               : engine::Vec2{0.5f * w.width, 0.14f * w.height});
    setCatAnimating(false);
    engine::log("isCatAnimating = false");
}

void Pet::restartCanSleepTimer() {
    // Keeps updatePetSleepState() idle until updatePetCanSleep() runs. The pending timer is
    // dropped first, so one left from an earlier touch cannot lift the bar too soon.
    canSleep_ = false;
    Scheduler::shared().unschedule(this, &Pet::updatePetCanSleep);
    Scheduler::shared().schedule(this, &Pet::updatePetCanSleep, petrules::kCanSleepTimerInterval, 0,
                                 petrules::kFirstRunAfter);
}

void Pet::updatePetCanSleep(float) {
    canSleep_ = true;
}
void Pet::updatePetAnimating(float) {
    setCatAnimating(false);
}
void Pet::updateTimeAfterSleeping(float) {
    canAnimateAfterSleep_ = true;
}

// --- Saving ----------------------------------------------------------------------------------------------------

petsave::Record Pet::record() const {
    petsave::Record r;
    r.name = name_;
    r.stats = {level_, xp_, playful_, hunger_, health_};
    r.coins = coins;
    r.minor = minor_;
    // States are saved as tags, which deserialize() turns back into catalogue objects.
    for (const auto& state : currentStates_) r.states.push_back(state->getTag());
    r.statsMark = lastUnixTimeComputing_;
    r.playfulMark = lastPlayfulTimeComputing_;
    r.sleepHours = totalSleepHoursInDay_;
    r.title = currentTitle_;
    return r;
}

DictionarySerializable* Pet::serialize() {
    petsave::Record r = record();
    auto* dictionary = DictionarySerializable::create();
    for (auto& [key, value] : petsave::entries(r)) dictionary->setObject(key, std::move(value));
    // The digest is taken over the reals as they will read back, not as they are in memory. The
    // level is an integer and needs no such step.
    petsave::Stats written = {r.stats.level, asWritten(r.stats.xp), asWritten(r.stats.playful),
                              asWritten(r.stats.hunger), asWritten(r.stats.health)};
    saves::stageDigest(petsave::kDigestKey, petsave::statsText(written));
    return dictionary;
}

bool Pet::synchronize(DictionarySerializable* dictionary) {
    // Writes the file with the digest staged under the same key, so the dictionary should come
    // from the latest serialize().
    if (!dictionary) return false;
    std::string path = savePath();
    engine::log("writing to file %s", path.c_str());
    return saves::writeVouchedFile(path, dictionary->toXml(), petsave::kDigestKey);
}

// Loads the kitten, or sets up a new one in Init and saves it at once when there is no file. The
// result is the parsed save; it is empty both for a new kitten and for an unreadable file, and in
// the latter case the kitten keeps what it had.
std::optional<engine::Value> Pet::deserialize() {
    std::string path = savePath();
    std::optional<engine::Value> root;
    std::string text;
    const engine::files::Found found = engine::files::readSave(path, text);
    if (found == engine::files::Found::Nothing) {
        setTotalSleepHoursInDay(petrules::kNewKittenSleepHours);
        isInitState_ = true;
        currentStates_.clear();
        // Put in the list directly, so a new kitten sends no state notification and shows no
        // overlays here.
        currentStates_.emplace_back(PetState::getStateWithTag(kPetStateInit, catalogue_));
        if (!synchronize(serialize()))
            engine::log("%s hasn't been saved. Unresolved error was occuried.", path.c_str());
    } else {
        // One that cannot be read at all is already kept aside by the reader.
        if (found == engine::files::Found::Bytes) root = engine::parsePlist(text);
        if (!root || !root->isMap()) {
            engine::log("%s was corruptied", path.c_str());
            // Kept aside, as the next save writes what the kitten is now.
            if (found == engine::files::Found::Bytes) engine::files::keepAside(path);
            return std::nullopt;
        }
        petsave::Loaded l = petsave::read(*root);
        if (l.name) setName(*l.name);
        for (const auto& state : std::vector(currentStates_)) hideOverlays(state.get());
        removeAllStates();
        // States come before stats, because the health limit below depends on whether the kitten
        // is sick.
        for (int tag : l.states) addStateWithTag(tag);
        // A list with no state the kitten knows leaves it awake and content, not in no state at all.
        if (currentStates_.empty()) addStateWithTag(kPetStateHappy);

        // The main stats are taken together or not at all: if the digest does not match, the
        // values already in memory stay. The name, states and minor stats are loaded either way.
        if (l.stats && saves::vouches(petsave::kDigestKey, petsave::statsText(*l.stats))) {
            playful_ = l.stats->playful;
            hunger_ = l.stats->hunger;
            health_ = petrules::clampHealth(l.stats->health, isInStateWithTag(kPetStateSick));
            level_ = l.stats->level;
            setLevel(l.stats->level);
            // The level is in place by now, as setXP() measures experience against it. Writing xp_
            // first makes the notification carry the loaded figure as the old one, not that of the
            // kitten before loading.
            xp_ = l.stats->xp;
            setXP(l.stats->xp);
        } else {
            engine::log("pet stats file was corrupted");
        }
        auto& m = l.minor;
        if (m.hp) setHealthPoints(*m.hp);
        if (m.dexterity) setDexterity(*m.dexterity);
        if (m.agility) setAgility(*m.agility);
        if (m.strength) setStrength(*m.strength);
        if (m.bp) setBondingPoints(*m.bp);
        if (m.aggressiveness) setAggressiveness(*m.aggressiveness);
        if (l.sleepHours) setTotalSleepHoursInDay(*l.sleepHours);
        if (l.title) setCurrentTitle(*l.title);
        std::int64_t now = engine::clock::now();
        // A missing mark counts as now, so no absence is charged. A stored one lets the first
        // updatePetStates() charge all the hours since the save.
        lastUnixTimeComputing_ = l.statsMark.value_or(now);
        lastPlayfulTimeComputing_ = l.playfulMark.value_or(now);
    }
    setUserInteractionEnable(true);
    // Stopped first, so that loading again starts fresh timers with a new draw. They start only
    // for a kitten that is in a scene.
    stopSchedulers();
    if (petSprite_->parent()) startSchedulers();
    return root;
}

// --- Touches ---------------------------------------------------------------------------------------------------

bool Pet::touchBegan(engine::Touch* touch) {
    // Returns true only when the touch may become a stroke. A touch that wakes the kitten or
    // rouses it from drowsiness does just that and is not followed further.
    if (pethooks::homeMenusOpen()) return false;
    // Interaction is off during an idle animation too, yet the kitten should still answer then,
    // hence the second test.
    if (!interactionEnabled_ && !isCatAnimating) return false;
    shouldCancelCurrentTouch_ = false;
    touchStart_ = touch->location();
    if (!containsPoint(touchStart_)) return false;

    // Any touch on the kitten, even on a sleeping one, puts off sleep and restarts the idle time.
    restartCanSleepTimer();
    lastTouchDate_ = Date();

    if (isInStateWithTag(kPetStateSleeping)) {
        if (PetState::isRandomEventOccuriedWithProbability(petrules::kWakeOnTouchChance)) {
            post(petnotes::kStatesChanged, boxedText(fill("%s is awake!", name_)));
            // Sleepy is dropped first, while Sleeping is still there, so the drowsy reaction is
            // skipped and only the waking from sleep plays. If the kitten is not Sleepy, this call
            // changes nothing.
            removeStateWithTag(kPetStateSleepy);
            removeStateWithTag(kPetStateSleeping);
        }
        return false;
    }
    if (isInStateWithTag(kPetStateSleepy)) {
        removeStateWithTag(kPetStateSleepy);
        return false;
    }
    handSprite_->setPosition(touchStart_);
    engine::Node* parent = petSprite_->parent();
    if (!parent) return true;
    if (handSprite_->parent()) handSprite_->removeFromParent();
    parent->addChild(handSprite_.get(), petSprite_->z() + 1);
    petted_ = true;
    return true;
}

void Pet::touchMoved(engine::Touch* touch) {
    if (shouldCancelCurrentTouch_) return;
    engine::Vec2 p = touch->location();
    engine::Size win = winSize;
    // The stroke length is a share of the window width, so it grows with the screen: a share of
    // 0.1 would be 64 in a window 640 wide.
    float distance = (isTablet() ? petrules::kCaressDistanceOnTablet : petrules::kCaressDistance) * win.width;
    if (handSprite_->parent()) handSprite_->setPosition(p);

    engine::Vec2 at = petSprite_->position();
    engine::Size size = petSprite_->contentSize();
    float s = petSprite_->scale();
    // The box stands on the sprite's position and reaches half the scaled width to each side: at x
    // = 320, with a width of 200 and a scale of 1.5, it runs from 170 to 470.
    engine::Rect stroke = {{at.x - size.width * s / 2, at.y}, {size.width * s, size.height * s}};
    if (interactionEnabled_ && touchStart_.distance(p) > distance && stroke.contains(p)) {
        // Turned off at once, so the further moves of the same finger fail the test above and do
        // not start the caress again.
        setUserInteractionEnable(false);
        caressed();
        setCatAnimating(true);
        engine::log("isCatAnimating = true");
    }
}

void Pet::touchEnded(engine::Touch*) {
    if (handSprite_->parent()) handSprite_->removeFromParent();
    // Lets updateStateAnimaiton() start idle animations again.
    petted_ = false;
}

void Pet::touchCancelled(engine::Touch* touch) {
    // The system took the finger away: the stroke ends as if it had been lifted.
    touchEnded(touch);
}

bool Pet::containsPoint(engine::Vec2 point) const {
    engine::SpriteFrame* frame = petSprite_->frame();
    // Measures the frame itself: 200 pixels at density 2 are 100 units, and at scale 1.5 the box
    // is 150 wide. A sprite without a frame falls back on its content size.
    engine::Size rect = frame ? frame->pixelRect().size : petSprite_->contentSize();
    if (frame && frame->texture()) rect = rect * (1 / frame->texture()->density());
    engine::Size size = {petSprite_->scaleX() * rect.width, petSprite_->scaleY() * rect.height};
    engine::Size content = petSprite_->contentSize();
    engine::Vec2 pos = petSprite_->position(), anchor = petSprite_->anchor();
    engine::Vec2 centre = {pos.x + (0.5f - anchor.x) * content.width, pos.y + (0.5f - anchor.y) * content.height};
    engine::Rect box = {{centre.x - size.width / 2, centre.y - size.height / 2}, size};
    return box.contains(point);
}
