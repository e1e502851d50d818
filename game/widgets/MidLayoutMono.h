#pragma once
// MidLayoutMono — lines up the active children of its rectangle in one row
// (left to right) or one column (top to bottom). With IsContentFix the
// container keeps its size and the gap (or, with isFitItemW / isFitItemH,
// the item size) is computed to fill it; otherwise the container is resized
// to fit its children.
#include <queue>

#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectRef.h"

namespace Kelvo {
class RectTransform;
}

namespace UtilityMono {

enum class LayDir : int { Hor = 0, Ver = 1 };

class MidLayoutMono : public Kelvo::Component {
public:
    // Collects the active children, sizes and places them.
    void ResetLayOut();
    Kelvo::RectTransform* ContentRect();

    bool IsContentFix = true;
    bool isFitItemW = false;
    bool isFitItemH = false;
    LayDir layDir = LayDir::Hor;
    float verGap = 0;
    float horGap = 0;
    float perItemH = 0;
    float perItemW = 0;
    float topGap = 0;
    float downGap = 0;
    float leftGap = 0;
    float rightGap = 0;
    // Computed when the container is not fixed.
    float contentH = 0;
    float contentW = 0;

    KELVO_FIELDS(MidLayoutMono, IsContentFix, isFitItemW, isFitItemH, layDir, verGap, horGap, perItemH, perItemW,
                 topGap, downGap, leftGap, rightGap)

private:
    void CollectItems();

    Kelvo::ObjectRef<Kelvo::RectTransform> contentRect;
    Kelvo::ObjectRef<Kelvo::RectTransform> curItem;
    std::queue<Kelvo::ObjectRef<Kelvo::RectTransform>> itemQueue;
};

} // namespace UtilityMono
