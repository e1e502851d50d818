/*
 * Keeps handlers in one process-wide table, by class name and then method name, and calls them by
 * looking up both. Registration fills the table; NewObject and CallStatic read it and throw when a
 * name is unknown. A separate tally counts noted answers per method until they are taken.
 */
#include "platform/java/JavaBridge.h"

namespace Platform {
namespace {

struct Registry {
    std::map<std::string, std::map<std::string, JavaBridge::Method, std::less<>>, std::less<>> classes;
    // The last id handed out; NewObject raises it first, so the first object gets 1, not the
    // default 0.
    int objects = 0;
    std::map<std::string, int, std::less<>> trustedAnswers;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

// The bare index adds an empty method table for a new class and leaves an existing one untouched.
void JavaBridge::RegisterClass(const std::string& className) { registry().classes[className]; }

void JavaBridge::RegisterMethod(const std::string& className, const std::string& method, Method handler) {
    // Adds the class if it is new, and replaces an earlier handler of the same name.
    registry().classes[className][method] = std::move(handler);
}

bool JavaBridge::HasMethod(const std::string& className, const std::string& method) {
    auto found = registry().classes.find(className);
    return found != registry().classes.end() && found->second.count(method) > 0;
}

// Notes not yet taken are dropped too, and object ids start again from 1.
void JavaBridge::Clear() { registry() = Registry{}; }

void JavaBridge::NoteTrustedAnswer(const std::string& method) { ++registry().trustedAnswers[method]; }

bool JavaBridge::TakeTrustedAnswer(const std::string& method) {
    auto& answers = registry().trustedAnswers;
    const auto found = answers.find(method);
    if (found == answers.end() || found->second <= 0) return false;
    // Each note is good for one take: after two notes, two takes succeed and a third returns
    // false. Spent entries are erased, so the map keeps only methods with notes outstanding.
    if (--found->second == 0) answers.erase(found);
    return true;
}

JavaObject JavaBridge::NewObject(const std::string& className) {
    if (!registry().classes.count(className)) throw JavaException("ClassNotFoundException: " + className);
    return JavaObject{className, ++registry().objects};
}

JavaValue JavaBridge::CallStatic(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    auto found = registry().classes.find(target.className);
    if (found == registry().classes.end()) throw JavaException("ClassNotFoundException: " + target.className);
    auto handler = found->second.find(method);
    if (handler == found->second.end())
        throw JavaException("NoSuchMethodError: " + target.className + "." + method);
    // Copied: a handler may register or clear methods while it runs.
    Method call = handler->second;
    return call(args);
}

int JavaBridge::objectCount() { return registry().objects; }

} // namespace Platform
