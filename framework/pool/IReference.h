#pragma once
// IReference — an object the reference pool can hand out again: Clear puts
// it back into the state of a new one before it returns to its pool.
namespace Framework {

class IReference {
public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;
};

} // namespace Framework
