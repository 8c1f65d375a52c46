#pragma once
// A push button: a nine-slice background, a title, or both. The title takes its text and colour from the
// button's state; its targets hear of a touch that began on it and was lifted on it. By default the background
// grows to fit the title; buttons drawn as pictures keep their background's own size instead.
#include <map>
#include <string>

#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/NineSlice.h"

namespace engine {

enum class ControlState { Normal, Highlighted, Disabled };

class ControlButton : public Control {
public:
    // A picture button.
    static ControlButton* create(NineSliceSprite* background) {
        return engine::create<ControlButton>(static_cast<Label*>(nullptr), background);
    }
    // A title-only button.
    static ControlButton* create(const std::string& title, const std::string& font, float size) {
        return engine::create<ControlButton>(Label::create(title, font, size), nullptr);
    }
    static ControlButton* create(Label* title, NineSliceSprite* background) {
        return engine::create<ControlButton>(title, background);
    }
    using Control::init;
    bool init(Label* title, NineSliceSprite* background);

    // A state without a title or colour of its own shows the normal one.
    void setTitle(ControlState state, const std::string& title);
    std::string title(ControlState state) const;
    void setTitleColor(ControlState state, Color color);
    Color titleColor(ControlState state) const;
    Label* titleLabel() const { return title_; }
    NineSliceSprite* background() const { return background_; }
    ControlState state() const;

    // Off: the background keeps its preferred size whatever the title.
    void setAdjustBackgroundImage(bool adjust);
    bool adjustBackgroundImage() const { return adjust_; }
    void setPreferredSize(Size size);
    Size preferredSize() const { return preferred_; }
    // Space around the title when the background fits itself to it.
    void setMargins(float horizontal, float vertical);

    // The colour tints the background; the title keeps its own colours.
    void setColor(Color color) override;
    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;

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
    std::map<ControlState, std::string> titles_;
    std::map<ControlState, Color> colors_;
    Size preferred_;
    float marginX_ = 12, marginY_ = 2;
    Color tint_ = Color::white();
    bool adjust_ = true;
};

}  // namespace engine
