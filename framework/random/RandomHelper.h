#pragma once
// RandomHelper — the framework's random toolbox, on one generator for the
// whole run, seeded once from four bytes of the platform's random device.
//
// Weighted operations take a vector of records derived from RandomObject,
// or of (smart) pointers to them. "No list" is a null pointer; the pickers
// hand back a pointer into the list (nullptr for none), the multi-pick a new
// vector (std::nullopt for none). Main thread only.
#include "framework/log/CLog.h"
#include "framework/random/RandomObject.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Framework {

class RandomHelper {
public:
    // ---- the source --------------------------------------------------------
    static std::mt19937& Generator();
    // Reseeds the shared generator (tests that need a fixed sequence).
    static void Seed(std::uint32_t seed);

    // ---- integers ------------------------------------------------------------
    // Uniform in [minimum, maximum]; throws std::out_of_range when minimum > maximum.
    static int Random(int minimum, int maximum);
    // Two or more entries: Random(entry 0, entry 1); one entry: that entry.
    static int Random(const std::vector<int>& range);
    // True when a uniform draw from 0..99 is below percent.
    static bool RandomPercent(int percent);
    // count distinct integers from [minimum, maximum), in the order drawn.
    static std::optional<std::vector<int>> Randoms(int count, int minimum, int maximum);

    // ---- weighted picks ------------------------------------------------------
    // One record in proportion to its weight; all weights 0: the first.
    template <class E>
    static const E* GetRandomWeight(const std::vector<E>* list) {
        if (!list) {
            CLog::Error("权重随机集合不能为空");
            return nullptr;
        }
        if (list->empty()) return nullptr;
        std::int64_t total = 0;
        for (const auto& entry : *list) total += WeightOf(entry);
        if (total <= 0) return &list->front();
        std::int64_t r = std::uniform_int_distribution<std::int64_t>(0, total - 1)(Generator());
        std::int64_t running = 0;
        for (const auto& entry : *list) {
            running += WeightOf(entry);
            if (r < running) return &entry;
        }
        return &list->front();
    }
    template <class E>
    static const E* GetRandomWeight(const std::vector<E>& list) {
        return GetRandomWeight(&list);
    }

    // count distinct records, ranked by weight plus a shared-range random
    // term (favours heavy records without being proportional). The whole
    // list, in its order, when count equals its size.
    template <class E>
    static std::optional<std::vector<E>> GetRandomWeight(const std::vector<E>* list, int count) {
        if (!list || count <= 0 || count > static_cast<int>(list->size())) return std::nullopt;
        if (count == static_cast<int>(list->size())) return *list;
        std::int64_t max = 0;
        for (const auto& entry : *list) max += WeightOf(entry) + 1;
        std::uniform_int_distribution<std::int64_t> draw(0, max - 1);
        std::vector<std::pair<std::size_t, std::int64_t>> keys;
        for (std::size_t i = 0; i < list->size(); ++i) keys.emplace_back(i, WeightOf((*list)[i]) + draw(Generator()) + 1);
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<E> picked;
        for (int k = 0; k < count; ++k) picked.push_back((*list)[keys[k].first]);
        return picked;
    }
    template <class E>
    static std::optional<std::vector<E>> GetRandomWeight(const std::vector<E>& list, int count) {
        return GetRandomWeight(&list, count);
    }

    // ---- uniform picks ---------------------------------------------------------
    // Throws std::out_of_range for an empty list.
    template <class E>
    static const E& Random(const std::vector<E>& list) {
        if (list.empty()) throw std::out_of_range("RandomHelper::Random: empty list");
        return list[Below(list.size())];
    }
    template <class E, std::size_t N>
    static const E& Random(const std::array<E, N>& array) {
        static_assert(N > 0);
        return array[Below(N)];
    }
    // One of the enumeration's declared values, given in declaration order.
    template <class E, std::size_t N>
        requires std::is_enum_v<E>
    static E RandomEnum(const std::array<E, N>& declaredValues) {
        return Random(declaredValues);
    }

    // Up to count entries at distinct positions. Without copy the caller's
    // list is worked on: drawn positions are overwritten from the back.
    template <class E>
    static std::vector<E> RandomGetNum(std::vector<E>& list, int count, bool copy) {
        std::vector<E> copied;
        if (copy) copied = list;
        std::vector<E>& work = copy ? copied : list;
        std::vector<E> result;
        int last = static_cast<int>(work.size()) - 1;
        for (int k = 0; k < count && k < static_cast<int>(work.size()); ++k) {
            int index = Random(0, last);
            result.push_back(work[index]);
            work[index] = work[last];
            --last;
        }
        return result;
    }

    // Uniform in-place shuffle (Fisher-Yates).
    template <class E>
    static void Shuffle(std::vector<E>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Random(0, i)]);
    }

private:
    static std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(Generator()); }

    template <class E>
    static std::int64_t WeightOf(const E& entry) {
        if constexpr (requires { entry.Weight; }) return entry.Weight;
        else return entry ? entry->Weight : 0;
    }
};

} // namespace Framework
