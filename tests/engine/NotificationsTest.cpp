/*
 * Checks the registry of observers when it is changed in the middle of a post, when a name is
 * registered twice and when an owner dies. Callbacks capture locals by reference and the registry
 * is reached through free functions, so each test forgets its owners or lets them die before it
 * ends.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/scene/Notifications.h"

namespace engine {
namespace {

namespace n = notifications;

TEST(Notifications, ObserversMayForgetThemselvesAndOthersWhileANoticeIsPosted) {
    std::vector<std::string> heard;
    int a = 0, b = 0, c = 0;
    n::observe(&a, "kPetHungryChangedNotification", [&](Object*) {
        heard.push_back("a");
        // Removes the very registration whose callback is running; the captures are still used on
        // the lines after it.
        n::forgetAll(&a);
        n::forget(&b, "kPetHungryChangedNotification");
        n::observe(&c, "kPetHungryChangedNotification", [&](Object*) { heard.push_back("c"); });
    });
    n::observe(&b, "kPetHungryChangedNotification", [&](Object*) { heard.push_back("b"); });
    n::post("kPetHungryChangedNotification");
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));  // b was forgotten, c arrived after the post began
    n::post("kPetHungryChangedNotification");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));
    n::forgetAll(&c);
}

TEST(Notifications, AnOwnerHasOneRegistrationPerName) {
    int owner = 0, calls = 0;
    n::observe(&owner, "kPetCoinsChangedNotification", [&](Object*) { ++calls; });
    n::observe(&owner, "kPetCoinsChangedNotification", [&](Object*) { calls += 10; });
    n::observe(&owner, "kPetXPChangedNotification", [&](Object*) { calls += 100; });
    n::post("kPetCoinsChangedNotification");
    n::post("kPetXPChangedNotification");
    n::post("kNobodyListens");
    // The first registration for a name stays and the second is ignored: 1 + 100 = 101. Replacing
    // it would give 110, and keeping both 111.
    EXPECT_EQ(calls, 101);
    n::forgetAll(&owner);
    n::post("kPetCoinsChangedNotification");
    EXPECT_EQ(calls, 101);
}

TEST(Notifications, AnObjectThatDiesWithoutForgettingIsNoLongerCalled) {
    struct Listener : Object {
        int* calls;
    };
    int calls = 0;
    auto* listener = new Listener();
    listener->calls = &calls;
    n::observe(listener, "kPetHappyChangedNotification", [listener](Object*) { ++*listener->calls; });
    n::post("kPetHappyChangedNotification");
    // Drops the only reference, so the listener is destroyed while still registered.
    listener->release();
    n::post("kPetHappyChangedNotification");  // would reach into the dead listener
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
