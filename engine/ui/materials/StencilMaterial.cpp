/*
 * Hands out stencil variants of materials from one program-wide list, and reads the settings back
 * from a material's parameters. Add returns a listed variant or makes and lists a new one; Read is
 * its counterpart and does not need the list. The list has no lock, so calls that use it must not
 * overlap between threads.
 */
#include "engine/ui/materials/StencilMaterial.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/render/Material.h"

namespace Kelvo {

namespace {

// Holds the variant strongly but its base weakly, so being cached does not keep a base alive.
struct Entry {
    std::weak_ptr<Material> base;
    const Material* baseAddress;
    std::tuple<int, StencilOp, CompareFunction, int, int, int> settings;
    std::shared_ptr<Material> variant;
};

std::vector<Entry>& Cache() {
    static std::vector<Entry> cache;
    return cache;
}

} // namespace

std::shared_ptr<Material> StencilMaterial::Add(const std::shared_ptr<Material>& base, int stencilID,
                                               StencilOp operation, CompareFunction compare, int colorWriteMask,
                                               int readMask, int writeMask) {
    if (!base) return nullptr;
    auto& cache = Cache();
    // Must come before the search, which compares bare addresses: a new material could sit where a
    // destroyed base was and would be given that one's variant.
    std::erase_if(cache, [](const Entry& e) { return e.base.expired(); });
    const auto settings = std::make_tuple(stencilID, operation, compare, colorWriteMask, readMask, writeMask);
    for (const Entry& entry : cache) {
        if (entry.baseAddress == base.get() && entry.settings == settings) return entry.variant;
    }
    auto variant = std::make_shared<Material>(*base);
    variant->SetFloat("_Stencil", static_cast<float>(stencilID));
    variant->SetFloat("_StencilOp", static_cast<float>(operation));
    variant->SetFloat("_StencilComp", static_cast<float>(compare));
    variant->SetFloat("_ColorMask", static_cast<float>(colorWriteMask));
    variant->SetFloat("_StencilReadMask", static_cast<float>(readMask));
    variant->SetFloat("_StencilWriteMask", static_cast<float>(writeMask));
    cache.push_back({base, base.get(), settings, variant});
    return variant;
}

void StencilMaterial::Remove(const std::shared_ptr<Material>& variant) {
    // Add stores no null variant, so passing null removes nothing.
    std::erase_if(Cache(), [&](const Entry& e) { return e.variant == variant; });
}

void StencilMaterial::ClearAll() { Cache().clear(); }

size_t StencilMaterial::Count() { return Cache().size(); }

StencilState StencilMaterial::Read(const Material& material) {
    StencilState state;
    const auto compare = static_cast<int>(material.GetFloat("_StencilComp"));
    // Values outside 1 to 8 return the defaults, with the stencil off: 3 is read as Equal, while 0
    // (Disabled) or 9 ends here.
    if (compare <= 0 || compare > static_cast<int>(CompareFunction::Always)) return state;
    state.enabled = true;
    state.compare = static_cast<CompareFunction>(compare);
    state.reference = static_cast<int>(material.GetFloat("_Stencil"));
    // An operation out of range is clamped instead of turning the stencil off, so 9 becomes 7,
    // DecrementWrap.
    state.operation = static_cast<StencilOp>(std::clamp(static_cast<int>(material.GetFloat("_StencilOp")), 0, 7));
    state.colorWriteMask = static_cast<int>(material.GetFloat("_ColorMask"));
    state.readMask = static_cast<int>(material.GetFloat("_StencilReadMask"));
    state.writeMask = static_cast<int>(material.GetFloat("_StencilWriteMask"));
    return state;
}

} // namespace Kelvo
