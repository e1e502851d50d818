#pragma once
// Kelvo::ObjectRef — a weak handle to a scene object or component. It turns
// null the moment its target is destroyed, so code that keeps a reference
// across frames never follows a dangling pointer. Raw pointers handed out by
// the scene API are for use within the current call only; store an ObjectRef.
#include <cstddef>
#include <memory>

namespace Kelvo {

class Object;

namespace detail {
// Shared between an object and every handle to it; the object clears it
// when it goes away.
struct Anchor {
    Object* object = nullptr;
};
} // namespace detail

template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* target) : anchor_(target ? target->anchor() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    ObjectRef(const ObjectRef<U>& other) : ObjectRef(static_cast<T*>(other.get())) {}

    // The target, or null once it has been destroyed.
    T* get() const { return anchor_ && anchor_->object ? static_cast<T*>(anchor_->object) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { anchor_.reset(); }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }
    friend bool operator==(const ObjectRef& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<detail::Anchor> anchor_;
};

} // namespace Kelvo
