package com.tovrane.dunwhistle.bridge;

import com.tovrane.dunwhistle.Calls;

public class AndroidJNI {
    public static native void ScaleMyView(String number);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();

    public static void SaveImageAndroidJNI(String file) { Calls.record("SaveImageAndroidJNI " + file); }
    public static void SaveImageToGallery(String file) { Calls.record("SaveImageToGallery " + file); }
}
