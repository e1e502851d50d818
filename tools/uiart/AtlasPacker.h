#pragma once
// UiArt::AtlasPacker — places sprite rectangles on shelves in the smallest
// power-of-two-wide picture (256 to 4096) that holds them, tallest first.
#include <optional>
#include <vector>

namespace UiArt {

struct PackedLayout {
    int width = 0, height = 0;
    struct Place {
        int x = 0, y = 0; // top-left, y down
    };
    std::vector<Place> places; // one per input size, same order
};

class AtlasPacker {
public:
    struct Size {
        int width = 0, height = 0;
    };
    // nullopt when the sprites do not fit a 4096-wide picture.
    static std::optional<PackedLayout> Pack(const std::vector<Size>& sizes, int padding);
};

} // namespace UiArt
