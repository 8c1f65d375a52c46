#include "engine/input/TextInput.h"

#include "engine/core/Object.h"
#include "engine/platform/Host.h"

namespace engine {
namespace {
TextReceiver* current = nullptr;

void keyboard(bool open, const std::string& text = {}) {
    if (open)
        host::call({"openKeyboard", "(Ljava/lang/String;)V", {text}});
    else
        host::call({"closeKeyboard", "()V", {}});
}

// The receiver, kept alive while it is told something (it may close its dialog in response).
template <class F>
void tell(F&& callback) {
    if (!current) return;
    TextReceiver* receiver = current;
    Ref<Object> keep = dynamic_cast<Object*>(receiver);
    callback(receiver);
}
}  // namespace

TextReceiver::~TextReceiver() {
    if (current == this) {
        current = nullptr;
        keyboard(false);
    }
}

void TextReceiver::enterPressed() {
    textInput::unfocus(this);
}

namespace textInput {

bool focus(TextReceiver* receiver) {
    if (!receiver) return false;
    if (current == receiver) return true;
    if (current && !current->mayLoseFocus()) return false;
    TextReceiver* previous = current;
    current = receiver;
    if (previous) previous->focusLost();
    keyboard(true, receiver->text());
    return true;
}

bool unfocus(TextReceiver* receiver) {
    if (!receiver || current != receiver) return false;
    if (!receiver->mayLoseFocus()) return false;
    current = nullptr;
    keyboard(false);
    receiver->focusLost();
    return true;
}

TextReceiver* focused() {
    return current;
}

void typed(std::string_view utf8) {
    // The host may hand a whole line at once; its line break, if any, is the return key.
    auto lineEnd = utf8.find_first_of("\r\n");
    std::string_view text = utf8.substr(0, lineEnd);
    if (!text.empty()) tell([&](TextReceiver* r) { r->insert(text); });
    if (lineEnd != std::string_view::npos) tell([](TextReceiver* r) { r->enterPressed(); });
}

void deletedBackward() {
    tell([](TextReceiver* r) { r->eraseLast(); });
}

void keyboardClosed() {
    tell([](TextReceiver* r) {
        // The keyboard is gone whatever the receiver thinks; a field that must not lose it opens it again.
        if (r->mayLoseFocus()) {
            current = nullptr;
            r->focusLost();
        } else {
            keyboard(true, r->text());
        }
    });
}

void reset() {
    current = nullptr;
}

}  // namespace textInput
}  // namespace engine
