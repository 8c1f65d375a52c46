/*
 * Runs two popup queues over one parent node. Ordinary messages enter through push, show one at a
 * time for a set time and then fly to the glowing button, staying queued so that the button can
 * reopen the newest; its title shows how many are left. Static popups enter through pushStatic and
 * follow one another as each is closed. The closing notice drives both queues. currentMessage and
 * currentStatic mark what is on screen, and the hidden flag holds back popups that would otherwise
 * appear by themselves.
 */
#include "ui/NotificationCenter.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/GameApplication.h"
#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scheduler.h"
#include "engine/widgets/Button.h"
#include "pet/AnimationHelper.h"
#include "ui/AchievementHooks.h"
#include "ui/PopupNotices.h"
#include "ui/UiStyle.h"

using namespace engine;

namespace {
constexpr Color kTitleRed{244, 11, 17, 255};
constexpr Color kTitleGrey{166, 166, 166, 255};
constexpr unsigned kGlowFrames = 30;
constexpr float kGlowFrameTime = 1 / 30.f;
// 30 frames of 1/30 s make one second, from which replayGlow works out when a run ends.
constexpr float kGlowRunTime = kGlowFrames * kGlowFrameTime;
}  // namespace

NotificationCenter* NotificationCenter::createWithParent(Node* parent, Vec2 topRight, int tag, int z) {
    return engine::createWith<NotificationCenter>(&NotificationCenter::initWithParent, parent, topRight, tag, z);
}

bool NotificationCenter::initWithParent(Node* parent, Vec2 topRight, int tag, int z) {
    if (!ENGINE_CHECK(parent, "NotificationCenter - can't be init without parent node")) return false;
    const float a = float(kPictureDensityFactor);
    currentStatic = nullptr;

    glowSprite = Sprite::create(uiStyle::kGlowRestFrame);
    glowSprite->setAnchor({1, 1});
    glowSprite->setPosition(topRight);
    // Drawn for a 640-point-wide screen, it grows with the screen as the buttons beside it do.
    glowSprite->setScale(SCALE);
    glowSprite->setVisible(false);
    const Size glow = glowSprite->contentSize();

    notificationButton = Button::create("Notifications: ", uiStyle::kMessageFont, 14 * a);
    Label* title = notificationButton->titleLabel();
    title->setDimensions({glow.width - 2 * a, glow.height});
    title->setHorizontalAlignment(TextAlign::Center);
    title->setVerticalAlignment(VerticalAlign::Center);
    notificationButton->setTitleColor(ButtonState::Normal, kTitleRed);
    notificationButton->setTitleColor(ButtonState::Pressed, kTitleGrey);
    notificationButton->setAnchor({0.5f, 0.5f});
    notificationButton->setPosition({glow.width / 2, glow.height / 2});
    notificationButton->setFitsTitle(false);
    notificationButton->on(ControlEvent::Tapped,
                           [this](Control* sender, ControlEvent event) { notificationButtonHandle(sender, event); });

    // The title is set as a run starts, so it shows the queue's size at that moment, not at the
    // push.
    glowAction = sequence({call([this] { changeButtonTitleText(); }),
                           AnimationHelper::createAnimation(uiStyle::kGlowFramePrefix, kGlowFrames, kGlowFrameTime)});
    glowAction->setTag(kGlowActionTag);

    glowSprite->addChild(notificationButton);
    parent->addChild(glowSprite, z, tag);
    notifications::observe(this, kNotificationCenterPopupDidDissapear,
                           [this](Object* object) { notificationPopupDidClosedObserverHandle(object); });
    return true;
}

NotificationCenter::~NotificationCenter() {
    // The observer and the timers call into this object, so they go before anything they use.
    notifications::forgetAll(this);
    Scheduler::shared().unscheduleTimers(this);
    if (notificationButton) notificationButton->removeFromParent(true);
    if (glowSprite) glowSprite->removeFromParent(true);
    messageQueue.clear();
    staticQueue.clear();
    glowAction = nullptr;
    textures::purgeUnused();
}

