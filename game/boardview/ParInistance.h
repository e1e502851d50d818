#pragma once
// ParInistance — the game scene's holder of the board's scene objects: the
// table whose 20 children are the cells, the parent of the three ready
// holders, and a marker. Set in the scene file "GameScene"; the component
// sits on the board's root, so showing or hiding it shows or hides the board.
#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ObjectRefJson.h"

namespace Kelvo {
class Transform;
}

namespace Proj_vemt {

class ParInistance final : public Kelvo::Component {
public:
    Kelvo::ObjectRef<Kelvo::Transform> Table;
    Kelvo::ObjectRef<Kelvo::Transform> refreshPar;
    Kelvo::ObjectRef<Kelvo::Transform> RefreshPos;

    // The holder in use: the first one in the loaded scenes, or, when there
    // is none, a new one on a new object "objScene" with nothing set.
    static ParInistance* Instance();
    void SetActive(bool active);

    KELVO_FIELDS(ParInistance, Table, refreshPar, RefreshPos)

protected:
    void OnDestroy() override;

private:
    static inline ParInistance* _instance = nullptr;
};

} // namespace Proj_vemt
