#pragma once
// MultiKeyDictionary — a dictionary of dictionaries: first key, then second
// key, to a value. It is the outer map itself, so every map operation on first
// keys stays available; reading a first key that is absent adds it empty.
#include <map>

namespace Debugger {

template <class TFirst, class TSecond, class TValue>
class MultiKeyDictionary : public std::map<TFirst, std::map<TSecond, TValue>> {
public:
    using Inner = std::map<TSecond, TValue>;
    using std::map<TFirst, Inner>::map;

    // Never missing: an absent first key gets an empty inner dictionary.
    Inner& operator[](const TFirst& first) { return std::map<TFirst, Inner>::operator[](first); }
    // Adds nothing.
    bool ContainsKey(const TFirst& first, const TSecond& second) const {
        const auto it = this->find(first);
        return it != this->end() && it->second.contains(second);
    }
};

} // namespace Debugger