// After this, closing notices no longer advance either queue, though a later push still sets
// timers.
void NotificationCenter::removeObserver() {
    notifications::forgetAll(this);
    Scheduler::shared().unscheduleTimers(this);
}

Object* NotificationCenter::objectOf(NotificationCenterInterface* popup) {
    // A cross-cast: null when the popup's class does not also derive from Object, which
    // checkPushed turns away.
    return dynamic_cast<Object*>(popup);
}

bool NotificationCenter::checkPushed(NotificationCenterInterface* popup) {
    if (!ENGINE_CHECK(popup,
                      "Notification object must confirm NotificationCenterInterface when pushing to "
                      "NotificationCenter"))
        return false;
    return ENGINE_CHECK(objectOf(popup), "Notification object must derive from the engine's base object");
}

Node* NotificationCenter::glowParent() const {
    return glowSprite ? glowSprite->parent() : nullptr;
}

// Queues the popup even when another is showing; it then waits for the button, since closing one
// message does not bring up the next.
void NotificationCenter::push(NotificationCenterInterface* popup) {
    if (!checkPushed(popup)) return;
    messageQueue.push_back({popup, objectOf(popup)});
    replayGlow();
    if (!hidden && !currentMessage && glowParent()) {
        currentMessage = popup;
        popup->appearOnParent(glowParent(), glowSprite->z());
        Scheduler::shared().schedule(this, &NotificationCenter::notificationHideHandle, 0, 0, kShowTime);
    }
    auto idle = &NotificationCenter::closeAndClearAllNotificationsWhenIdleTimeOccuried;
    // Each push starts the idle countdown over, so the timed clearing waits for kIdleTime without
    // a new message.
    Scheduler::shared().unschedule(this, idle);
    Scheduler::shared().schedule(this, idle, 0, 0, kIdleTime);
}

// A push during a run books one replay for the run's end instead of cutting it short; further
// pushes find it booked and leave it, and its title counts them all. At 0.4 s into the one-second
// run, the replay is due 0.6 s later.
void NotificationCenter::replayGlow() {
    auto* running = static_cast<Interval*>(glowSprite->actionByTag(kGlowActionTag));
    if (!running) {
        runNotificationButtonAnimation(0);
        return;
    }
    auto replay = &NotificationCenter::runNotificationButtonAnimation;
    if (Scheduler::shared().isScheduled(this, TimerKey::of(replay))) return;
    const float left = std::max(0.f, kGlowRunTime - running->elapsed());
    Scheduler::shared().schedule(this, replay, 0, 0, left);
}

void NotificationCenter::runNotificationButtonAnimation(float /*dt*/) {
    glowSprite->setVisible(true);
    // The same action object serves every run, so it is taken off before it is added again.
    glowSprite->stop(glowAction);
    glowSprite->run(glowAction);
}

// Only the screen is cleared: the message keeps its place in the queue and in the button's count.
void NotificationCenter::notificationHideHandle(float /*dt*/) {
    if (currentMessage) currentMessage->disappearToPoint(glowSprite->position());
    currentMessage = nullptr;
}

void NotificationCenter::notificationButtonHandle(Control* /*sender*/, ControlEvent /*event*/) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    if (currentMessage || messageQueue.empty() || !glowParent()) return;
    // The newest message opens first, out of the button. No hide timer is set here, so it stays
    // until it is closed or the idle clearing comes.
    currentMessage = messageQueue.back().popup;
    currentMessage->appearOnParent(glowParent(), glowSprite->z(), glowSprite->position());
}

void NotificationCenter::changeButtonTitleText() {
    if (messageQueue.empty()) {
        glowSprite->stopAllActions();
        glowSprite->setVisible(false);
        return;
    }
    notificationButton->setTitle(ButtonState::Normal, fmt::format("Notifications: {}", messageQueue.size()));
    glowSprite->setVisible(true);
}

