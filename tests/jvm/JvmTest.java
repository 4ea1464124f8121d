package com.verdalune.game;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Loads the game into a real JVM, beside small stand-ins for the application's classes. */
public class JvmTest {
    private static final List<String> calls = new ArrayList<>();

    private static native void callOut();
    private static native void listen();
    private static native void runFrame();

    public static void main(String[] libraries) throws InterruptedException {
        for (String library : libraries)
            System.load(library);
        callsGoOutAndFailingOnesDoNothing();
        callbacksFromAnotherThreadArriveOnTheMainThread();
    }

    private static void callsGoOutAndFailingOnesDoNothing() {
        callOut();
        expect("main openMailIntent [phone-1, \u06af\u0646\u062f\u0645 \ud83c\udf3e]",
               "main startPurchase [6000000000]",
               "main SetNotification [ripe, , 7, 5000000000]",
               "main SetDailyNotification [daily, text, 8, 1, 2, 3]",
               "main CancelNotification [7]");
    }

    private static void callbacksFromAnotherThreadArriveOnTheMainThread() throws InterruptedException {
        listen();
        Thread store = new Thread(() -> {
            PlatformLink.purchaseCompleted("sku", "order", "token");
            PlatformLink.consumptionCompleted("sku", null, null);
            for (int code : new int[] {0, -1, -4})
                PlatformLink.adEvent(code);
        });
        store.start();
        store.join();
        expect();
        runFrame();
        expect("main startConsumption [sku order token]", "main queryInventory []", "main showAd [ready]",
               "main loadAd [skip]");
    }

    static void record(String method, Object... arguments) {
        calls.add(Thread.currentThread().getName() + " " + method + " " + Arrays.toString(arguments));
    }

    private static void expect(String... expected) {
        if (!calls.equals(List.of(expected)))
            throw new AssertionError("expected " + List.of(expected) + " but got " + calls);
        calls.clear();
    }
}

class GameActivity {
    static String getUDID() { return "phone-1"; }
}

class PlatformLink {
    static native void purchaseCompleted(String sku, String orderId, String token);
    static native void consumptionCompleted(String sku, String orderId, String token);
    static native void adEvent(int code);

    static long getTimestamp() { return 6_000_000_000L; }
    static void restartGame() { throw new IllegalStateException(); }
    static void openMailIntent(String recipient, String body) { JvmTest.record("openMailIntent", recipient, body); }
    static void startPurchase(String sku) { JvmTest.record("startPurchase", sku); }
    static void startConsumption(String sku) { JvmTest.record("startConsumption", sku); }
    static void queryInventory() { JvmTest.record("queryInventory"); }
    static void loadAd(String zone) { JvmTest.record("loadAd", zone); }
    static void showAd(String zone) { JvmTest.record("showAd", zone); }
}

class LocalNotifReceiver {
    static void SetNotification(String title, String text, int id, long delay) {
        JvmTest.record("SetNotification", title, text, id, delay);
    }

    static void SetDailyNotification(String title, String text, int id, int hour, int minute, int second) {
        JvmTest.record("SetDailyNotification", title, text, id, hour, minute, second);
    }

    static void CancelNotification(int id) { JvmTest.record("CancelNotification", id); }
}
