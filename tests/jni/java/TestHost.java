import com.tovrane.dunwhistle.Calls;
import com.tovrane.dunwhistle.bridge.AndroidJNI;
import com.tovrane.dunwhistle.engine.GameRenderer;
import java.util.function.BooleanSupplier;

/** Plays the part of the activity, from the splash to the level screen, and prints what happens. */
public class TestHost {
    private static native void newContext();
    private static native int pixel(int x, int y);

    private static final GameRenderer game = new GameRenderer();

    public static void main(String[] folders) {
        System.loadLibrary("test_surface");
        System.loadLibrary("dunwhistle");
        game.setFolders(folders[0], folders[1]);
        AndroidJNI.ScaleMyView("50");
        newContext();
        game.init(1024, 768);
        game.frame();
        int playButton = pixel(490, 565);
        System.out.println("splash drawn: " + (playButton != 0));
        if (playButton == 0) {
            // A folder that is no built one starts nothing, and whatever comes after does nothing.
            tap(538, 565);
            game.backKey();
            game.pause();
            game.resume();
            game.frame();
            AndroidJNI.saveShareCallback();
            System.out.println("nothing started");
            return;
        }

        game.pause();
        newContext();
        game.init(1024, 768);
        game.resume();
        game.frame();
        System.out.println("splash restored: " + (pixel(490, 565) == playButton));

        AndroidJNI.ScaleMyView("89");
        playUntil(() -> pixel(512, 700) == 0);
        System.out.println("squeezed");
        AndroidJNI.ScaleMyView("99");
        playUntil(() -> pixel(512, 767) != 0);
        AndroidJNI.isAdColonyAdAvailable();
        AndroidJNI.AdColonyVideoShown();
        AndroidJNI.saveShareCallback();

        // Far more calls than a native frame has room for references, had any leaked.
        for (int i = 0; i < 100; i++) game.backKey();

        tap(538, 565);
        playUntil(() -> Calls.has("mainScreenTrue"));
        playUntil(() -> {
            tap(44, 309);
            return Calls.countOf("SaveImageAndroidJNI") > 0;
        });

        // Once the share button answers again, a drag on it that the system takes away must neither press it nor
        // leave its finger down, which would swallow the next touch.
        playFor(4);
        game.touchDown(0, 44, 309);
        game.touchesMoved(new int[] {0}, new float[] {50, 309});
        game.frame();
        game.touchCancelled(0);
        game.frame();
        System.out.println("shares after a cancelled drag: " + Calls.countOf("SaveImageAndroidJNI"));
        int hidden = Calls.count("hideMore");
        tap(690, 648);
        System.out.println("the next touch plays: " + (Calls.count("hideMore") > hidden));

        playUntil(() -> {
            tap(690, 648);
            return Calls.has("showInterstitialAd");
        });
        System.out.println("done");
    }

    private static void tap(float x, float y) {
        game.touchDown(0, x, y);
        game.touchesMoved(new int[] {0}, new float[] {x + 1, y});
        game.touchUp(0, x + 1, y);
    }

    /**
     * Plays until the game itself has counted this many seconds. The game counts a frame slower than a tenth of a second
     * as only a tenth, so on a slow machine its time falls behind the clock's, and a wait by the clock ends too soon.
     */
    private static void playFor(double seconds) {
        final double longestFrame = 0.1;
        final double[] counted = {0};
        final long[] last = {System.nanoTime()};
        playUntil(() -> {
            long now = System.nanoTime();
            counted[0] += Math.min((now - last[0]) / 1e9, longestFrame);
            last[0] = now;
            return counted[0] >= seconds;
        });
    }

    private static void playUntil(BooleanSupplier condition) {
        long deadline = System.nanoTime() + 120_000_000_000L;
        do {
            if (System.nanoTime() > deadline) throw new IllegalStateException("the game did not get there");
            game.frame();
        } while (!condition.getAsBoolean());
    }
}