// Takes out the first match only, so a popup pushed twice keeps its second entry.
void NotificationCenter::removeFrom(std::vector<Queued>& queue, NotificationCenterInterface* popup) {
    auto found = std::find_if(queue.begin(), queue.end(), [popup](const Queued& q) { return q.popup == popup; });
    if (found != queue.end()) queue.erase(found);
}

void NotificationCenter::pop() {
    if (messageQueue.empty()) return;
    // Left running, the timer would send away whichever message the button had opened by then.
    Scheduler::shared().unschedule(this, &NotificationCenter::notificationHideHandle);
    if (currentMessage) removeFrom(messageQueue, currentMessage);
    changeButtonTitleText();
    currentMessage = nullptr;
}

void NotificationCenter::popStatic() {
    if (!currentStatic) return;
    removeFrom(staticQueue, currentStatic);
    currentStatic = nullptr;
}

void NotificationCenter::pushStatic(NotificationCenterInterface* popup) {
    if (!checkPushed(popup)) return;
    staticQueue.push_back({popup, objectOf(popup)});
    // A lone popup shows at once; later ones wait for the closing notice.
    if (staticQueue.size() == 1 && !hidden && !currentStatic && glowParent()) {
        currentStatic = popup;
        popup->appearOnParent(glowParent(), kStaticZOrder);
    }
}

void NotificationCenter::pushStaticAutoCollapse(NotificationCenterInterface* popup) {
    pushStatic(popup);
}

bool NotificationCenter::inStaticQueue(const Object* object) const {
    return std::any_of(staticQueue.begin(), staticQueue.end(), [object](const Queued& q) { return q.keep == object; });
}

// With A and B in the static queue, closing A removes it and shows B; closing B empties the queue,
// which resets the achievement flag and posts the dismissal notice. A notice about an ordinary
// message that is not the current one changes nothing.
void NotificationCenter::notificationPopupDidClosedObserverHandle(Object* object) {
    // Only achievement popups go to the static queue, so one found there is one of them.
    if (achievementHooks::isAchievementPopup(object) || inStaticQueue(object)) {
        if (currentStatic && objectOf(currentStatic) == object) popStatic();
        if (staticQueue.empty()) {
            achievementHooks::lastAchievementPopupClosed();
            notifications::post(kNotificationAchievementDialogDismissed);
            return;
        }
        if (!hidden && !currentStatic && glowParent()) {
            currentStatic = staticQueue.front().popup;
            currentStatic->appearOnParent(glowParent(), kStaticZOrder);
        }
        return;
    }
    if (currentMessage && objectOf(currentMessage) == object) pop();
}

void NotificationCenter::closeAndClearAllNotificationsWhenIdleTimeOccuried(float /*dt*/) {
    if (messageQueue.empty()) return;
    // Must come before clear, which forgets the current message.
    if (currentMessage) currentMessage->disappear();
    clear();
}

void NotificationCenter::clear() {
    Scheduler::shared().unschedule(this, &NotificationCenter::closeAndClearAllNotificationsWhenIdleTimeOccuried);
    Scheduler::shared().unschedule(this, &NotificationCenter::notificationHideHandle);
    // The popup on screen, if any, stays alive with its parent until it closes.
    messageQueue.clear();
    auto* app = GameApplication::sharedInstance();
    // A false flag spares the button for one clear only: it is set back to true below, so the next
    // clear refreshes the title. Without an app object the title is refreshed too.
    if (!app || app->refreshNotificationButtonOnClear) {
        changeButtonTitleText();
    } else {
        app->refreshNotificationButtonOnClear = true;
    }
    currentMessage = nullptr;
}

void NotificationCenter::closeAndClearAllStaticNotifications() {
    // Popups still waiting are dropped unseen; only the current one has to leave the screen.
    if (currentStatic) currentStatic->disappear();
    currentStatic = nullptr;
    staticQueue.clear();
}
