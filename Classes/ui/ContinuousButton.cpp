#include "ui/ContinuousButton.h"

#include "engine/actions/Actions.h"

using namespace engine;

void ContinuousButton::setPressed(bool pressed) {
    SpriteItem::setPressed(pressed);
    if (pressed) {
        startScheduler();
        return;
    }
    stopScheduler();
    // A repeated callback may have disabled the button meanwhile (nothing left to buy): show it so.
    if (!enabled()) setEnabled(false);
}

void ContinuousButton::startScheduler() {
    tickCount = 0;
    stopActionByTag(kRepeatActionTag);
    Action* ticks = repeatForever(sequence({delay(kTickTime), call([this] { performClick(); })}));
    ticks->setTag(kRepeatActionTag);
    run(ticks);
}

void ContinuousButton::stopScheduler() {
    tickCount = 0;
    stopActionByTag(kRepeatActionTag);
}

void ContinuousButton::performClick() {
    if (tickCount > 5 && tickCount % 4 == 2 && enabled()) trigger();
    ++tickCount;
}
