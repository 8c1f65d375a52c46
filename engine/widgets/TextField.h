#pragma once
// A one-line text box that the host's on-screen keyboard types into, showing a greyed placeholder while it is
// empty. It takes only characters that a saved file can hold (no control character, no broken UTF-8); its
// delegate may refuse a piece of text or the keyboard's closing.
#include <string>
#include <string_view>

#include "engine/input/TextInput.h"
#include "engine/text/Label.h"

namespace engine {

class TextField;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    // Text about to be typed; the return key comes as "\n" before it asks to close the keyboard.
    virtual bool mayInsert(TextField* /*field*/, std::string_view /*text*/) { return true; }
    // The keyboard is about to close, by the return key, the host or the field's owner.
    virtual bool mayCloseKeyboard(TextField* /*field*/) { return true; }
};

class TextField : public Node, public TextReceiver {
public:
    static TextField* create(const std::string& placeholder, const std::string& font, float size, Size box = {},
                             TextAlign align = TextAlign::Center) {
        return engine::create<TextField>(placeholder, font, size, box, align);
    }
    using Node::init;
    bool init(const std::string& placeholder, const std::string& font, float size, Size box, TextAlign align);
    ~TextField() override;

    void setPlaceholder(const std::string& placeholder);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholderColor(Color color);
    void setText(const std::string& text);
    std::string text() const override { return text_; }
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    Label* label() const { return label_; }

    // Asks the host for its keyboard and takes what it types.
    bool openKeyboard();
    // False when the delegate keeps the keyboard open.
    bool closeKeyboard();
    bool editing() const { return textInput::focused() == this; }

    void insert(std::string_view utf8) override;
    void eraseLast() override;
    void enterPressed() override;
    bool mayLoseFocus() override;

    // The text is drawn in the field's colour.
    void setColor(Color color) override;
    void onExit() override;
    NodeInfo info() const override { return {"TextField", {}, text_.empty() ? placeholder_ : text_}; }

private:
    void refresh();

    Ref<Label> label_;
    TextFieldDelegate* delegate_ = nullptr;
    std::string text_, placeholder_;
    Color placeholderColor_{166, 166, 166, 255};
    bool leaving_ = false;
};

}  // namespace engine
