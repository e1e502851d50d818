#pragma once
// Kelvo::StencilMaterial — the shared cache of stencil variants of materials.
// A variant is a copy of its base with the stencil settings as parameters
// ("_Stencil", "_StencilOp", "_StencilComp", "_StencilReadMask",
// "_StencilWriteMask", "_ColorMask"); the UI renderer turns them into GL
// stencil state. Masks write bits, masked graphics compare Equal, reverse
// masks NotEqual.
#include <cstddef>
#include <memory>

namespace Kelvo {

class Material;

enum class StencilOp { Keep, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert, IncrementWrap, DecrementWrap };
// Disabled turns the stencil test off.
enum class CompareFunction { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum ColorWriteMask : int { ColorWriteAlpha = 1, ColorWriteBlue = 2, ColorWriteGreen = 4, ColorWriteRed = 8, ColorWriteAll = 15 };

struct StencilState {
    bool enabled = false;
    int reference = 0;
    StencilOp operation = StencilOp::Keep;
    CompareFunction compare = CompareFunction::Always;
    int colorWriteMask = ColorWriteAll;
    int readMask = 255;
    int writeMask = 255;
};

class StencilMaterial {
public:
    // The same variant for the same base and settings while it is cached.
    static std::shared_ptr<Material> Add(const std::shared_ptr<Material>& base, int stencilID, StencilOp operation,
                                         CompareFunction compare, int colorWriteMask, int readMask = 255,
                                         int writeMask = 255);
    // Drops a variant from the cache (holders keep their copy).
    static void Remove(const std::shared_ptr<Material>& variant);
    static void ClearAll();
    static size_t Count();

    // The stencil settings a material carries (none for a plain material).
    static StencilState Read(const Material& material);
};

} // namespace Kelvo
