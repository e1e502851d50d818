/*
 * Links a component to its scene object, the Lifecycle and the RoutineScheduler, and dispatches
 * its named messages. enabled_ holds only what was asked for; enableCalled_, which Lifecycle::Sync
 * flips just before OnEnable or OnDisable, tells what is in effect.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"

namespace Kelvo {

Component::~Component() = default;

Transform* Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }
const std::string& Component::tag() const { return object_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return object_->CompareTag(tag); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Inside a BuildScope only the flag changes and no hook fires.
    if (Lifecycle::building()) return;
    // Hooks run by Sync may destroy this component; the scope keeps its memory parked until the
    // walk ends.
    Lifecycle::WalkScope walk;
    Lifecycle::Sync(*this);
}

bool Component::isActiveAndEnabled() const { return enableCalled_; }

RoutineHandle Component::StartRoutine(Routine routine) {
    // On refusal the Routine parameter still owns the coroutine and destroys it without running
    // any of its body.
    if (!alive() || !object_->activeInHierarchy()) {
        Log::Warning("Routine couldn't be started because the scene object '" + name() + "' is inactive");
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { RoutineScheduler::Stop(handle); }
void Component::StopAllRoutines() { RoutineScheduler::StopAll(*this); }

void Component::RegisterMessage(std::string method, MessageHandler handler) {
    for (auto& [name, existing] : messageHandlers_) {
        // Registering a name again replaces its handler, so each name has at most one.
        if (name == method) {
            existing = std::move(handler);
            return;
        }
    }
    messageHandlers_.emplace_back(std::move(method), std::move(handler));
}

bool Component::HandleMessage(std::string_view method, const std::string& text) {
    for (auto& [name, handler] : messageHandlers_) {
        if (name == method) {
            handler(text);
            return true;
        }
    }
    return false;
}

} // namespace Kelvo
