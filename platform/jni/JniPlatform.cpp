// The phone's platform: loading this library connects the game to the Java side of the application.

#include "platform/Platform.h"
#include "platform/jni/JavaClass.h"

namespace platform::jni {
namespace {

using Text = const std::string&;

// In these signatures the parentheses hold the parameter types and the letter after them is the
// result, V for void. They must match the Java declarations exactly, or the method is not found
// and the call does nothing.
constexpr const char* kNothing = "()V";
constexpr const char* kOneText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

/// Passes each service on to a static method of one of the application's Java classes.
class JniPlatform : public Platform
{
public:
    // Each member looks its class up as it is built, so the whole object has to be created during
    // JNI_OnLoad. A class that is not found leaves its member inactive, while the other three
    // still work.
    explicit JniPlatform(JavaVM& machine)
        : activity_(machine, "com/verdalune/game/GameActivity"), link_(machine, "com/verdalune/game/PlatformLink"),
          receiver_(machine, "com/verdalune/game/LocalNotifReceiver"),
          analytics_(machine, "com/verdalune/game/AnalyticsLink")
    {
    }

    // The device id comes from the activity class, unlike the other queries, which go to
    // PlatformLink. If Java throws, the caller gets an empty text.
    std::string deviceId() override { return activity_.callForText("getUDID"); }
    std::string deviceInfo() override { return link_.callForText("getDeviceInfo"); }
    std::int64_t timestamp() override { return link_.callForLong("getTimestamp"); }
    void restartApplication() override { link_.call("restartGame", kNothing); }

    void openUrl(Text url) override { link_.call("openUrl", kOneText, {url}); }
    // Recipient and body have the same type, so the signature cannot catch a swap; their order
    // here must be the order of the Java parameters.
    void openMail(Text recipient, Text body) override { link_.call("openMailIntent", kTwoTexts, {recipient, body}); }
    void showRateUs() override { link_.call("showRateUs", kNothing); }

    void startPurchase(Text sku) override { link_.call("startPurchase", kOneText, {sku}); }
    void startConsumption(Text sku) override { link_.call("startConsumption", kOneText, {sku}); }
    void queryInventory() override { link_.call("queryInventory", kNothing); }
    void loadAd(Text zone) override { link_.call("loadAd", kOneText, {zone}); }
    void showAd(Text zone) override { link_.call("showAd", kOneText, {zone}); }

    void setNotification(Text title, Text text, int id, std::int64_t delay) override
    {
        // "IJ" wants a 32-bit and then a 64-bit integer. The explicit jlong makes the variant hold
        // exactly that alternative, whichever type std::int64_t is on the platform.
        receiver_.call("SetNotification", "(Ljava/lang/String;Ljava/lang/String;IJ)V", {title, text, id, jlong{delay}});
    }
    void setDailyNotification(Text title, Text text, int id, int hour, int minute, int second) override
    {
        // The four I's stand for id, hour, minute and second, in this order.
        receiver_.call("SetDailyNotification", "(Ljava/lang/String;Ljava/lang/String;IIII)V",
                       {title, text, id, hour, minute, second});
    }
    void cancelNotification(int id) override { receiver_.call("CancelNotification", "(I)V", {id}); }
    void deferNotifications() override { link_.call("deferLocalNotificationUntilTime", kNothing); }

    void updatePushTags(Text key, Text value) override { link_.call("updatePushServiceTags", kTwoTexts, {key, value}); }
    void setPushUsername(Text name) override { link_.call("setParseUsername", kOneText, {name}); }
    void setPushPlatform(Text name) override { link_.call("setParsePlatform", kOneText, {name}); }

    void startAnalytics(Text appToken, Text environment, bool bufferEvents) override
    {
        // The bool stays a bool in the variant and fills the Z of the signature.
        analytics_.call("start", "(Ljava/lang/String;Ljava/lang/String;Z)V", {appToken, environment, bufferEvents});
    }
    void trackEvent(Text token) override { analytics_.call("trackEvent", kOneText, {token}); }
    void trackRevenue(Text token, Text currency, double amount) override
    {
        // The amount crosses as a Java double, the D at the end of the parameters.
        analytics_.call("trackRevenue", "(Ljava/lang/String;Ljava/lang/String;D)V", {token, currency, amount});
    }
    // The flag chooses between two Java methods and is not passed itself: true calls onPause,
    // false calls onResume.
    void setAnalyticsPaused(bool paused) override { analytics_.call(paused ? "onPause" : "onResume", kNothing); }
    void setAnalyticsDimension(Text name) override { link_.call("setGameAnalyticsCustomDimension1", kOneText, {name}); }

private:
    JavaClass activity_;
    JavaClass link_;
    JavaClass receiver_;
    JavaClass analytics_;
};

} // namespace
} // namespace platform::jni

using platform::jni::toUtf8;

extern "C" {

// The JVM calls this once, when the library is loaded.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*)
{
    // Being static, the object outlives this function, so the pointer handed to install stays
    // valid afterwards.
    static platform::jni::JniPlatform phone(*machine);
    platform::install(&phone);
    // The JVM refuses the library if it does not support the returned version, which is the same
    // one that environmentOf asks for.
    return JNI_VERSION_1_6;
}

// The JVM finds the function by its name, made of package, class and method, so renaming either
// side breaks the link. A null text from Java reaches the listener as an empty one.
JNIEXPORT void Java_com_verdalune_game_PlatformLink_purchaseCompleted(JNIEnv* env, jclass, jstring sku, jstring orderId,
                                                                      jstring token)
{
    platform::listener().purchaseCompleted(toUtf8(*env, sku), toUtf8(*env, orderId), toUtf8(*env, token));
}

JNIEXPORT void Java_com_verdalune_game_PlatformLink_consumptionCompleted(JNIEnv* env, jclass, jstring sku,
                                                                         jstring orderId, jstring token)
{
    platform::listener().consumptionCompleted(toUtf8(*env, sku), toUtf8(*env, orderId), toUtf8(*env, token));
}

JNIEXPORT void Java_com_verdalune_game_PlatformLink_adEvent(JNIEnv*, jclass, jint code)
{
    // The listener runs on whichever thread Java called from, and the code is handed on unchanged.
    platform::listener().adEvent(code);
}

} // extern "C"
