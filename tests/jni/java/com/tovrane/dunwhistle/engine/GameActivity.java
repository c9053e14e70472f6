package com.tovrane.dunwhistle.engine;

import com.tovrane.dunwhistle.Calls;

public class GameActivity {
    public static void showInterstitialAd() { Calls.record("showInterstitialAd"); }
    public static void showMessageBox(String title, String text) { Calls.record("showMessageBox " + title + "|" + text); }
}
