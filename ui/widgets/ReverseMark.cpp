/*
 * Gives the image a material with an inverted stencil test that leaves the stencil buffer as it
 * is.
 */
#include "ui/widgets/ReverseMark.h"

#include "engine/ui/graphics/Mask.h"
#include "engine/ui/materials/StencilMaterial.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(ReverseMark, "ReverseMark")

std::shared_ptr<Kelvo::Material> ReverseMark::GetStencilMaterial(const std::shared_ptr<Kelvo::Material>& base,
                                                                 int depth) {
    const Kelvo::Mask* own = GetComponent<Kelvo::Mask>();
    if (depth <= 0 || (own && own->MaskEnabled())) return base;
    // One bit per mask level: depth 3 gives (1 << 3) - 1 = 7, so a pixel is drawn only where the
    // three low stencil bits are not all set.
    const int bits = (1 << depth) - 1;
    return Kelvo::StencilMaterial::Add(base, bits, Kelvo::StencilOp::Keep, Kelvo::CompareFunction::NotEqual,
                                       Kelvo::ColorWriteAll, bits, 0);
}

} // namespace Framework
