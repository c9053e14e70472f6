package com.tovrane.dunwhistle;

public class PellucorActivityWithoutMoreRate {
    public static void showAdColonyVideoAd() { Calls.record("showAdColonyVideoAd"); }
}
