/*
 * Tries widths from 256 up, doubling each time, and fills rows from left to right with the sprites
 * sorted by height. The first width whose result is not taller than wide wins, and only 4096 may
 * be taller.
 */
#include "tools/uiart/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace UiArt {

std::optional<PackedLayout> AtlasPacker::Pack(const std::vector<Size>& sizes, int padding) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not sizes, so places keeps the input order. The stable sort keeps equal
    // heights in input order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });
    for (int width = 256; width <= 4096; width *= 2) {
        PackedLayout layout;
        layout.width = width;
        layout.places.resize(sizes.size());
        int x = padding, y = padding, shelf = 0;
        bool fits = true;
        for (std::size_t index : order) {
            const Size& size = sizes[index];
            if (size.width + 2 * padding > width) {
                fits = false;
                break;
            }
            if (x + size.width + padding > width) {
                x = padding;
                // The tallest sprite of the finished shelf sets the step down.
                y += shelf + padding;
                shelf = 0;
            }
            layout.places[index] = {x, y};
            x += size.width + padding;
            shelf = std::max(shelf, size.height);
        }
        const int used = y + shelf + padding;
        // Keep the picture no taller than wide unless it is already at the widest.
        if (!fits || (used > width && width < 4096)) continue;
        if (used > 4096) return std::nullopt;
        // Rounds the height up to a multiple of 4: 301 becomes 304.
        layout.height = (used + 3) / 4 * 4;
        return layout;
    }
    return std::nullopt;
}

} // namespace UiArt
