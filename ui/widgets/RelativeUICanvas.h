#pragma once
// RelativeUICanvas — keeps a nested canvas sorted `offset` orders above its
// enclosing canvas, following the enclosing order when the UI module assigns
// it after loading. With addGraRay the nested canvas receives clicks too.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectRef.h"

namespace Kelvo {
class Canvas;
}

namespace Framework {

class RelativeUICanvas : public Kelvo::Component {
public:
    int offset = 0;
    bool addGraRay = false;

    KELVO_FIELDS(RelativeUICanvas, offset, addGraRay)

    Kelvo::Canvas* ParentCanvas() const { return parentCanvas.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    Kelvo::ObjectRef<Kelvo::Canvas> parentCanvas;
    Kelvo::ObjectRef<Kelvo::Canvas> ownCanvas;
    int lastParentOrder = 0;
};

} // namespace Framework
