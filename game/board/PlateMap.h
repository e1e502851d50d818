#pragma once
// PlateMap — a map from the plates on the board to values, enumerated in
// insertion order (the transfer's tie-breaks depend on it). A plate is found
// through its cell in one step: no plate changes cells while the map is in
// use, and a cell holds one plate at a time. Held in place, it costs no
// allocation.
#include "game/board/CellSet.h"
#include "game/board/Element.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Proj_vemt {

template <class V>
class PlateMap {
public:
    using Entry = std::pair<Element*, V>;

    PlateMap() { Clear(); }

    V* Find(const Element* plate) {
        const std::int8_t index = slots[CellSet::Index(plate->pos)];
        return index >= 0 && entries[index].first == plate ? &entries[index].second : nullptr;
    }
    // The value under `plate`, made default at the end when absent. Another
    // plate in the same cell gives its entry up, so the map never holds more
    // entries than the board has cells.
    V& operator[](Element* plate) {
        std::int8_t& index = slots[CellSet::Index(plate->pos)];
        if (index < 0) index = static_cast<std::int8_t>(count++);
        else if (entries[index].first == plate) return entries[index].second;
        entries[index] = {plate, V{}};
        return entries[index].second;
    }
    void Clear() {
        count = 0;
        slots.fill(-1);
    }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const Entry* begin() const { return entries.data(); }
    const Entry* end() const { return entries.data() + count; }

private:
    std::array<Entry, CellSet::kCells> entries{};
    std::array<std::int8_t, CellSet::kCells> slots{};
    std::size_t count = 0;
};

} // namespace Proj_vemt
