#pragma once
// DontDestoryOnLoadScene — keeps its object alive across scene loads, from
// the first frame it runs.
#include "engine/scene/Component.h"

namespace Proj_vemt {

class DontDestoryOnLoadScene final : public Kelvo::Component {
protected:
    void Start() override;
};

} // namespace Proj_vemt
