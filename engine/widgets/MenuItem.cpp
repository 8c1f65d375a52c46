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

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item, or rebuild the menu around it; it stays alive until the call returns.
    Ref<MenuItem> keep(this);
    Callback callback = callback_;
    callback(this);
}

bool MenuItem::contains(Vec2 world) const {
    Vec2 local = toNodeSpace(world);
    return Rect{{}, contentSize()}.contains(local);
}

bool MenuItemSprite::init(Node* normal, Node* pressed, Node* disabled, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    if (!ENGINE_CHECK(normal, "a menu item needs a normal image")) return false;
    setNormalImage(normal);
    setSelectedImage(pressed);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replace(Ref<Node>& slot, Node* image) {
    if (slot.get() == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchor({0, 0});
        image->setPosition({0, 0});
        addChild(image);
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replace(normal_, image);
    if (normal_) setContentSize(normal_->contentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replace(pressed_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replace(disabled_, image);
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::updateImages() {
    Node* shown = normal_;
    if (!enabled()) {
        if (disabled_) shown = disabled_;
    } else if (isSelected() && pressed_) {
        shown = pressed_;
    }
    for (Node* image : {normal_.get(), pressed_.get(), disabled_.get()})
        if (image) image->setVisible(image == shown);
}

NodeInfo MenuItemSprite::info() const {
    NodeInfo info{"MenuItem"};
    if (normal_) info.picture = normal_->info().picture;
    return info;
}

bool MenuItemImage::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                         Callback callback) {
    auto load = [](const std::string& name) -> Node* { return name.empty() ? nullptr : Sprite::create(name); };
    return MenuItemSprite::init(load(normal), load(pressed), load(disabled), std::move(callback));
}

bool MenuItemToggle::init(std::vector<MenuItem*> items, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    for (MenuItem* item : items) {
        if (!ENGINE_CHECK(item, "a toggle item can't hold a null item")) continue;
        items_.emplace_back(item);
        addChild(item);
    }
    setSelectedIndex(0);
    return true;
}

void MenuItemToggle::setSelectedIndex(int index) {
    if (items_.empty()) return;
    if (!ENGINE_CHECK(index >= 0 && index < int(items_.size()), "toggle index out of range")) return;
    index_ = index;
    MenuItem* shown = items_[index].get();
    Size size = shown->contentSize();
    setContentSize(size);
    for (auto& item : items_) {
        item->setVisible(item.get() == shown);
        item->setPosition({size.width / 2, size.height / 2});
    }
}

MenuItem* MenuItemToggle::selectedItem() const {
    return items_.empty() ? nullptr : items_[index_].get();
}

void MenuItemToggle::activate() {
    if (!enabled()) return;
    if (!items_.empty()) setSelectedIndex((index_ + 1) % int(items_.size()));
    MenuItem::activate();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (auto& item : items_) item->setEnabled(enabled);
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = selectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = selectedItem()) item->unselected();
}

NodeInfo MenuItemToggle::info() const {
    NodeInfo info{"MenuItemToggle"};
    if (MenuItem* item = selectedItem()) info.picture = item->info().picture;
    return info;
}

}  // namespace engine
