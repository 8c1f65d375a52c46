/*
 * Holds the state and looks of the items that a menu drives through setPressed and trigger. The
 * base class keeps the flags and the callback, the picture items turn the flags into one visible
 * child, and the toggle passes them on to the items it holds. Overriding setters call the base
 * version first, because showLook reads the flags it stores.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace engine {

bool MenuItem::init(Callback callback) {
    if (!Node::init()) return false;
    callback_ = std::move(callback);
    setAnchor({0.5f, 0.5f});
    // Menus fade their items, and items their pictures.
    setCascadeOpacity(true);
    setCascadeColor(true);
    return true;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

void MenuItem::setPressed(bool pressed) {
    pressed_ = pressed;
}

void MenuItem::trigger() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item, or rebuild the menu around it; it stays alive until the call returns.
    Ref<MenuItem> keep(this);
    // Runs a copy, since the callback may call setCallback on this item and so replace the stored
    // function while it is still running.
    Callback callback = callback_;
    callback(this);
}

bool MenuItem::contains(Vec2 world) const {
    // Testing in the item's own space lets the plain rectangle hold for moved, scaled or rotated
    // items too.
    Vec2 local = toNodeSpace(world);
    return Rect{{}, contentSize()}.contains(local);
}

bool SpriteItem::init(Node* normal, Node* pressed, Node* disabled, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    // The normal look is required because it gives the item its size and stands in for the others;
    // those may be null.
    if (!ENGINE_CHECK(normal, "a menu item needs a normal image")) return false;
    setNormalLook(normal);
    setPressedLook(pressed);
    setDisabledLook(disabled);
    return true;
}

void SpriteItem::replace(Ref<Node>& slot, Node* image) {
    // Without this return, setting the same node again would take it out and add it back.
    if (slot.get() == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // Looks share the item's bottom-left corner, so looks of different sizes line up there.
        image->setAnchor({0, 0});
        image->setPosition({0, 0});
        addChild(image);
    }
    showLook();
}

void SpriteItem::setNormalLook(Node* image) {
    replace(normalLook_, image);
    // Only the normal look sets the touch area, so it does not change with the state. Clearing
    // that look keeps the last size.
    if (normalLook_) setContentSize(normalLook_->contentSize());
}

void SpriteItem::setPressedLook(Node* image) {
    replace(pressedLook_, image);
}

void SpriteItem::setDisabledLook(Node* image) {
    replace(disabledLook_, image);
}

void SpriteItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showLook();
}

void SpriteItem::setPressed(bool pressed) {
    MenuItem::setPressed(pressed);
    showLook();
}

// Disabled wins over pressed: an item that is both, with no disabled look, shows the normal one.
void SpriteItem::showLook() {
    Node* shown = normalLook_;
    if (!enabled()) {
        if (disabledLook_) shown = disabledLook_;
    } else if (pressed() && pressedLook_) {
        shown = pressedLook_;
    }
    for (Node* image : {normalLook_.get(), pressedLook_.get(), disabledLook_.get()})
        if (image) image->setVisible(image == shown);
}

NodeInfo SpriteItem::info() const {
    NodeInfo info{"MenuItem"};
    if (normalLook_) info.picture = normalLook_->info().picture;
    return info;
}

bool ImageItem::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                     Callback callback) {
    auto load = [](const std::string& name) -> Node* { return name.empty() ? nullptr : Sprite::create(name); };
    return SpriteItem::init(load(normal), load(pressed), load(disabled), std::move(callback));
}

bool ToggleItem::init(std::vector<MenuItem*> items, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    for (MenuItem* item : items) {
        // Null entries are skipped, so indices count only the items kept.
        if (!ENGINE_CHECK(item, "a toggle item can't hold a null item")) continue;
        items_.emplace_back(item);
        addChild(item);
    }
    setIndex(0);
    return true;
}

void ToggleItem::setIndex(int index) {
    if (items_.empty()) return;
    if (!ENGINE_CHECK(index >= 0 && index < int(items_.size()), "toggle index out of range")) return;
    index_ = index;
    MenuItem* shown = items_[index].get();
    Size size = shown->contentSize();
    setContentSize(size);
    for (auto& item : items_) {
        item->setVisible(item.get() == shown);
        // Items are anchored at their middle by MenuItem::init, so this centres each one on the
        // shown item's size.
        item->setPosition({size.width / 2, size.height / 2});
    }
}

MenuItem* ToggleItem::shownItem() const {
    return items_.empty() ? nullptr : items_[index_].get();
}

void ToggleItem::trigger() {
    if (!enabled()) return;
    // Moves on before the callback, which therefore reads the new index; with three items, index 2
    // wraps to 0. The held items' own callbacks are not run.
    if (!items_.empty()) setIndex((index_ + 1) % int(items_.size()));
    MenuItem::trigger();
}

void ToggleItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden items are told too, as a later tap may show them.
    for (auto& item : items_) item->setEnabled(enabled);
}

void ToggleItem::setPressed(bool pressed) {
    MenuItem::setPressed(pressed);
    // Only the shown item hears of this. Menu releases the press before it triggers, so the
    // outgoing item is not left looking pressed.
    if (MenuItem* item = shownItem()) item->setPressed(pressed);
}

NodeInfo ToggleItem::info() const {
    NodeInfo info{"ToggleItem"};
    if (MenuItem* item = shownItem()) info.picture = item->info().picture;
    return info;
}

}  // namespace engine
