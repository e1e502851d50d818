#pragma once
// FsmBase — what the state machine manager stores and updates, whatever the
// owner type of the machine.
#include <string>

namespace Framework {

class FsmBase {
public:
    virtual ~FsmBase() = default;

    const std::string& Name() const { return name_; }
    const std::string& FullName() const { return fullName_; }

    virtual const char* OwnerType() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    // The current state's type name, or empty when not running.
    virtual std::string CurrentStateName() const = 0;
    virtual float CurrentStateTime() const = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;

protected:
    std::string name_;
    std::string fullName_;
    friend class FsmManager;
};

} // namespace Framework
