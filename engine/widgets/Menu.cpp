/*
 * Follows one finger at a time from an item's press to its release. touchBegan picks the item
 * under the finger and keeps it in held_, with the finger's id in touchId_; touchMoved then
 * changes only the pressed look. The ended and cancelled touches both go through finishTouch,
 * which gives up the hold before it may trigger the item. Disabling the menu or taking it off the
 * scene drops the hold without firing.
 */
#include "engine/widgets/Menu.h"

#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

bool Menu::init(std::vector<MenuItem*> items) {
    if (!Layer::init()) return false;
    Size window = Director::shared().winSize();
    setContentSize(window);
    setAnchorIgnoredForPosition(true);
    setAnchor({0.5f, 0.5f});
    setPosition({window.width / 2, window.height / 2});
    setCascadeOpacity(true);
    setCascadeColor(true);
    setTouchMode(TouchMode::Targeted);
    setTouchPriority(touches::kMenuPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]) addChild(items[i], 0);
    return true;
}

Menu::~Menu() = default;

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && held_) {
        // A menu switched off under a finger lets the item go without firing it.
        held_->setPressed(false);
        held_.reset();
        touchId_ = -1;
    }
}

void Menu::arrangeInRow(float padding) {
    // Starting at minus one padding cancels the one added after the last item. Widths 40 and 60
    // with padding 5 give 105, so x starts at -52.5 and the centres land at -32.5 and 22.5.
    float width = -padding;
    for (Node* child : children()) width += child->contentSize().width * child->scaleX() + padding;
    float x = -width / 2;
    for (Node* child : children()) {
        float w = child->contentSize().width * child->scaleX();
        child->setPosition({x + w / 2, 0});
        x += w + padding;
    }
}

void Menu::arrangeInColumn(float padding) {
    float height = -padding;
    for (Node* child : children()) height += child->contentSize().height * child->scaleY() + padding;
    // y runs up, so the first child takes the top place and the rest follow downwards.
    float y = height / 2;
    for (Node* child : children()) {
        float h = child->contentSize().height * child->scaleY();
        child->setPosition({0, y - h / 2});
        y -= h + padding;
    }
}

MenuItem* Menu::itemAt(Vec2 world) const {
    const auto& items = children();
    // Walks backwards so that the later child wins where items overlap. An item scaled to zero on
    // either axis has no area, and its transform could not be inverted for the hit test.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->visible() && item->enabled() && item->scaleX() != 0 && item->scaleY() != 0 &&
            item->contains(world))
            return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // A touchId_ of -1 means no finger is followed; while one is, further touches are refused.
    if (touchId_ != -1 || !enabled_ || !isReallyVisible()) return false;
    // What a scrolling window hides is not there to be touched: the touch goes to what is shown under it.
    for (const Node* up = parent(); up; up = up->parent())
        if (auto* view = dynamic_cast<const ScrollView*>(up); view && !view->viewRect().contains(touch->location()))
            return false;
    MenuItem* item = itemAt(touch->location());
    if (!item) return false;
    held_ = item;
    touchId_ = touch->id();
    item->setPressed(true);
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (touch->id() != touchId_ || !held_) return;
    // The pressed look follows the finger on and off the item it began on.
    bool over = held_->enabled() && held_->contains(touch->location());
    if (over && !held_->pressed()) held_->setPressed(true);
    if (!over && held_->pressed()) held_->setPressed(false);
}

void Menu::touchEnded(Touch* touch) {
    finishTouch(true, touch);
}

void Menu::touchCancelled(Touch* touch) {
    finishTouch(false, touch);
}

void Menu::finishTouch(bool fire, Touch* touch) {
    if (touch->id() != touchId_) return;
    // Freed before the callback and on the early return below, so the menu can take a new touch
    // either way.
    touchId_ = -1;
    // Keep the menu and the item alive through the callback, which may take either off the screen.
    Ref<Menu> keepMenu(this);
    Ref<MenuItem> item = std::move(held_);
    if (!item) return;
    bool over = item->contains(touch->location());
    if (item->pressed()) item->setPressed(false);
    // The lift point decides, not the last pressed look. Enabled state and parent are tested again
    // because both may have changed during the touch: an item taken out of this menu meanwhile
    // does not fire.
    if (fire && over && enabled_ && item->enabled() && item->parent() == this) item->trigger();
}

void Menu::onExit() {
    if (held_) {
        held_->setPressed(false);
        held_.reset();
    }
    touchId_ = -1;
    Layer::onExit();
}

}  // namespace engine
