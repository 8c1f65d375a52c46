#pragma once
// The items of a menu: a touch area that runs its callback when tapped, with normal, pressed and disabled looks.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    // An item with no picture: a touch area of its content size.
    static MenuItem* create(Callback callback = {}) { return engine::create<MenuItem>(std::move(callback)); }
    bool init() override { return init(Callback{}); }
    bool init(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    // The pressed look, while a finger that began on the item is on it.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    // A tap: runs the callback.
    virtual void activate();
    // Whether a window point lies on the item.
    bool contains(Vec2 world) const;

    NodeInfo info() const override { return {"MenuItem"}; }

private:
    Callback callback_;
    bool enabled_ = true, selected_ = false;
};

// An item shown by nodes of its own: the normal one, and optionally a pressed and a disabled one. The item
// takes the normal node's size; the other looks fall back to the normal one when missing.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* pressed, Node* disabled, Callback callback = {}) {
        return engine::create<MenuItemSprite>(normal, pressed, disabled, std::move(callback));
    }
    static MenuItemSprite* create(Node* normal, Node* pressed, Callback callback = {}) {
        return engine::create<MenuItemSprite>(normal, pressed, nullptr, std::move(callback));
    }
    using MenuItem::init;
    bool init(Node* normal, Node* pressed, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return pressed_; }
    Node* disabledImage() const { return disabled_; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    NodeInfo info() const override;

protected:
    // Shows the look that the item's state asks for.
    void updateImages();

private:
    void replace(Ref<Node>& slot, Node* image);
    Ref<Node> normal_, pressed_, disabled_;
};

// An item whose looks are pictures named like Sprite::create names them (a picture file or a sheet frame).
// An empty name means no such look.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                 Callback callback = {}) {
        return engine::create<MenuItemImage>(normal, pressed, disabled, std::move(callback));
    }
    static MenuItemImage* create(const std::string& normal, const std::string& pressed, Callback callback = {}) {
        return engine::create<MenuItemImage>(normal, pressed, std::string(), std::move(callback));
    }
    using MenuItemSprite::init;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, Callback callback);
};

// Several items in one place, one shown at a time; a tap moves to the next one and then runs the callback.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(std::vector<MenuItem*> items, Callback callback = {}) {
        return engine::create<MenuItemToggle>(std::move(items), std::move(callback));
    }
    using MenuItem::init;
    bool init(std::vector<MenuItem*> items, Callback callback);

    // Shows item `index` without running the callback.
    void setSelectedIndex(int index);
    int selectedIndex() const { return index_; }
    MenuItem* selectedItem() const;
    const std::vector<Ref<MenuItem>>& items() const { return items_; }

    void activate() override;
    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    NodeInfo info() const override;

private:
    std::vector<Ref<MenuItem>> items_;
    int index_ = 0;
};

}  // namespace engine
