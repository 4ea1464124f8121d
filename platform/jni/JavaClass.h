#pragma once

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

namespace platform::jni {

/// The UTF-8 text of a Java string; empty for null.
std::string toUtf8(JNIEnv& env, jstring text);

/// A Java class whose static methods can be called from any thread. When the class or the method is missing, or the
/// method throws, the call does nothing and gives an empty text or 0.
class JavaClass
{
public:
    using Argument = std::variant<std::string, jint, jlong, jdouble, bool>;
    using Arguments = std::initializer_list<Argument>;

    /// Must be built while the library is being loaded; only then does the JVM look among the application's classes.
    JavaClass(JavaVM& machine, const char* name);

    void call(const char* method, const char* signature, Arguments arguments = {}) const;
    std::string callForText(const char* method) const;
    std::int64_t callForLong(const char* method) const;

private:
    class Call;

    JavaVM& machine_;
    jclass class_ = nullptr;
};

} // namespace platform::jni
