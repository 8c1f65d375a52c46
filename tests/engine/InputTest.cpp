/*
 * Feeds typed text, back key presses and tilt into the engine's global input functions and checks
 * which field or layer hears them. A host handler set for each test takes the platform's place and
 * records the method names called, so the keyboard's opening and closing can be compared as a
 * list.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/input/Device.h"
#include "engine/input/TextInput.h"
#include "engine/platform/Host.h"

namespace engine {
namespace {

using testing::SceneTest;

class Input : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Each call is answered with an empty result, after its name is noted in the order it
        // came.
        host::setHandler([this](const host::Call& call) -> std::optional<host::Result> {
            hostCalls.push_back(call.method);
            return host::Result{};
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must go before the fixture does.
        host::setHandler(nullptr);
        SceneTest::TearDown();
    }
    std::vector<std::string> hostCalls;
};

// A name field: it keeps the keyboard while it is empty.
struct NameField : Node, TextReceiver {
    std::string name;
    int unfocused = 0;
    void insert(std::string_view utf8) override { name += utf8; }
    void eraseLast() override {
        // One whole character, however many bytes it takes.
        while (!name.empty()) {
            // In UTF-8 the bytes after a character's first look like 10xxxxxx. For C3 B1 the loop
            // drops B1, sees a continuation, drops C3 and stops.
            bool continuation = (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80;
            name.pop_back();
            if (!continuation) break;
        }
    }
    // Asked when return is typed; refusing keeps both the focus and the keyboard.
    bool mayLoseFocus() override { return !name.empty(); }
    void focusLost() override { ++unfocused; }
};

TEST_F(Input, TypedTextReachesTheFocusedFieldWhichKeepsTheKeyboardWhileEmpty) {
    auto* field = engine::create<NameField>();
    scene->addChild(field);
    textInput::typed("lost");  // nobody has the focus
    EXPECT_TRUE(textInput::focus(field));
    EXPECT_EQ(hostCalls, (std::vector<std::string>{"openKeyboard"}));
    textInput::typed("\n");  // return with an empty name: the keyboard stays
    EXPECT_EQ(textInput::focused(), field);
    textInput::typed("Mimi");
    textInput::typed("\xC3\xB1");  // ñ
    textInput::deletedBackward();
    // The text before the return is inserted first, so the name is no longer empty and the focus
    // may go.
    textInput::typed("!\n");
    EXPECT_EQ(field->name, "Mimi!");
    EXPECT_EQ(textInput::focused(), nullptr);
    EXPECT_EQ(field->unfocused, 1);
    EXPECT_EQ(hostCalls, (std::vector<std::string>{"openKeyboard", "closeKeyboard"}));
}

TEST_F(Input, AFieldThatIsDestroyedGivesUpTheFocus) {
    Ref<NameField> field = engine::create<NameField>();
    textInput::focus(field);
    // The field is in no scene, so nothing in this test keeps it once the Ref is cleared.
    field = nullptr;
    tick();
    EXPECT_EQ(textInput::focused(), nullptr);
    textInput::typed("x");  // goes nowhere, safely
}

TEST_F(Input, TheBackKeyAndTiltReachTheLayersThatAskedForThem) {
    struct Game : Layer {
        int backs = 0;
        float tilt = 0;
        void backKeyPressed() override {
            ++backs;
            removeFromParent();  // the back key often leaves the screen
        }
        void didAccelerate(const Acceleration& a) override { tilt += a.x; }
    };
    auto* game = engine::create<Game>();
    game->setBackKeyEnabled(true);
    game->setAccelerometerEnabled(true);
    auto* deaf = engine::create<Game>();
    // The layer leaves its parent inside its own callback; this Ref keeps it alive for the checks
    // at the end.
    Ref<Game> keep = game;
    scene->addChild(game);
    scene->addChild(deaf);
    device::accelerated({0.25f, 0, 0});
    EXPECT_TRUE(device::wantsAccelerometer());
    device::backPressed();
    // The layer left on the first press, so this one and the tilt of 0.5 must not reach it: backs
    // stays 1 and tilt 0.25.
    device::backPressed();
    device::accelerated({0.5f, 0, 0});
    EXPECT_EQ(game->backs, 1);
    EXPECT_FLOAT_EQ(game->tilt, 0.25f);
    EXPECT_EQ(deaf->backs, 0);
    EXPECT_FALSE(device::wantsAccelerometer());
}

}  // namespace
}  // namespace engine
