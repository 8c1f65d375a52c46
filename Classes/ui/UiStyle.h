#pragma once
// The pictures, faces and colours that the popups share.
#include "engine/core/Geometry.h"

namespace uiStyle {
// Frames of the sheet "main", which the screens load before they show a popup.
inline constexpr const char* kWindowFrame = "notification_window.png";
inline constexpr const char* kOkButtonFrame = "small_okbutton.png";
inline constexpr const char* kGlowFramePrefix = "notificationglow0";
inline constexpr const char* kGlowRestFrame = "notificationglow0030.png";
// Loose pictures.
inline constexpr const char* kCloudPicture = "text_cloud.png";
inline constexpr const char* kWideButtonPicture = "minigame_common/button/btn_bg.png";
inline constexpr const char* kBlackPadPicture = "black_pad.png";

inline constexpr const char* kMessageFont = "fonts/proximanovaextrabold.ttf";
inline constexpr const char* kButtonFont = "fonts/proximanovabold.ttf";
// The warm brown of message text.
inline constexpr engine::Color kMessageBrown{102, 51, 0, 255};
}  // namespace uiStyle
