#pragma once
// A push button: a nine-slice background, a title, or both. The title takes its text and colour from the
// button's state; its handlers hear of a touch that began on it and was lifted on it. By default the background
// grows to fit the title; buttons drawn as pictures keep their background's own size instead.
#include <map>
#include <string>

#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/NineSlice.h"

namespace engine {

enum class ButtonState { Normal, Pressed, Disabled };

class Button : public Control {
public:
    // A picture button.
    static Button* create(NineSliceSprite* background) {
        return engine::create<Button>(static_cast<Label*>(nullptr), background);
    }
    // A title-only button.
    static Button* create(const std::string& title, const std::string& font, float size) {
        return engine::create<Button>(Label::create(title, font, size), nullptr);
    }
    static Button* create(Label* title, NineSliceSprite* background) {
        return engine::create<Button>(title, background);
    }
    using Control::init;
    bool init(Label* title, NineSliceSprite* background);

    // A state without a title or colour of its own shows the normal one.
    void setTitle(ButtonState state, const std::string& title);
    std::string title(ButtonState state) const;
    void setTitleColor(ButtonState state, Color color);
    Color titleColor(ButtonState state) const;
    Label* titleLabel() const { return title_; }
    NineSliceSprite* background() const { return background_; }
    ButtonState state() const;

    // Off: the background keeps its size whatever the title.
    void setFitsTitle(bool fits);
    bool fitsTitle() const { return fitsTitle_; }
    // The background's size before it fits the title; the picture's own size at first.
    void setBackgroundSize(Size size);
    Size backgroundSize() const { return backgroundSize_; }
    // Space around the title when the background fits itself to it.
    void setMargins(float horizontal, float vertical);

    // The colour tints the background; the title keeps its own colours.
    void setColor(Color color) override;
    void setEnabled(bool enabled) override;
    void setPressed(bool pressed) override;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onEnter() override;
    NodeInfo info() const override;

private:
    void layout();

    Ref<Label> title_;
    Ref<NineSliceSprite> background_;
    std::map<ButtonState, std::string> titles_;
    std::map<ButtonState, Color> colors_;
    Size backgroundSize_;
    float marginX_ = 12, marginY_ = 2;
    Color tint_ = Color::white();
    bool fitsTitle_ = true;
};

}  // namespace engine
