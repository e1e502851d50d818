#pragma once
// Variable — a named value a state machine keeps for its states.
#include <utility>

namespace Framework {

class Variable {
public:
    virtual ~Variable() = default;
    virtual void Reset() = 0;
};

template <class V>
class VariableOf : public Variable {
public:
    VariableOf() = default;
    explicit VariableOf(V value) : Value(std::move(value)) {}
    void Reset() override { Value = V{}; }
    V Value{};
};

} // namespace Framework
