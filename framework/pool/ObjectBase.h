#pragma once
// ObjectBase — base of everything kept in an object pool: the pooled thing
// (its target), the name it is spawned by, and the pool's bookkeeping.
#include <chrono>
#include <string>

namespace Framework {

class ObjectBase {
public:
    using Clock = std::chrono::system_clock;

    // Throws FrameworkException "Target '<name>' is invalid." for a null target.
    explicit ObjectBase(const void* target);
    ObjectBase(std::string name, const void* target);
    ObjectBase(std::string name, const void* target, bool locked);
    ObjectBase(std::string name, const void* target, int priority);
    ObjectBase(std::string name, const void* target, bool locked, int priority);
    virtual ~ObjectBase() = default;
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;

    const std::string& Name() const { return name_; }
    // Identity of the pooled thing; the pool finds objects by it.
    const void* Target() const { return target_; }

    // The target's hash, computed on first read (and again while it is 0).
    virtual int HashCode();
    virtual void SetHashCode(int value) { hashCode_ = value; }

    bool Locked = false;
    int Priority = 0;
    Clock::time_point LastUseTime = Clock::now();

    // Handed out by the pool.
    virtual void OnSpawn() {}
    // Given back to the pool.
    virtual void OnUnspawn() {}
    // Discarded by the pool.
    virtual void Release() = 0;
    // False once the target went away outside the pool (a scene object
    // destroyed with its scene); the pool then drops the object unreleased.
    virtual bool TargetAlive() const { return true; }

private:
    std::string name_;
    const void* target_;
    int hashCode_ = 0;
};

} // namespace Framework
