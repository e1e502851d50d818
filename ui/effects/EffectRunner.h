#pragma once
// EffectRunner — keeps every effect that is not over yet and ticks it once a
// frame through the UpdateManager, with the frame's game time. It holds the
// effects, so an effect nobody else keeps still plays to its end, and it lets
// each one go when it is over.
#include <memory>
#include <vector>

namespace Framework {

class BaseEffect;
class UpdateManager;

class EffectRunner {
public:
    static void Add(std::shared_ptr<BaseEffect> effect);
    // One frame for every running effect (the UpdateManager calls it).
    static void Tick(float deltaSeconds);
    static int RunningCount();
    // Disposes every running effect, without completion callbacks, and lets
    // them go (module shutdown, tests).
    static void DisposeAll();

private:
    // Registered while effects run, so an idle runner costs nothing.
    static void EnsureHandle();
    static void ReleaseHandle();

    static std::vector<std::shared_ptr<BaseEffect>>& Running();
    static inline int updateId_ = 0;
    static inline const UpdateManager* updateOwner_ = nullptr;
};

} // namespace Framework
