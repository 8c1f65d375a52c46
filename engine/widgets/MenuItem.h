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
    virtual void setPressed(bool pressed);
    bool pressed() const { return pressed_; }
    // A tap: runs the callback.
    virtual void trigger();
    // Whether a window point lies on the item.
    bool contains(Vec2 world) const;

    NodeInfo info() const override { return {"MenuItem"}; }

private:
    Callback callback_;
    bool enabled_ = true, pressed_ = false;
};

// An item shown by nodes of its own: the normal one, and optionally a pressed and a disabled one. The item
// takes the normal node's size; the other looks fall back to the normal one when missing.
class SpriteItem : public MenuItem {
public:
    static SpriteItem* create(Node* normal, Node* pressed, Node* disabled, Callback callback = {}) {
        return engine::create<SpriteItem>(normal, pressed, disabled, std::move(callback));
    }
    static SpriteItem* create(Node* normal, Node* pressed, Callback callback = {}) {
        return engine::create<SpriteItem>(normal, pressed, nullptr, std::move(callback));
    }
    using MenuItem::init;
    bool init(Node* normal, Node* pressed, Node* disabled, Callback callback);

    void setNormalLook(Node* look);
    void setPressedLook(Node* look);
    void setDisabledLook(Node* look);
    Node* normalLook() const { return normalLook_; }
    Node* pressedLook() const { return pressedLook_; }
    Node* disabledLook() const { return disabledLook_; }

    void setEnabled(bool enabled) override;
    void setPressed(bool pressed) override;
    NodeInfo info() const override;

protected:
    // Shows the look that the item's state asks for.
    void showLook();

private:
    void replace(Ref<Node>& slot, Node* image);
    Ref<Node> normalLook_, pressedLook_, disabledLook_;
};

// An item whose looks are pictures named like Sprite::create names them (a picture file or a sheet frame).
// An empty name means no such look.
class ImageItem : public SpriteItem {
public:
    static ImageItem* create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                             Callback callback = {}) {
        return engine::create<ImageItem>(normal, pressed, disabled, std::move(callback));
    }
    static ImageItem* create(const std::string& normal, const std::string& pressed, Callback callback = {}) {
        return engine::create<ImageItem>(normal, pressed, std::string(), std::move(callback));
    }
    using SpriteItem::init;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, Callback callback);
};

// Several items in one place, one shown at a time; a tap moves to the next one and then runs the callback.
class ToggleItem : public MenuItem {
public:
    static ToggleItem* create(std::vector<MenuItem*> items, Callback callback = {}) {
        return engine::create<ToggleItem>(std::move(items), std::move(callback));
    }
    using MenuItem::init;
    bool init(std::vector<MenuItem*> items, Callback callback);

    // Shows item `index` without running the callback.
    void setIndex(int index);
    int index() const { return index_; }
    MenuItem* shownItem() const;
    const std::vector<Ref<MenuItem>>& items() const { return items_; }

    void trigger() override;
    void setEnabled(bool enabled) override;
    void setPressed(bool pressed) override;
    NodeInfo info() const override;

private:
    std::vector<Ref<MenuItem>> items_;
    int index_ = 0;
};

}  // namespace engine
