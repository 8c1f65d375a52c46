/*
 * Scrolls on drags and replays a short tap on the inner menu.
 */
#include "ui/ScrollViewEx.h"

#include "app/Globals.h"

using namespace engine;

void ScrollViewEx::registerTouches() {
    touches::addTargeted(this, kTouchPriority, true);
}

bool ScrollViewEx::touchBegan(Touch* touch) {
    touchStart = toNodeSpace(touch->location());
    return ScrollView::touchBegan(touch);
}

void ScrollViewEx::touchEnded(Touch* touch) {
    const Vec2 end = toNodeSpace(touch->location());
    const float dx = end.x - touchStart.x, dy = end.y - touchStart.y;
    const float slop = kTapSlop * float(highDensityFactor());
    // Squares are compared to spare a root: at a factor of 1, an offset of (6, 7) gives 85 < 100
    // and taps, while (10, 0) doesn't.
    if (dx * dx + dy * dy < slop * slop && menuContent) {
        if (menuContent->touchBegan(touch)) menuContent->touchEnded(touch);
    }
    ScrollView::touchEnded(touch);
}
