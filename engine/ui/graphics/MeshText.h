#pragma once
// Kelvo::MeshText — the mesh text component: a Text whose layout is open to
// code. textInfo() holds every character (its quad's first vertex, line,
// box, colour), every line and inline quad, and the vertex stream; code may
// rewrite textInfo().vertices and call UpdateVertexData to draw them as they
// are until the text next changes. textChanged fires after each rebuild.
#include "engine/core/Event.h"
#include "engine/ui/graphics/Text.h"

namespace Kelvo {

class MeshText final : public Text {
public:
    // Rebuilds now if anything changed and returns the layout.
    TextMeshInfo& textInfo();
    // Rebuilds now even if nothing changed.
    void ForceMeshUpdate();
    // Draws textInfo().vertices as they stand.
    void UpdateVertexData();

    // Every mesh text, after it rebuilt its layout.
    static Event<MeshText&>& textChanged();

    KELVO_FIELDS(MeshText, color, raycastTarget, maskable, material, text, font, language, fontSize, fontStyle,
                 lineSpacing, supportRichText, alignment, horizontalOverflow, verticalOverflow,
                 resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize)

protected:
    void OnPopulateMesh(std::vector<UIVertex>& vertices) override;

private:
    bool useEdited_ = false;
};

} // namespace Kelvo
