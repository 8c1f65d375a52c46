#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/platform/Host.h"
#include "engine/widgets/TextField.h"

namespace engine::testing {
namespace {

// The naming dialog's rules: at most 13 bytes typed, and no closing the keyboard on an empty name.
class NameRules : public TextFieldDelegate {
public:
    bool mayInsert(TextField* field, std::string_view text) override {
        return text == "\n" || field->text().size() < 13;
    }
    bool mayCloseKeyboard(TextField* field) override { return !field->text().empty(); }
};

class Fields : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        host::setHandler([this](const host::Call& call) -> std::optional<host::Result> {
            keyboard.push_back(call.method);
            return host::Result{};
        });
        name = TextField::create("Enter name", "Arial", 25, {300, 40});
        name->setDelegate(&rules);
        scene->addChild(name);
        tick();
    }
    void TearDown() override {
        host::setHandler({});
        textInput::reset();
        WidgetTest::TearDown();
    }

    NameRules rules;
    TextField* name = nullptr;  // the scene holds it
    std::vector<std::string> keyboard;
};

TEST_F(Fields, ShowThePlaceholderUntilSomethingIsTyped) {
    EXPECT_EQ(name->label()->string(), "Enter name");
    name->openKeyboard();
    textInput::typed("Mochi");
    EXPECT_EQ(name->text(), "Mochi");
    EXPECT_EQ(name->label()->string(), "Mochi");
    for (int i = 0; i < 5; ++i) textInput::deletedBackward();
    EXPECT_EQ(name->label()->string(), "Enter name");
}

TEST_F(Fields, OpenAndCloseTheHostsKeyboard) {
    name->openKeyboard();
    textInput::typed("Mochi");
    EXPECT_TRUE(name->closeKeyboard());
    EXPECT_EQ(keyboard, (std::vector<std::string>{"openKeyboard", "closeKeyboard"}));
    EXPECT_FALSE(name->editing());
}

TEST_F(Fields, TheDelegateStopsTypingAtItsLimit) {
    name->openKeyboard();
    textInput::typed("Mochi the gre");  // 13 bytes
    textInput::typed("at");
    EXPECT_EQ(name->text(), "Mochi the gre");
    // Two-byte letters count twice: the seventh still goes in at 12 bytes.
    name->setText("éééééé");
    textInput::typed("é");
    EXPECT_EQ(name->text().size(), 14u);
}

TEST_F(Fields, TheReturnKeyLeavesTheKeyboardOpenWhileTheNameIsEmpty) {
    name->openKeyboard();
    textInput::typed("\n");
    EXPECT_TRUE(name->editing());
    textInput::typed("Mochi\n");
    EXPECT_FALSE(name->editing());
}

TEST_F(Fields, DeletingRemovesWholeCharacters) {
    name->openKeyboard();
    textInput::typed("Miè");
    textInput::deletedBackward();
    EXPECT_EQ(name->text(), "Mi");
}

TEST_F(Fields, ControlCharactersAndBrokenUtf8AreLeftOutAsTheyAreTyped) {
    // A NUL once made the saved name unreadable, and the others a file that was not XML.
    name->openKeyboard();
    textInput::typed(std::string("M\0o", 3));
    textInput::typed("\x01\x1f\x7f\t");
    textInput::typed("c\xC3h\xED\xA0\x80\xEF\xBF\xBE");  // a cut letter, a surrogate, U+FFFE
    textInput::typed("i\xE2\x98\x85");                   // a star stays
    EXPECT_EQ(name->text(), "Mochi\xE2\x98\x85");
}

TEST_F(Fields, AFieldThatLeavesTheScreenGivesUpTheKeyboard) {
    name->openKeyboard();
    name->removeFromParent();
    name = nullptr;
    EXPECT_EQ(textInput::focused(), nullptr);
    EXPECT_EQ(keyboard.back(), "closeKeyboard");
}

}  // namespace
}  // namespace engine::testing
