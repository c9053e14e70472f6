package com.tovrane.dunwhistle.bridge;

import com.tovrane.dunwhistle.Calls;

public class MediaManager {
    public static void startSound(String file) { Calls.record("startSound " + file); }
    public static void preLoadSound(String file) { Calls.record("preLoadSound " + file); }
    public static void stopSound(String file) { Calls.record("stopSound " + file); }
    public static void changeVolume(String file, float volume) { Calls.record("changeVolume " + file); }
}
