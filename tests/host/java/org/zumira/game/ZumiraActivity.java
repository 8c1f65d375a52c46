package org.zumira.game;

import java.util.ArrayList;
import java.util.List;

// The host class as the tests play it: every method the game may call records its name and arguments.
// vibrate() is left out on purpose, so that a missing method can be seen to be skipped.
public class ZumiraActivity {
    public static final List<String> calls = new ArrayList<>();
    public static String assets = "";
    public static String saves = "";
    public static String id = "0123456789abcdef0123456789abcdef";

    private static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    public static String deviceId() {
        record("deviceId");
        return id;
    }

    public static String assetRoot() {
        record("assetRoot");
        return assets;
    }

    public static String writablePath() {
        record("writablePath");
        return saves;
    }

    public static void setZumiWatchAlarm(int hour, int minute, String sound, boolean repeat) {
        record("setZumiWatchAlarm " + hour + " " + minute + " " + sound + " " + repeat);
    }

    public static void cancelZumiWatchAlarm() {
        record("cancelZumiWatchAlarm");
    }

    public static void playZumiHeroMelody(int melody) {
        record("playZumiHeroMelody " + melody);
    }

    public static void stopZumiHeroMelody() {
        record("stopZumiHeroMelody");
    }

    public static void pauseZumiHeroMelody() {
        record("pauseZumiHeroMelody");
    }

    public static void resumeZumiHeroMelody() {
        record("resumeZumiHeroMelody");
    }

    public static void setZumiHeroMute(boolean mute) {
        record("setZumiHeroMute " + mute);
    }

    public static void facebookShare(String imagePath, String message) {
        record("facebookShare " + imagePath + " " + message);
    }

    public static void twitterShare(String imagePath, String message) {
        record("twitterShare " + imagePath + " " + message);
    }

    public static void emailShare(String imagePath, String message) {
        record("emailShare " + imagePath + " " + message);
    }

    public static void likeScreenshot(String imagePath) {
        record("likeScreenshot " + imagePath);
    }

    public static void setScreenOn(boolean on) {
        record("setScreenOn " + on);
    }

    public static void openKeyboard(String text) {
        record("openKeyboard " + text);
    }

    public static void closeKeyboard() {
        record("closeKeyboard");
    }

    // For the text tests: what arrived, as its UTF-16 length and text, sent back unchanged.
    public static String echo(String text) {
        record("echo " + text.length() + " " + text);
        return text;
    }

    public static void fail() {
        record("fail");
        throw new IllegalStateException("the host failed");
    }
}
