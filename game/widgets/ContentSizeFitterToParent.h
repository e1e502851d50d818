#pragma once
// ContentSizeFitterToParent — a content size fitter whose parent rectangle
// takes the preferred width of the fitted element too: a caption grows its
// button (or badge) with the text. A parent without a rectangle is left alone.
#include "engine/io/Record.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/layout/ContentSizeFitter.h"

namespace Kelvo {
class RectTransform;
}

namespace Proj_vemt {

class ContentSizeFitterToParent final : public Kelvo::ContentSizeFitter {
public:
    void SetLayoutHorizontal() override;

    KELVO_FIELDS(ContentSizeFitterToParent, horizontalFit, verticalFit)

protected:
    void OnEnable() override;

private:
    Kelvo::ObjectRef<Kelvo::RectTransform> parentRect;
};

} // namespace Proj_vemt
