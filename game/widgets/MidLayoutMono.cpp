/*
 * Places the active children that have a RectTransform along one axis, each at its index times the
 * item size plus the gap. ResetLayOut first lets CollectItems queue the children and work out
 * sizes and gaps, then empties that queue while placing them. Computed gaps and item sizes are
 * written back to the public fields, so the next pass starts from them.
 */
#include "game/widgets/MidLayoutMono.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"

namespace UtilityMono {

KELVO_REGISTER_COMPONENT_AS(MidLayoutMono, "MidLayoutMono")

Kelvo::RectTransform* MidLayoutMono::ContentRect() {
    if (!contentRect) contentRect = GetComponent<Kelvo::RectTransform>();
    return contentRect.get();
}

void MidLayoutMono::ResetLayOut() {
    CollectItems();
    for (int b = 0; !itemQueue.empty(); ++b) {
        curItem = itemQueue.front();
        itemQueue.pop();
        Kelvo::RectTransform* item = curItem.get();
        // b still advances here, so an item that is gone leaves its slot empty and the later ones
        // keep their places.
        if (!item) continue;
        const float index = static_cast<float>(b);
        if (layDir == LayDir::Ver) {
            if (item->height() != perItemH) item->SetSizeWithCurrentAnchors(Kelvo::RectTransform::Axis::Vertical, perItemH);
            // Negative because y grows upwards from the top edge: with topGap 10, perItemH 50 and
            // verGap 5, the item at index 2 sits at -(10 + 55 * 2) = -120.
            item->setAnchoredPosition({0.0f, -(topGap + (perItemH + verGap) * index)});
        } else if (layDir == LayDir::Hor) {
            if (item->width() != perItemW) item->SetSizeWithCurrentAnchors(Kelvo::RectTransform::Axis::Horizontal, perItemW);
            item->setAnchoredPosition({leftGap + (perItemW + horGap) * index, 0.0f});
        }
    }
}

void MidLayoutMono::CollectItems() {
    Kelvo::RectTransform* content = ContentRect();
    if (!content) return;
    itemQueue = {};
    Kelvo::SceneObject* self = sceneObject();
    // An object with no children at all keeps its size; one whose children are all inactive goes
    // on and, when not fixed, shrinks to its edge gaps.
    if (self->childCount() == 0) return;
    for (int i = 0; i < self->childCount(); ++i) {
        Kelvo::SceneObject* child = self->GetChild(i);
        auto* rect = child ? child->GetComponent<Kelvo::RectTransform>() : nullptr;
        if (!rect || !child->activeSelf()) continue;
        // Anchors and pivot share the top centre (column) or left middle (row), so the positions
        // set in ResetLayOut measure from the container's edge to the item's edge.
        const glm::vec2 corner = layDir == LayDir::Ver ? glm::vec2(0.5f, 1.0f) : glm::vec2(0.0f, 0.5f);
        rect->setAnchorMin(corner);
        rect->setAnchorMax(corner);
        rect->setPivot(corner);
        itemQueue.emplace(rect);
    }
    const int n = static_cast<int>(itemQueue.size());
    const float count = static_cast<float>(n);
    const float width = content->width(), height = content->height();
    if (IsContentFix && n > 0) {
        // Width 360, side gaps of 10, horGap 20 and three children give (360 - 20 - 40) / 3 = 100.
        // With both flags set, only the width is fitted.
        if (isFitItemW) perItemW = (width - leftGap - rightGap - horGap * (count - 1)) / count;
        else if (isFitItemH) perItemH = (height - topGap - downGap - verGap * (count - 1)) / count;
    }
    if (IsContentFix) {
        // One child keeps the gap it has: there is nothing to spread.
        if (n >= 2 && layDir == LayDir::Ver && !isFitItemH)
            verGap = (height - perItemH * count - (topGap + downGap)) / (count - 1);
        // Width 400 with three items of 100 and side gaps of 10 leaves 80 for two gaps, 40 each.
        // Items too wide for the container make the gap negative and overlap.
        if (n >= 2 && layDir == LayDir::Hor && !isFitItemW)
            horGap = (width - perItemW * count - (leftGap + rightGap)) / (count - 1);
        return;
    }
    const float spans = n > 0 ? count - 1 : 0.0f;
    contentH = perItemH * count + verGap * spans + topGap + downGap;
    contentW = perItemW * count + horGap * spans + leftGap + rightGap;
    if (layDir == LayDir::Ver) content->SetSizeWithCurrentAnchors(Kelvo::RectTransform::Axis::Vertical, contentH);
    else if (layDir == LayDir::Hor) content->SetSizeWithCurrentAnchors(Kelvo::RectTransform::Axis::Horizontal, contentW);
}

} // namespace UtilityMono
