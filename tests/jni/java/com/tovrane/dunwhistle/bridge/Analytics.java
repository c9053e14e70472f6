package com.tovrane.dunwhistle.bridge;

import com.tovrane.dunwhistle.Calls;

public class Analytics {
    public static void setTrackerWithTrackingId(String id) { Calls.record("setTrackerWithTrackingId"); }
    public static void sendScreen(String name) { Calls.record("sendScreen " + name); }
}
