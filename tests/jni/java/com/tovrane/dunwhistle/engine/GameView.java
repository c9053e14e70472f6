package com.tovrane.dunwhistle.engine;

import com.tovrane.dunwhistle.Calls;

public class GameView {
    public static void multitouchon() { Calls.record("multitouchon"); }
    public static void multitouchoff() { Calls.record("multitouchoff"); }
}
