/*
 * Lists the enabled sprite renderers and translates layer names to ids and back. OnEnable adds a
 * renderer and OnDisable takes it out; the list is in enabling order and holds plain pointers it
 * does not own.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SortingLayer.h"

namespace Kelvo {

namespace {

std::vector<SpriteRenderer*>& Registry() {
    static std::vector<SpriteRenderer*> renderers;
    return renderers;
}

} // namespace

std::string SpriteRenderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }

void SpriteRenderer::setSortingLayerName(const std::string& name) { sortingLayerID = SortingLayer::NameToID(name); }

const std::vector<SpriteRenderer*>& SpriteRenderer::enabledRenderers() { return Registry(); }

void SpriteRenderer::OnEnable() { Registry().push_back(this); }

void SpriteRenderer::OnDisable() { std::erase(Registry(), this); }

} // namespace Kelvo
