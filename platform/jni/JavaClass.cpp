/*
 * Calls static Java methods by name and turns texts and numbers from one side into the other's
 * form. The constructor looks the class up once and keeps a global reference. Each later call
 * opens a Call, which gets the current thread's JNIEnv, opens a frame for local references and
 * looks the method up. Arguments pass through ToJava on the way out, and a returned text passes
 * through toUtf8 before the Call ends.
 */
#include "platform/jni/JavaClass.h"

#include <utf8.h>

#include <iterator>
#include <vector>

namespace platform::jni {

namespace {

constexpr jint kLocalReferences = 16;

/// Texts cross as UTF-16, because the JVM's own "UTF" calls do not speak real UTF-8 beyond U+FFFF.
struct ToJava
{
    JNIEnv& env;

    jvalue operator()(jint number) const { return {.i = number}; }
    jvalue operator()(jlong number) const { return {.j = number}; }
    jvalue operator()(jdouble number) const { return {.d = number}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(const std::string& text) const
    {
        std::vector<jchar> units;
        // Only the part before the first malformed byte is converted, so utf8to16 has nothing to
        // throw about: "ab\xFFc" crosses as "ab".
        utf8::utf8to16(text.begin(), utf8::find_invalid(text.begin(), text.end()), std::back_inserter(units));
        return {.l = env.NewString(units.data(), static_cast<jsize>(units.size()))};
    }
};

JNIEnv& environmentOf(JavaVM& machine)
{
    void* env = nullptr;
    // A thread the JVM does not know yet is attached on its first call; as a daemon it does not
    // hold up the JVM's shutdown.
    if (machine.GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED)
        machine.AttachCurrentThreadAsDaemon(&env, nullptr);
    return *static_cast<JNIEnv*>(env);
}

} // namespace

std::string toUtf8(JNIEnv& env, jstring text)
{
    // The length counts UTF-16 units, not characters; a null text gives no units and so an empty
    // result.
    std::vector<jchar> units(text ? static_cast<std::size_t>(env.GetStringLength(text)) : 0);
    if (!units.empty())
        env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::string result;
    try {
        utf8::utf16to8(units.begin(), units.end(), std::back_inserter(result));
    } catch (const utf8::exception&) {
        // Half a surrogate pair ends the text; an exception must not reach the JVM.
    }
    return result;
}

/// One call of a static method. When it ends, its local references are released and any exception is dropped.
class JavaClass::Call
{
public:
    Call(const JavaClass& owner, const char* name, const char* signature) : env(environmentOf(owner.machine_))
    {
        // The frame comes first, so that each local reference made during the call falls into it.
        env.PushLocalFrame(kLocalReferences);
        if (owner.class_)
            method = env.GetStaticMethodID(owner.class_, name, signature);
    }

    ~Call()
    {
        // A failed method lookup also leaves an exception pending, and it is dropped here too.
        env.ExceptionClear();
        env.PopLocalFrame(nullptr);
    }

    JNIEnv& env;
    jmethodID method = nullptr;
};

JavaClass::JavaClass(JavaVM& machine, const char* name) : machine_(machine)
{
    JNIEnv& env = environmentOf(machine);
    if (const jclass found = env.FindClass(name)) {
        // FindClass gives a local reference, which dies when the native method returns; the global
        // one stays valid on other threads and in later calls.
        class_ = static_cast<jclass>(env.NewGlobalRef(found));
        env.DeleteLocalRef(found);
    }
    env.ExceptionClear();
}

void JavaClass::call(const char* method, const char* signature, Arguments arguments) const
{
    const Call call(*this, method, signature);
    if (!call.method)
        return;
    std::vector<jvalue> values;
    for (const Argument& argument : arguments)
        values.push_back(std::visit(ToJava{call.env}, argument));
    // The JVM does not compare the values with the signature, so the caller must pass them in its
    // order and with its types.
    call.env.CallStaticVoidMethodA(class_, call.method, values.data());
}

std::string JavaClass::callForText(const char* method) const
{
    const Call call(*this, method, "()Ljava/lang/String;");
    const jobject text = call.method ? call.env.CallStaticObjectMethod(class_, call.method) : nullptr;
    // The exception is checked first because string functions must not run while one is pending.
    // The result is copied before the Call releases the Java string.
    return call.env.ExceptionCheck() ? "" : toUtf8(call.env, static_cast<jstring>(text));
}

std::int64_t JavaClass::callForLong(const char* method) const
{
    const Call call(*this, method, "()J");
    const jlong number = call.method ? call.env.CallStaticLongMethod(class_, call.method) : 0;
    // After an exception the returned number means nothing, so 0 takes its place.
    return call.env.ExceptionCheck() ? 0 : number;
}

} // namespace platform::jni
