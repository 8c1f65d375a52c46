#pragma once
// Calls to the phone host's Java side: the device identifier, the system alarm, vibration, sharing, the hero
// game's melody player and keeping the screen on, each a static method of the host's one class by its name
// and JNI signature. A host without one of these methods skips the call.
#include <string>

// Empty when the host cannot say.
std::string getDeviceIdAndroid();
void setAlarm(int hour, int minute, const std::string& sound, int repeat);
void cancelAlarm();
void vibrate();
// Melody 1 to 5.
void playZumiHeroMelody(int melody);
void stopZumiHeroMelody();
void pauseZumiHeroMelody();
void resumeZumiHeroMelody();
void setZumiHeroMute(bool mute);
// An empty picture path shares the message alone.
void facebookShareAndroid(const std::string& imagePath, const std::string& message);
void twitterShareAndroid(const std::string& imagePath, const std::string& message);
void emailShareAndroid(const std::string& imagePath, const std::string& message);
void facebookShareAndroid(const std::string& message);
void twitterShareAndroid(const std::string& message);
void emailShareAndroid(const std::string& message);
void likeScreenshot(const std::string& imagePath);
void setScreenOn(bool on);
