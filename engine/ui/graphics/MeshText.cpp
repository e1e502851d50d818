#include "engine/ui/graphics/MeshText.h"

namespace Kelvo {

Event<MeshText&>& MeshText::textChanged() {
    static Event<MeshText&> event;
    return event;
}

TextMeshInfo& MeshText::textInfo() {
    mesh();
    return info_;
}

void MeshText::ForceMeshUpdate() {
    useEdited_ = false;
    SetVerticesDirty();
    mesh();
}

void MeshText::UpdateVertexData() {
    useEdited_ = true;
    SetVerticesDirty();
}

void MeshText::OnPopulateMesh(std::vector<UIVertex>& vertices) {
    // Edited vertices stand until the text itself has to be laid out again.
    if (useEdited_ && !NeedsRebuild()) {
        vertices = info_.vertices;
        return;
    }
    useEdited_ = false;
    Text::OnPopulateMesh(vertices);
    textChanged().Invoke(*this);
}

} // namespace Kelvo
