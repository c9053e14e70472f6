package com.tovrane.dunwhistle.bridge;

import com.tovrane.dunwhistle.Calls;

public class Analytics {
    public static void setTrackerWithTrackingId(String id) { Calls.record("setTrackerWithTrackingId"); }
    public static void sendScreen(String name) { Calls.record("sendScreen " + name); }
    public static void setTrackUncaughtExceptions(boolean track) { Calls.record("setTrackUncaughtExceptions"); }
    public static void setDispatchInterval(int seconds) { Calls.record("setDispatchInterval"); }
    public static void setCustomDimension(int index, String value) { Calls.record("setCustomDimension"); }
    public static void sendEvent(String category, String action, String label, int value) {
        Calls.record("sendEvent");
    }
}
