/*
 * Shows a title label over an optional nine-slice background and turns a followed touch into a
 * Tapped event. The setters store their value and call layout(), which works out the text, colours
 * and sizes again from the current state. A touch is claimed by its id in touchBegan, and the
 * later touch methods ignore other ids. init must come first, since layout() needs the label and
 * the Normal title and colour that it stores.
 */
#include "engine/widgets/Button.h"

#include <algorithm>

namespace engine {

namespace {
// A pressed button's background darkens by this share, so the finger sees it go down.
constexpr float kPressedShade = 0.75f;
}  // namespace

bool Button::init(Label* title, NineSliceSprite* background) {
    if (!Control::init()) return false;
    setCascadeOpacity(true);
    if (!title) title = Label::create("", "Arial", 12);
    title_ = title;
    background_ = background;
    // The lookups fall back to the Normal entry with at(), which throws if it is missing, so both
    // maps are filled before the first layout().
    titles_[ButtonState::Normal] = title->string();
    colors_[ButtonState::Normal] = title->color();
    if (background) {
        backgroundSize_ = background->contentSize();
        background->setAnchor({0.5f, 0.5f});
        addChild(background, -1);
    }
    title->setAnchor({0.5f, 0.5f});
    addChild(title, 1);
    layout();
    return true;
}

ButtonState Button::state() const {
    if (!enabled()) return ButtonState::Disabled;
    return pressed() ? ButtonState::Pressed : ButtonState::Normal;
}

void Button::setTitle(ButtonState state, const std::string& title) {
    titles_[state] = title;
    layout();
}

std::string Button::title(ButtonState state) const {
    auto found = titles_.find(state);
    return found != titles_.end() ? found->second : titles_.at(ButtonState::Normal);
}

void Button::setTitleColor(ButtonState state, Color color) {
    colors_[state] = color;
    layout();
}

Color Button::titleColor(ButtonState state) const {
    auto found = colors_.find(state);
    return found != colors_.end() ? found->second : colors_.at(ButtonState::Normal);
}

void Button::setFitsTitle(bool fits) {
    fitsTitle_ = fits;
    layout();
}

void Button::setBackgroundSize(Size size) {
    backgroundSize_ = size;
    layout();
}

void Button::setMargins(float horizontal, float vertical) {
    marginX_ = horizontal, marginY_ = vertical;
    layout();
}

void Button::setColor(Color color) {
    Control::setColor(color);
    // The tint is kept unshaded, so repeated layouts darken from the full colour and not from an
    // already darkened one.
    tint_ = color;
    layout();
}

void Button::onEnter() {
    // The title label may have been changed directly since the last layout (its box, its font).
    layout();
    Control::onEnter();
}

void Button::setEnabled(bool enabled) {
    // Disabling calls the virtual setPressed(false) in the base, which already lays out once; the
    // call below is what updates the look on enabling.
    Control::setEnabled(enabled);
    layout();
}

void Button::setPressed(bool pressed) {
    Control::setPressed(pressed);
    layout();
}

void Button::layout() {
    ButtonState now = state();
    std::string text = title(now);
    if (title_->string() != text) title_->setString(text);
    title_->setColor(titleColor(now));
    title_->setVisible(!text.empty());

    Size titleSize = text.empty() ? Size{} : title_->contentSize();
    Size size = titleSize;
    if (background_) {
        // The background may be scaled (pictures drawn for another screen size): fit and measure it as shown.
        float sx = background_->scaleX() != 0 ? background_->scaleX() : 1;
        float sy = background_->scaleY() != 0 ? background_->scaleY() : 1;
        // With a title 100 wide, margins of 12 and a scale of 0.5, the width must be at least (100
        // + 24) / 0.5 = 248, which shows as 124.
        Size back = fitsTitle_ ? Size{std::max(backgroundSize_.width, (titleSize.width + 2 * marginX_) / sx),
                                      std::max(backgroundSize_.height, (titleSize.height + 2 * marginY_) / sy)}
                               : backgroundSize_;
        background_->setContentSize(back);
        float shade = now == ButtonState::Pressed ? kPressedShade : 1;
        background_->setColor(
            {std::uint8_t(tint_.r * shade), std::uint8_t(tint_.g * shade), std::uint8_t(tint_.b * shade), 255});
        size = {std::max(size.width, back.width * sx), std::max(size.height, back.height * sy)};
    } else {
        // A title-only button may be given a larger touch area than its text.
        size = {std::max(size.width, backgroundSize_.width), std::max(size.height, backgroundSize_.height)};
    }
    setContentSize(size);
    Vec2 middle{size.width / 2, size.height / 2};
    title_->setPosition(middle);
    if (background_) background_->setPosition(middle);
}

bool Button::touchBegan(Touch* touch) {
    // Refused while another touch is followed, so a second finger cannot take over the button.
    if (!acceptsTouch(touch)) return false;
    touchId_ = touch->id();
    setPressed(true);
    return true;
}

void Button::touchMoved(Touch* touch) {
    if (touch->id() != touchId_) return;
    bool inside = isTouchInside(touch);
    // Sliding off releases the look but keeps the touch, so sliding back presses it again; the
    // comparison avoids a layout on every move.
    if (inside != pressed()) setPressed(inside);
}

void Button::touchEnded(Touch* touch) {
    if (touch->id() != touchId_) return;
    touchId_ = -1;
    setPressed(false);
    // Emitted last, after the touch is let go, so handlers find the button released and free to be
    // changed or removed. The enabled check covers a button disabled while the finger was down.
    if (isTouchInside(touch) && enabled()) emit(ControlEvent::Tapped);
}

void Button::touchCancelled(Touch* touch) {
    if (touch->id() != touchId_) return;
    touchId_ = -1;
    setPressed(false);
}

NodeInfo Button::info() const {
    NodeInfo info{"Button"};
    if (background_) info.picture = background_->info().picture;
    info.text = title_->string();
    return info;
}

}  // namespace engine
