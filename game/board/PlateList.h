#pragma once
// PlateList — a list of distinct plates held in place, with room for one per
// cell of the board. The transfer builds many such lists per placement; in
// place, they cost no allocation.
#include <algorithm>
#include <array>
#include <cstddef>

namespace Proj_vemt {

class Element;

class PlateList {
public:
    // One per cell: a list never holds a plate twice, and at most the
    // board's plates stand on it at once.
    static constexpr std::size_t kCapacity = 5 * 4;

    // Past the capacity nothing is added (never reached: see kCapacity).
    void push_back(Element* plate) {
        if (count_ < kCapacity) plates_[count_++] = plate;
    }
    template <class Pred> void EraseIf(Pred pred) {
        count_ = static_cast<std::size_t>(std::remove_if(begin(), end(), pred) - begin());
    }
    void clear() { count_ = 0; }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Element* front() const { return plates_[0]; }
    Element** begin() { return plates_.data(); }
    Element** end() { return plates_.data() + count_; }
    Element* const* begin() const { return plates_.data(); }
    Element* const* end() const { return plates_.data() + count_; }

private:
    std::array<Element*, kCapacity> plates_{};
    std::size_t count_ = 0;
};

} // namespace Proj_vemt
