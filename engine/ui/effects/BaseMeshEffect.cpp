/*
 * Looks the graphic up on each call and marks its vertices dirty, doing nothing without one.
 */
#include "engine/ui/effects/BaseMeshEffect.h"

#include "engine/ui/graphics/Graphic.h"

namespace Kelvo {

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::Refresh() {
    if (Graphic* target = graphic()) target->SetVerticesDirty();
}

} // namespace Kelvo
