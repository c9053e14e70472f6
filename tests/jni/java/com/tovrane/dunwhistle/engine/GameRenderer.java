package com.tovrane.dunwhistle.engine;

public class GameRenderer {
    public native void setFolders(String assetFolder, String dataFolder);
    public native void init(int width, int height);
    public native void frame();
    public native void touchDown(int finger, float x, float y);
    public native void touchesMoved(int[] fingers, float[] points);
    public native void touchUp(int finger, float x, float y);
    public native void touchCancelled(int finger);
    public native void backKey();
    public native void pause();
    public native void resume();
}
