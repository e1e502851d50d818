#pragma once
// InsertionMap — a small map that enumerates in insertion order; updating a
// key keeps its place. The transfer's tie-breaks depend on that order, and
// its maps hold a handful of entries, so a linear scan beats hashing.
#include <cstddef>
#include <utility>
#include <vector>

namespace Proj_vemt {

template <class K, class V>
class InsertionMap {
public:
    using Entry = std::pair<K, V>;

    InsertionMap() = default;
    // Room for `capacity` entries before the first insertion allocates.
    explicit InsertionMap(std::size_t capacity) { entries.reserve(capacity); }

    V* Find(const K& key) {
        for (auto& entry : entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    const V* Find(const K& key) const {
        for (const auto& entry : entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    // The value under `key`, made default at the end when absent. The
    // reference lasts until the next insertion.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        entries.emplace_back(key, V{});
        return entries.back().second;
    }
    void Clear() { entries.clear(); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

} // namespace Proj_vemt
