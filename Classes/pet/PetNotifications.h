#pragma once
// The names under which the pet announces its changes; the home screen observes them.
namespace petnotes {
constexpr const char* kPlayfulChanged = "kPetPlayfulChangedNotification";
constexpr const char* kHungryChanged = "kPetHungryChangedNotification";
constexpr const char* kHealthChanged = "kPetHealthChangedNotification";
// Carries the experience before the change (engine::BoxedFloat).
constexpr const char* kXpChanged = "kPetXPChangedNotification";
// Carries the level before the change (engine::BoxedInt).
constexpr const char* kLevelChanged = "kPetLevelChangedNotification";
constexpr const char* kCoinsChanged = "kPetCoinsChangedNotification";
constexpr const char* kTitleChanged = "kPetCurrentTitleChangedNotification";
constexpr const char* kWentSick = "kPetGoToSickStateNotification";
constexpr const char* kWentToSleep = "kPetGoToSleepStateNotification";
constexpr const char* kWokeUp = "kPetGoToAwakeStateNotification";
// Carries the state's announcement (engine::Boxed<std::string>), or none.
constexpr const char* kStatesChanged = "kPetStatesChangedNotification";
constexpr const char* kNewPendingAchievement = "kNotificationNewPendingAchievement";
constexpr const char* kCatAnimationStart = "kNotificationCatAnimationStart";
constexpr const char* kCatAnimationEnd = "kNotificationCatAnimationEnd";
}  // namespace petnotes
