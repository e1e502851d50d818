#pragma once
// FunctionRef — a callable taking nothing and returning nothing, passed down
// without being copied: a pointer to it and to a function that calls it, so
// passing a lambda allocates nothing (a std::function holding a few
// references would). The callable must outlive every call through it.
#include <memory>
#include <type_traits>

namespace DevServer {

class FunctionRef {
public:
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef>>>
    FunctionRef(F&& callable) // NOLINT: as implicit as the std::function it stands for
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* object) { (*static_cast<std::remove_reference_t<F>*>(object))(); }) {}

    void operator()() const { call_(object_); }

private:
    void* object_;
    void (*call_)(void*);
};

} // namespace DevServer
