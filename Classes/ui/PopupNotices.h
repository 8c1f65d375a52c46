#pragma once
// The notices that popups post through the engine's notification centre.

// A message popup that the player closed has left its parent; the object is the popup.
inline constexpr const char* kNotificationCenterPopupDidDissapear = "kNotificationCenterPopupDidDissapear";
// The player said yes to starting the game over.
inline constexpr const char* kNotificationGameResetRequested = "kNotificationGameResetRequested";
// The last achievement popup in the queue was closed.
inline constexpr const char* kNotificationAchievementDialogDismissed = "kNotificationAchievementDialogDismissed";
