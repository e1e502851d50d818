#pragma once
// SingleClass<T> — the lazily made single instance of a plain service class
// (no scene object): made by T's default constructor on first use. Making
// one adds a reset hook (dropping the instance) to ExitGameActions, the list
// LevelControl names exitGameAction; the game never runs that list, so an
// instance lives for the process. ResetForTests drops it.
#include <functional>
#include <memory>
#include <vector>

namespace UtilityMono {

// The reset hooks of the instances made so far, in the order they were made.
inline std::vector<std::function<void()>>& ExitGameActions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

template <class T> class SingleClass {
public:
    static T& Instance() {
        if (!Slot()) {
            Slot() = std::make_unique<T>();
            ExitGameActions().emplace_back([] { Slot().reset(); });
        }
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
