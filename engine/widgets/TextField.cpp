#include "engine/widgets/TextField.h"

#include "engine/text/Utf8.h"

namespace engine {

bool TextField::init(const std::string& placeholder, const std::string& font, float size, Size box, TextAlign align) {
    if (!Node::init()) return false;
    setAnchor({0.5f, 0.5f});
    placeholder_ = placeholder;
    label_ = Label::create(placeholder, font, size, box, align, VerticalAlign::Center);
    label_->setAnchor({0, 0});
    addChild(label_);
    refresh();
    return true;
}

TextField::~TextField() = default;

void TextField::setPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refresh();
}

void TextField::setPlaceholderColor(Color color) {
    placeholderColor_ = color;
    refresh();
}

void TextField::setText(const std::string& text) {
    text_ = text;
    refresh();
}

void TextField::setColor(Color color) {
    Node::setColor(color);
    refresh();
}

void TextField::refresh() {
    bool empty = text_.empty();
    label_->setString(empty ? placeholder_ : text_);
    label_->setColor(empty ? placeholderColor_ : color());
    setContentSize(label_->contentSize());
}

bool TextField::openKeyboard() {
    return textInput::focus(this);
}

bool TextField::closeKeyboard() {
    return textInput::unfocus(this);
}

void TextField::insert(std::string_view typed) {
    // What the text is saved in could not hold a control character or broken UTF-8: they are left out here.
    std::string kept = utf8::typeable(typed);
    if (kept.empty() || (delegate_ && !delegate_->mayInsert(this, kept))) return;
    text_ += kept;
    refresh();
}

void TextField::eraseLast() {
    if (text_.empty()) return;
    // Back over one whole character: its continuation bytes, then its lead byte.
    std::size_t end = text_.size();
    while (end > 0 && (static_cast<unsigned char>(text_[end - 1]) & 0xC0) == 0x80) --end;
    text_.erase(end > 0 ? end - 1 : 0);
    refresh();
}

void TextField::enterPressed() {
    if (delegate_ && !delegate_->mayInsert(this, "\n")) return;
    closeKeyboard();
}

bool TextField::mayLoseFocus() {
    return leaving_ || !delegate_ || delegate_->mayCloseKeyboard(this);
}

void TextField::onExit() {
    // A field that leaves the screen lets go of the keyboard, whatever its delegate would say.
    if (editing()) {
        leaving_ = true;
        closeKeyboard();
        leaving_ = false;
    }
    Node::onExit();
}

}  // namespace engine
