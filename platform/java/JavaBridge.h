#pragma once
// Platform::JavaBridge — the call-by-name registry that stands in for the
// phone's Java layer: objects are created by class name with their
// no-argument constructor, and static methods are called by (class, method)
// with boxed arguments. The simulated platform registers every method it
// serves; the game reaches it only through here.
//
// An unknown class or method raises JavaException, as the engine's Java
// bridge would; callers do not catch it.
#include "platform/java/JavaValue.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A handle to a Java object; only used as the target of static calls.
struct JavaObject {
    std::string className;
    int id = 0;
};

class JavaBridge {
public:
    using Method = std::function<JavaValue(const JavaArgs&)>;

    // ---- registration (the platform side) ------------------------------------
    static void RegisterClass(const std::string& className);
    static void RegisterMethod(const std::string& className, const std::string& method, Method handler);
    static bool HasMethod(const std::string& className, const std::string& method);
    // Drops every class, method and object (tests, platform shutdown).
    static void Clear();

    // ---- calls (the game side) -------------------------------------------------
    static JavaObject NewObject(const std::string& className);
    static JavaValue CallStatic(const JavaObject& target, const std::string& method, const JavaArgs& args);
    template <class T> static T CallStatic(const JavaObject& target, const std::string& method, const JavaArgs& args) {
        return JavaAs<T>(CallStatic(target, method, args));
    }
    static int objectCount();

    // ---- answers only the phone itself may send ----------------------------------
    // Some answers wipe the player's data (a sign-out, a cancelled account).
    // The platform notes each one it sends; the receiver takes the note and
    // ignores an answer nobody in this process sent.
    static void NoteTrustedAnswer(const std::string& method);
    static bool TakeTrustedAnswer(const std::string& method);
};

} // namespace Platform
