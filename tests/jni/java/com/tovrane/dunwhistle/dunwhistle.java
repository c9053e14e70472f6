package com.tovrane.dunwhistle;

/** The main activity's part. getAd's object takes the banner's two instance calls. */
public class dunwhistle {
    public static dunwhistle getInstance() { return Calls.record("getInstance"); }
    public static dunwhistle showMore() { return Calls.record("showMore"); }
    public static dunwhistle hideMore() { return Calls.record("hideMore"); }
    public static dunwhistle mainScreenTrue() { return Calls.record("mainScreenTrue"); }
    public static dunwhistle mainScreenFalse() { return Calls.record("mainScreenFalse"); }
    public static void call_multilang(String code) { Calls.record("call_multilang " + code); }
    public static dunwhistle getAd() { return Calls.record("getAd"); }

    public void adshow() { Calls.record("adshow"); }
    public void adhide() { Calls.record("adhide"); }
}
