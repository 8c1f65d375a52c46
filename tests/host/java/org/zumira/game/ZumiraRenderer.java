package org.zumira.game;

// The renderer side of the phone host: the library's entry points, as the GL thread calls them.
public class ZumiraRenderer {
    // Loaded from here, so that the library belongs to this class's loader.
    public static void load(String path) {
        System.load(path);
    }

    public native void nativeSurfaceCreated(int width, int height);
    public native boolean nativeDrawFrame();
    public native void nativePause();
    public native void nativeResume();
    public native void nativeFingerDown(int id, float x, float y);
    public native void nativeFingerUp(int id, float x, float y);
    public native void nativeFingersMoved(int[] ids, float[] xs, float[] ys);
    public native void nativeFingersCancelled(int[] ids, float[] xs, float[] ys);
    public native void nativeBack();
    public native void nativeTyped(String text);
    public native void nativeErased();
    public native void nativeTilt(float x, float y, float z, long timestamp);
}
