/*
 * Checks the naming rule alone, then the dialog that applies it to a new kitten. The dialog limits
 * the name in two steps: mayInsert() while typing and okButtonHandle() on the finished text. These
 * tests leave out adopt(), since the kitten must still be in its first state for OK to have
 * something to end.
 */
#include <string>

#include "HomeFixture.h"
#include "engine/storage/Files.h"
#include "mainscreen/NameDialog.h"
#include "pet/PetState.h"
#include "ui/NotificationPopup.h"

namespace {
// Gives null when the dialog cannot be created, so each test asserts on the result before using
// it.
NamePopup* namingDialog(MainScreen* home, Pet* pet) {
    NamePopup* dialog = NamePopup::createWithPet(pet);
    if (dialog) dialog->appearOnParent(home, 900);
    return dialog;
}
}  // namespace

TEST(NameRule, NamesCountBytesUpToThirteen) {
    const std::string twoByteLetter = "\xc3\xa9";  // é
    struct Case {
        std::string name;
        const char* refusal;
    } cases[] = {
        {"", namedialog::kEmptyNameMessage}, {"M", nullptr},
        {"Thirteen1234x", nullptr},          {"Fourteen1234xy", namedialog::kLongNameMessage},
        {std::string(6 * 2, 'a'), nullptr},
    };
    // A null refusal means the name is accepted; EXPECT_STREQ takes two nulls as equal and a null
    // against a text as different.
    for (const Case& c : cases) EXPECT_STREQ(namedialog::refusal(c.name), c.refusal) << c.name;
    std::string seven;
    // Seven letters of two bytes make 14 bytes, one over the limit, though a count of letters
    // would let them pass.
    for (int i = 0; i < 7; ++i) seven += twoByteLetter;
    EXPECT_STREQ(namedialog::refusal(seven), namedialog::kLongNameMessage);
}

TEST_F(HomeTest, TypingStopsAtThirteenBytesButReturnStillWorks) {
    MainScreen* home = goHome();
    NamePopup* dialog = namingDialog(home, cat.get());
    ASSERT_NE(dialog, nullptr);
    engine::TextField* field = dialog->textField();
    // An empty field keeps its keyboard, so that the kitten cannot be left nameless.
    EXPECT_FALSE(dialog->mayCloseKeyboard(field));
    // Twelve bytes leave room for one more; at thirteen a letter is turned away, while the line
    // break still passes because it stands for Return.
    field->setText("abcdefghijkl");
    EXPECT_TRUE(dialog->mayInsert(field, "m"));
    field->setText("abcdefghijklm");
    EXPECT_FALSE(dialog->mayInsert(field, "n"));
    EXPECT_TRUE(dialog->mayInsert(field, "\n"));
    EXPECT_TRUE(dialog->mayCloseKeyboard(field));
    // Six two-byte letters leave room for a seventh, which the OK button then refuses.
    field->setText("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9");
    // The insertion is allowed although 12 + 2 = 14 bytes, so typing alone does not guarantee a
    // valid name.
    EXPECT_TRUE(dialog->mayInsert(field, "\xc3\xa9"));
}

TEST_F(HomeTest, NamingOkRefusesABadNameAndKeepsTheKittenNew) {
    MainScreen* home = goHome();
    NamePopup* dialog = namingDialog(home, cat.get());
    ASSERT_NE(dialog, nullptr);
    const std::string before = cat->getName();
    // One name for each end of the rule: no bytes at all, and 19 bytes against the limit of 13.
    for (const char* bad : {"", "AVeryLongKittenName"}) {
        dialog->textField()->setText(bad);
        dialog->okButtonHandle(nullptr, engine::ControlEvent::Tapped);
        EXPECT_TRUE(cat->getIsInitState()) << bad;
        EXPECT_EQ(cat->getName(), before) << bad;
        EXPECT_TRUE(dialog->isShown()) << bad;
    }
}

TEST_F(HomeTest, OkTappedAgainOverARefusalDoesNotStackAnotherMessage) {
    MainScreen* home = goHome();
    NamePopup* dialog = namingDialog(home, cat.get());
    ASSERT_NE(dialog, nullptr);
    auto messages = [home] {
        int count = 0;
        // The cast gives null for children of other types, so the comparison adds 1 for each
        // message and 0 for the rest.
        for (engine::Node* child : home->children()) count += dynamic_cast<NotificationPopup*>(child) != nullptr;
        return count;
    };
    dialog->textField()->setText("AVeryLongKittenName");
    for (int tap = 0; tap < 3; ++tap) dialog->okButtonHandle(nullptr, engine::ControlEvent::Tapped);
    tick(0.5f);
    EXPECT_EQ(messages(), 1);
}

TEST_F(HomeTest, NamingOkNamesTheKittenEndsItsFirstDayAndSavesIt) {
    MainScreen* home = goHome();
    NamePopup* dialog = namingDialog(home, cat.get());
    ASSERT_NE(dialog, nullptr);
    dialog->textField()->setText("Mitzi");
    dialog->okButtonHandle(nullptr, engine::ControlEvent::Tapped);
    EXPECT_FALSE(cat->getIsInitState());
    EXPECT_EQ(cat->getName(), "Mitzi");
    EXPECT_FALSE(dialog->isShown());

    // A second cat loaded from the save shows that OK stored the name and the ended first state,
    // not merely changed them in memory.
    engine::Ref<ZumiCat> saved = ZumiCat::create("ZumiCat");
    saved->deserialize();
    EXPECT_EQ(saved->getName(), "Mitzi");
    EXPECT_FALSE(saved->getIsInitState());
}
