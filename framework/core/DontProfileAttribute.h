#pragma once
// DontProfileAttribute — the mark of a class that profiling is to skip. A
// class carries it by declaring `using DontProfile = DontProfileAttribute;`;
// IsDontProfile<T> reads the mark.
#include <type_traits>

namespace Framework {

struct DontProfileAttribute {};

template <class T>
concept IsDontProfile = std::is_same_v<typename T::DontProfile, DontProfileAttribute>;

} // namespace Framework
