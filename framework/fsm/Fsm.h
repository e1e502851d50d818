/*
 * Runs one state at a time, with current_ alone deciding whether the machine runs: Start sets it,
 * ChangeState replaces it and Shutdown clears it. Update and FireEvent pass frames and events on
 * to that state, while a map of named values lives beside it until Shutdown. Each call into the
 * current state goes through a local shared_ptr, because the hook may change state or shut the
 * machine down, and the state object must outlive its own call.
 */
#pragma once
// Fsm<T> — a state machine owned by a T (which declares a TypeName). It is
// stopped after creation, running after Start, destroyed after Shutdown;
// there is no way back to stopped. Changes of state made from inside a
// state's hooks nest: the inner change finishes first.
#include "framework/core/FrameworkException.h"
#include "framework/fsm/FsmBase.h"
#include "framework/fsm/FsmState.h"
#include "framework/fsm/Variable.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Framework {

template <class T>
class Fsm : public FsmBase {
public:
    using State = FsmState<T>;
    using StatePtr = std::shared_ptr<State>;

    // Adds the states in order, running each one's OnInit before the next is
    // looked at; throws on an absent owner, no states, an absent state or a
    // second state of one class.
    Fsm(std::string name, T* owner, const std::vector<StatePtr>& states, const std::string& fullName) {
        // The fullName parameter serves only the error text here. FsmManager fills fullName_ after
        // construction, so FullName() is still empty while the OnInit hooks run.
        name_ = std::move(name);
        if (!owner) throw FrameworkException("FSM owner is invalid.");
        if (states.empty()) throw FrameworkException("FSM states is invalid.");
        owner_ = owner;
        for (const auto& state : states) {
            if (!state) throw FrameworkException("FSM states is invalid.");
            std::string type = state->StateTypeName();
            if (FindState(type))
                throw FrameworkException("FSM '" + fullName + "' state '" + type + "' is already exist.");
            // Stored before OnInit, so a state can look up itself and earlier states there, but
            // not later ones.
            states_.emplace_back(type, state);
            state->OnInit(*this);
        }
    }

    T& Owner() const { return *owner_; }
    const char* OwnerType() const override { return T::TypeName; }
    int FsmStateCount() const override { return static_cast<int>(states_.size()); }
    bool IsRunning() const override { return current_ != nullptr; }
    bool IsDestroyed() const override { return destroyed_; }
    State* CurrentState() const { return current_.get(); }
    std::string CurrentStateName() const override { return current_ ? current_->StateTypeName() : std::string(); }
    float CurrentStateTime() const override { return static_cast<float>(currentStateTime_); }

    template <class S>
    void Start() { Start(S::TypeName); }
    void Start(std::string_view stateType) {
        if (IsRunning()) throw FrameworkException("FSM is running, can not start again.");
        // Shutdown empties states_, so starting a destroyed machine fails at this lookup.
        StatePtr state = FindState(stateType);
        if (!state)
            throw FrameworkException("FSM '" + FullName() + "' can not start state '" + std::string(stateType) +
                                     "' which is not exist.");
        currentStateTime_ = 0;
        // Set before OnEnter, so that the hook can already call ChangeState, which throws without
        // a current state.
        current_ = state;
        state->OnEnter(*this);
    }

    template <class S>
    bool HasState() const { return HasState(S::TypeName); }
    bool HasState(std::string_view stateType) const { return FindState(stateType) != nullptr; }
    // Gives nullptr both when no state has that type name and when the one found is not an S.
    template <class S>
    S* GetState() const { return dynamic_cast<S*>(FindState(S::TypeName).get()); }
    State* GetState(std::string_view stateType) const { return FindState(stateType).get(); }

    void FireEvent(const void* sender, int eventId, const AnyValue& userData = {}) {
        if (!current_) throw FrameworkException("Current state is invalid.");
        StatePtr state = current_;
        state->OnEvent(*this, sender, eventId, userData);
    }

    // ---- data ---------------------------------------------------------------
    bool HasData(const std::string& name) const { return data_.contains(CheckName(name)); }
    // The pointer is borrowed: it dangles once SetData replaces the value under this name,
    // RemoveData erases it or Shutdown clears the map.
    Variable* GetData(const std::string& name) const {
        auto it = data_.find(CheckName(name));
        return it == data_.end() ? nullptr : it->second.get();
    }
    // nullptr for a missing name; std::bad_cast for a holder of another type.
    template <class V>
    VariableOf<V>* GetData(const std::string& name) const {
        Variable* data = GetData(name);
        if (!data) return nullptr;
        return &dynamic_cast<VariableOf<V>&>(*data);
    }
    template <class V>
    void SetData(const std::string& name, V value) {
        // Makes a new holder on each call, so a name may change its value type.
        data_[CheckName(name)] = std::make_shared<VariableOf<V>>(std::move(value));
    }
    bool RemoveData(const std::string& name) { return data_.erase(CheckName(name)) > 0; }

    // ---- driven by the manager and the states --------------------------------
    void ChangeState(std::string_view stateType) {
        if (!current_) throw FrameworkException("Current state is invalid.");
        // Looked up before OnLeave, so an unknown name throws while the current state is still
        // entered. Naming the current state itself is allowed and makes it leave and enter again.
        StatePtr target = FindState(stateType);
        if (!target)
            throw FrameworkException("FSM '" + FullName() + "' can not change state to '" + std::string(stateType) +
                                     "' which is not exist.");
        StatePtr old = current_;
        old->OnLeave(*this, false);
        // Reset between the two hooks: OnLeave still reads how long the old state lasted, OnEnter
        // reads 0.
        currentStateTime_ = 0;
        current_ = target;
        target->OnEnter(*this);
    }

    void Update(float elapseSeconds, float realElapseSeconds) override {
        if (!current_) return;
        // Counted before the hook, so a state entered just before a 0.02 s frame reads 0.02, not
        // 0, in its first OnUpdate.
        currentStateTime_ += elapseSeconds;
        StatePtr state = current_;
        state->OnUpdate(*this, elapseSeconds, realElapseSeconds);
    }

    void Shutdown() override {
        if (current_) {
            StatePtr state = current_;
            // The true flag tells the state that the machine is shutting down, where ChangeState
            // passes false. The state is still current during this call.
            state->OnLeave(*this, true);
            current_.reset();
            currentStateTime_ = 0;
        }
        // No state is current any more, but the named data can still be read in OnDestroy, as it
        // is cleared afterwards.
        for (auto& [type, state] : states_) state->OnDestroy(*this);
        states_.clear();
        data_.clear();
        destroyed_ = true;
    }

private:
    StatePtr FindState(std::string_view type) const {
        for (const auto& [name, state] : states_)
            if (name == type) return state;
        return nullptr;
    }
    // Returns its argument so that the data methods can check a name in the middle of an
    // expression.
    static const std::string& CheckName(const std::string& name) {
        if (name.empty()) throw FrameworkException("Data name is invalid.");
        return name;
    }

    // Not owned: Owner() dereferences it, so the owner must outlive every use by the states.
    T* owner_ = nullptr;
    std::vector<std::pair<std::string, StatePtr>> states_; // in the order added
    std::map<std::string, std::shared_ptr<Variable>> data_;
    StatePtr current_;
    // A double, so that adding many small frame times loses less precision than a float sum would.
    double currentStateTime_ = 0;
    bool destroyed_ = false;
};

template <class T>
using IFsm = Fsm<T>;

} // namespace Framework
