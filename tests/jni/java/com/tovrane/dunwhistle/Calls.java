package com.tovrane.dunwhistle;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** Prints each call from the game. With -Dhost.throws=true, every one then fails. */
public final class Calls {
    private static final List<String> received = new ArrayList<>();

    public static dunwhistle record(String call) {
        received.add(call);
        System.out.println("call " + call);
        if (Boolean.getBoolean("host.throws")) throw new IllegalStateException(call);
        return new dunwhistle();
    }

    public static boolean has(String call) {
        return received.contains(call);
    }

    public static int count(String call) {
        return Collections.frequency(received, call);
    }

    /** The calls of that method, whatever they were given. */
    public static long countOf(String method) {
        return received.stream().filter(call -> call.startsWith(method + " ")).count();
    }
}
