/*
 * Shows a title label over an optional background and reports a touch that is lifted inside it as
 * TouchUpInside. Each setter records its value and ends in layout(), which applies the current
 * state's text and colour, sizes the background around the title and sets the content size. The
 * touch methods follow one finger through touchId_ and change the highlight, which leads back to
 * layout(). init has to run before any of this, as it supplies the label and the Normal entries.
 */
#include "engine/widgets/ControlButton.h"

#include <algorithm>

namespace engine {

namespace {
// A pressed button's background darkens by this share, so the finger sees it go down.
constexpr float kPressedShade = 0.75f;
}  // namespace

bool ControlButton::init(Label* title, NineSliceSprite* background) {
    if (!Control::init()) return false;
    setCascadeOpacity(true);
    if (!title) title = Label::create("", "Arial", 12);
    title_ = title;
    background_ = background;
    // Normal is the fallback for states without an entry of their own, so its title and colour
    // must exist before layout() looks them up.
    titles_[ControlState::Normal] = title->string();
    colors_[ControlState::Normal] = title->color();
    if (background) {
        // The background's own size becomes the starting preferred size, which acts as a minimum
        // when fitting and as the exact size otherwise.
        preferred_ = background->contentSize();
        background->setAnchor({0.5f, 0.5f});
        addChild(background, -1);
    }
    title->setAnchor({0.5f, 0.5f});
    addChild(title, 1);
    layout();
    return true;
}

ControlState ControlButton::state() const {
    // Disabled is tested first, so it wins over a highlight that is still set.
    if (!enabled()) return ControlState::Disabled;
    return highlighted() ? ControlState::Highlighted : ControlState::Normal;
}

void ControlButton::setTitle(ControlState state, const std::string& title) {
    titles_[state] = title;
    layout();
}

std::string ControlButton::title(ControlState state) const {
    auto found = titles_.find(state);
    return found != titles_.end() ? found->second : titles_.at(ControlState::Normal);
}

void ControlButton::setTitleColor(ControlState state, Color color) {
    colors_[state] = color;
    layout();
}

Color ControlButton::titleColor(ControlState state) const {
    auto found = colors_.find(state);
    return found != colors_.end() ? found->second : colors_.at(ControlState::Normal);
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    adjust_ = adjust;
    layout();
}

void ControlButton::setPreferredSize(Size size) {
    preferred_ = size;
    layout();
}

void ControlButton::setMargins(float horizontal, float vertical) {
    marginX_ = horizontal, marginY_ = vertical;
    layout();
}

void ControlButton::setColor(Color color) {
    Control::setColor(color);
    // A separate copy of the tint lets layout() return to the full colour once the highlight ends.
    tint_ = color;
    layout();
}

void ControlButton::onEnter() {
    // The title label may have been changed directly since the last layout (its box, its font).
    layout();
    Control::onEnter();
}

void ControlButton::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    layout();
}

void ControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    layout();
}

void ControlButton::layout() {
    ControlState now = state();
    std::string text = title(now);
    // The label is given a new string only when the text differs, and this comes before its size
    // is read below, so the measurement belongs to the current state's title.
    if (title_->string() != text) title_->setString(text);
    title_->setColor(titleColor(now));
    title_->setVisible(!text.empty());

    // An empty title counts as zero size, but the margins still apply when a background is fitted.
    Size titleSize = text.empty() ? Size{} : title_->contentSize();
    Size size = titleSize;
    if (background_) {
        // The background may be scaled (pictures drawn for another screen size): fit and measure it as shown.
        float sx = background_->scaleX() != 0 ? background_->scaleX() : 1;
        float sy = background_->scaleY() != 0 ? background_->scaleY() : 1;
        Size back = adjust_ ? Size{std::max(preferred_.width, (titleSize.width + 2 * marginX_) / sx),
                                   std::max(preferred_.height, (titleSize.height + 2 * marginY_) / sy)}
                            : preferred_;
        background_->setPreferredSize(back);
        float shade = now == ControlState::Highlighted ? kPressedShade : 1;
        // Highlighted, a channel of 200 becomes 150. Alpha is set to 255 whatever the tint's alpha
        // is.
        background_->setColor(
            {std::uint8_t(tint_.r * shade), std::uint8_t(tint_.g * shade), std::uint8_t(tint_.b * shade), 255});
        // The background's size is multiplied by its scale again, so the content size, and with it
        // the touch area, matches what is shown and never falls below the title.
        size = {std::max(size.width, back.width * sx), std::max(size.height, back.height * sy)};
    } else {
        // A title-only button may be given a larger touch area than its text.
        size = {std::max(size.width, preferred_.width), std::max(size.height, preferred_.height)};
    }
    setContentSize(size);
    Vec2 middle{size.width / 2, size.height / 2};
    title_->setPosition(middle);
    if (background_) background_->setPosition(middle);
}

bool ControlButton::touchBegan(Touch* touch) {
    if (!acceptsTouch(touch)) return false;
    // Remembering the id ties the later move, end and cancel calls to this finger.
    touchId_ = touch->id();
    setHighlighted(true);
    return true;
}

void ControlButton::touchMoved(Touch* touch) {
    if (touch->id() != touchId_) return;
    bool inside = isTouchInside(touch);
    if (inside != highlighted()) setHighlighted(inside);
}

void ControlButton::touchEnded(Touch* touch) {
    if (touch->id() != touchId_) return;
    // The id is cleared and the highlight dropped before the actions are sent, so a handler sees a
    // button that is no longer being touched.
    touchId_ = -1;
    setHighlighted(false);
    if (isTouchInside(touch) && enabled()) sendActions(ControlEvent::TouchUpInside);
}

void ControlButton::touchCancelled(Touch* touch) {
    if (touch->id() != touchId_) return;
    // Ends like a lifted touch, but sends no action.
    touchId_ = -1;
    setHighlighted(false);
}

NodeInfo ControlButton::info() const {
    NodeInfo info{"ControlButton"};
    if (background_) info.picture = background_->info().picture;
    // Reports the text the label holds now, which follows the current state and may differ from
    // the Normal title.
    info.text = title_->string();
    return info;
}

}  // namespace engine
