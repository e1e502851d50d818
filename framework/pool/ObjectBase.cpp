/*
 * Builds the shared part of a pooled object, with the shorter constructors delegating to the
 * four-argument one so that the null check covers them all.
 */
#include "framework/pool/ObjectBase.h"

#include "framework/core/FrameworkException.h"

#include <functional>

namespace Framework {

ObjectBase::ObjectBase(const void* target) : ObjectBase(std::string(), target, false, 0) {}
ObjectBase::ObjectBase(std::string name, const void* target) : ObjectBase(std::move(name), target, false, 0) {}
ObjectBase::ObjectBase(std::string name, const void* target, bool locked)
    : ObjectBase(std::move(name), target, locked, 0) {}
ObjectBase::ObjectBase(std::string name, const void* target, int priority)
    : ObjectBase(std::move(name), target, false, priority) {}

ObjectBase::ObjectBase(std::string name, const void* target, bool locked, int priority)
    : Locked(locked), Priority(priority), name_(std::move(name)), target_(target) {
    // Reads name_ because the parameter has already been moved from.
    if (!target_) throw FrameworkException("Target '" + name_ + "' is invalid.");
}

int ObjectBase::HashCode() {
    // Zero stands for "not computed yet", so SetHashCode(0) brings the target's hash back on the
    // next read. The cast to int can make different targets share a hash; the pool compares
    // addresses instead.
    if (hashCode_ == 0) hashCode_ = static_cast<int>(std::hash<const void*>{}(target_));
    return hashCode_;
}

} // namespace Framework
