/*
 * Checks that each bridge function reaches the host as one call with the right method name, JNI
 * signature and arguments. The fixture installs a handler that records calls and answers them; a
 * test runs a bridge function and then inspects the record. Java methods are looked up by name and
 * signature together, so both are compared as exact text. The last test swaps the handler to act
 * as a host that lacks the method, then removes it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/HostBridge.h"
#include "engine/platform/Host.h"

namespace {

using engine::host::Argument;
using engine::host::Call;

class HostBridge : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        engine::host::setHandler([this](const Call& call) -> std::optional<engine::host::Result> {
            calls.push_back(call);
            // The device identifier needs a string answer. Other methods get monostate, a result
            // without a value, which is different from the nullopt that means the host has no such
            // method.
            if (call.method == "deviceId") return deviceId;
            return std::monostate{};
        });
    }
    void TearDown() override { engine::host::setHandler(nullptr); }

    std::vector<Call> calls;
    std::string deviceId = "ab12";
};

TEST_F(HostBridge, EveryCallNamesItsMethodWithItsExactSignature) {
    const std::string null;  // an empty picture path passes a null reference
    struct Case {
        std::function<void()> call;
        const char* method;
        const char* signature;
        std::vector<Argument> arguments;
    };
    const Case cases[] = {
        {[] { setAlarm(7, 30, "BirdAlarm.mp3", 2); },
         "setZumiWatchAlarm",
         "(IILjava/lang/String;Z)V",
         {7, 30, std::string("BirdAlarm.mp3"), true}},
        {[] { setAlarm(23, 5, "x.mp3", 0); },
         "setZumiWatchAlarm",
         "(IILjava/lang/String;Z)V",
         {23, 5, std::string("x.mp3"), false}},
        {cancelAlarm, "cancelZumiWatchAlarm", "()V", {}},
        {vibrate, "vibrate", "()V", {}},
        {[] { playZumiHeroMelody(5); }, "playZumiHeroMelody", "(I)V", {5}},
        {stopZumiHeroMelody, "stopZumiHeroMelody", "()V", {}},
        {pauseZumiHeroMelody, "pauseZumiHeroMelody", "()V", {}},
        {resumeZumiHeroMelody, "resumeZumiHeroMelody", "()V", {}},
        {[] { setZumiHeroMute(true); }, "setZumiHeroMute", "(Z)V", {true}},
        {[] { facebookShareAndroid("/s/zumira_screenshot.jpg", "See how my Zumira looks :)"); },
         "facebookShare",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {std::string("/s/zumira_screenshot.jpg"), std::string("See how my Zumira looks :)")}},
        {[] { twitterShareAndroid("/s/p.jpg", "m"); },
         "twitterShare",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {std::string("/s/p.jpg"), std::string("m")}},
        {[] { emailShareAndroid("/s/p.jpg", "m"); },
         "emailShare",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {std::string("/s/p.jpg"), std::string("m")}},
        {[] { facebookShareAndroid("Mochi 🐱 & <friends>"); },
         "facebookShare",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {nullptr, std::string("Mochi 🐱 & <friends>")}},
        {[] { twitterShareAndroid("m"); },
         "twitterShare",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {nullptr, std::string("m")}},
        {[] { emailShareAndroid("m"); },
         "emailShare",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {nullptr, std::string("m")}},
        {[] { likeScreenshot("/s/p.jpg"); }, "likeScreenshot", "(Ljava/lang/String;)V", {std::string("/s/p.jpg")}},
        {[] { likeScreenshot(""); }, "likeScreenshot", "(Ljava/lang/String;)V", {nullptr}},
        {[] { setScreenOn(false); }, "setScreenOn", "(Z)V", {false}},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that a size of 1 shows this function made one call and no
        // more.
        calls.clear();
        c.call();
        // Has to stop the test on failure, because the next lines index calls[0].
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].method, c.method);
        EXPECT_EQ(calls[0].signature, c.signature) << c.method;
        EXPECT_EQ(calls[0].arguments, c.arguments) << c.method;
    }
}

TEST_F(HostBridge, TheDeviceIdentifierIsCopiedAndEmptyWhenTheHostLacksIt) {
    EXPECT_EQ(getDeviceIdAndroid(), "ab12");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "deviceId");
    EXPECT_EQ(calls[0].signature, "()Ljava/lang/String;");

    engine::host::setHandler([](const Call&) { return std::nullopt; });  // no such method
    // A missing method and a missing host both give an empty string, so a caller cannot tell them
    // apart.
    EXPECT_EQ(getDeviceIdAndroid(), "");
    vibrate();                          // skipped, and nothing breaks
    engine::host::setHandler(nullptr);  // no host at all
    EXPECT_EQ(getDeviceIdAndroid(), "");
}

}  // namespace
