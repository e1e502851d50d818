#pragma once
// FsmState<T> — a state of a machine owned by a T; one object per class.
// Every state class declares its namespace-qualified name, the key of the
// machine's state table and the name used in messages:
//     static constexpr const char* TypeName = "Proj_vemt.Procedure.ProcedurePreLoad";
//     const char* StateTypeName() const override { return TypeName; }
#include "framework/core/AnyValue.h"
#include "framework/core/Delegate.h"
#include "framework/core/FrameworkException.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace Framework {

template <class T>
class Fsm;

// (fsm, sender, user data)
template <class T>
using FsmEventHandler = Delegate<Fsm<T>&, const void*, const AnyValue&>;

template <class T>
class FsmState {
public:
    virtual ~FsmState() = default;
    virtual const char* StateTypeName() const = 0;

    virtual void OnInit(Fsm<T>& fsm) {}
    virtual void OnEnter(Fsm<T>& fsm) {}
    virtual void OnUpdate(Fsm<T>& fsm, float elapseSeconds, float realElapseSeconds) {}
    virtual void OnLeave(Fsm<T>& fsm, bool isShutdown) {}
    virtual void OnDestroy(Fsm<T>& fsm) { events_.clear(); }

protected:
    void SubscribeEvent(int eventId, FsmEventHandler<T> handler) {
        if (!handler) throw FrameworkException("Event handler is invalid.");
        events_[eventId].push_back(std::move(handler));
    }
    void UnsubscribeEvent(int eventId, const FsmEventHandler<T>& handler) {
        if (!handler) throw FrameworkException("Event handler is invalid.");
        auto it = events_.find(eventId);
        if (it == events_.end()) return;
        auto& list = it->second;
        auto found = std::find(list.rbegin(), list.rend(), handler);
        if (found != list.rend()) list.erase(std::next(found).base());
    }
    template <class S>
    void ChangeState(Fsm<T>* fsm) {
        ChangeState(fsm, S::TypeName);
    }
    void ChangeState(Fsm<T>* fsm, std::string_view stateType) {
        if (!fsm) throw FrameworkException("FSM is invalid.");
        fsm->ChangeState(stateType);
    }

private:
    friend class Fsm<T>;
    // The list is copied before the first call: handlers that subscribe or
    // unsubscribe take effect from the next event.
    void OnEvent(Fsm<T>& fsm, const void* sender, int eventId, const AnyValue& userData) {
        auto it = events_.find(eventId);
        if (it == events_.end() || it->second.empty()) return;
        auto handlers = it->second;
        for (auto& handler : handlers) handler(fsm, sender, userData);
    }

    std::map<int, std::vector<FsmEventHandler<T>>> events_;
};

} // namespace Framework
