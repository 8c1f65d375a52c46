package org.zumira.game;

// The renderer side of the phone host: the library's entry points, as the GL thread calls them.
public class ZumiraRenderer {
    // Loaded from here, so that the library belongs to this class's loader.
    public static void load(String path) {
        System.load(path);
    }

    public native void nativeInit(int width, int height);
    public native boolean nativeRender();
    public native void nativeOnPause();
    public native void nativeOnResume();
    public native void nativeTouchesBegin(int id, float x, float y);
    public native void nativeTouchesEnd(int id, float x, float y);
    public native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    public native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);
    public native void nativeBackPressed();
    public native void nativeInsertText(String text);
    public native void nativeDeleteBackward();
    public native void nativeOnSensorChanged(float x, float y, float z, long timestamp);
}
