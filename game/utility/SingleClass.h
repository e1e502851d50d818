#pragma once
// SingleClass<T> — the lazily made single instance of a plain service class
// (no scene object): made by T's default constructor on first use, kept for
// the process. ResetForTests drops it.
#include <memory>

namespace UtilityMono {

template <class T> class SingleClass {
public:
    static T& Instance() {
        if (!Slot()) Slot() = std::make_unique<T>();
        return *Slot();
    }
    static void ResetForTests() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

} // namespace UtilityMono
