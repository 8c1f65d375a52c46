#pragma once
// Text typed on the host's keyboard. One receiver has the focus; the host shows its keyboard while it does,
// and delivers UTF-8 text, deletions and the return key to it.
#include <string>
#include <string_view>

namespace engine {

class TextReceiver {
public:
    virtual ~TextReceiver();
    virtual void insert(std::string_view utf8) = 0;
    // The key that deletes the character before the caret.
    virtual void eraseLast() = 0;
    // The return key; the usual answer is to give up the focus, which closes the keyboard.
    virtual void enterPressed();
    // Whether the keyboard may close now (a name field refuses while it is empty).
    virtual bool mayLoseFocus() { return true; }
    // The focus is gone: another receiver took it, or the host closed its keyboard.
    virtual void focusLost() {}
    // The text so far, for a host whose keyboard edits it in a box of its own.
    virtual std::string text() const { return {}; }
};

namespace textInput {
// Takes the focus and asks the host for its keyboard; false if the receiver that has it refuses to let go.
bool focus(TextReceiver* receiver);
// Gives the focus up, if it has it and may, and closes the keyboard; false when it stays.
bool unfocus(TextReceiver* receiver);
TextReceiver* focused();

// The host's input, for the receiver with the focus.
void typed(std::string_view utf8);  // "\n" is the return key
void deletedBackward();
// The host closed its keyboard by itself (the phone's back key while it shows).
void keyboardClosed();
void reset();
}  // namespace textInput

}  // namespace engine
