package com.tovrane.dunwhistle;

/** showMore is left out on purpose: the game must do without it. */
public class dunwhistle {
    public static dunwhistle getInstance() { return Calls.record("getInstance"); }
    public static dunwhistle hideMore() { return Calls.record("hideMore"); }
    public static dunwhistle mainScreenTrue() { return Calls.record("mainScreenTrue"); }
    public static dunwhistle mainScreenFalse() { return Calls.record("mainScreenFalse"); }
    public static void call_multilang(String code) { Calls.record("call_multilang " + code); }
}
