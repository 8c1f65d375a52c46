#pragma once
// The in-game message queue of a scene with the cat. Short messages pop up for two seconds, then fly back to a
// glowing corner button that counts them and opens the newest; achievement popups show one after another until
// each is closed. It adds the glow and its button to the owning scene.
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "ui/PopupView.h"

namespace engine {
class Action;
class Button;
class Control;
class Node;
class Sprite;
enum class ControlEvent;
}  // namespace engine

class NotificationCenter : public engine::Object {
public:
    static constexpr int kTag = 1785;
    static constexpr int kZOrder = 700;
    static constexpr int kStaticZOrder = 9000;
    static constexpr int kGlowActionTag = 32001;
    static constexpr float kShowTime = 2.0f;
    static constexpr float kIdleTime = 120.0f;

    // The glow's top-right corner goes to topRight.
    static NotificationCenter* createWithParent(engine::Node* parent, engine::Vec2 topRight, int tag = kTag,
                                                int z = kZOrder);
    virtual bool initWithParent(engine::Node* parent, engine::Vec2 topRight, int tag, int z);
    ~NotificationCenter() override;

    // While hidden, nothing pops up by itself.
    virtual bool getHidden() const { return hidden; }
    virtual void setHidden(bool value) { hidden = value; }
    virtual void push(NotificationCenterInterface* popup);
    virtual void pushStatic(NotificationCenterInterface* popup);
    // Inside minigames the achievement popups close by themselves; the queue treats them alike.
    virtual void pushStaticAutoCollapse(NotificationCenterInterface* popup);
    virtual void pop();
    virtual void popStatic();
    virtual void closeAndClearAllStaticNotifications();
    virtual void clear();

    // The owning scene stops the queue as its exit begins: no more closes are heard and no timer fires.
    void removeObserver();

    void notificationButtonHandle(engine::Control* sender, engine::ControlEvent event);
    void notificationPopupDidClosedObserverHandle(engine::Object* object);
    void notificationHideHandle(float dt);
    void runNotificationButtonAnimation(float dt);
    void closeAndClearAllNotificationsWhenIdleTimeOccuried(float dt);

    std::size_t messageCount() const { return messageQueue.size(); }
    std::size_t staticCount() const { return staticQueue.size(); }
    NotificationCenterInterface* getCurrentMessage() const { return currentMessage; }
    NotificationCenterInterface* getCurrentStatic() const { return currentStatic; }
    engine::Sprite* getGlowSprite() const { return glowSprite; }
    engine::Button* getNotificationButton() const { return notificationButton; }

private:
    struct Queued {
        NotificationCenterInterface* popup;
        engine::Ref<engine::Object> keep;
    };
    static bool checkPushed(NotificationCenterInterface* popup);
    static engine::Object* objectOf(NotificationCenterInterface* popup);
    void changeButtonTitleText();
    void replayGlow();
    void removeFrom(std::vector<Queued>& queue, NotificationCenterInterface* popup);
    bool inStaticQueue(const engine::Object* object) const;
    engine::Node* glowParent() const;

    NotificationCenterInterface* currentMessage = nullptr;
    std::vector<Queued> messageQueue;
    std::vector<Queued> staticQueue;
    NotificationCenterInterface* currentStatic = nullptr;
    // Kept, so that a timer still pending when the scene goes never reaches a freed node.
    engine::Ref<engine::Button> notificationButton;
    engine::Ref<engine::Sprite> glowSprite;
    engine::Ref<engine::Action> glowAction;
    bool hidden = false;
};
