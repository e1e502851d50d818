#pragma once
// CircleListDemo — fills the circular list on its object for the widget
// demo: its CircleListDemoRow children show `count` numbered records and
// slide through them once, from the first frame.
#include "engine/io/Record.h"
#include "engine/scene/Component.h"

namespace UtilityMono {

class CircleListDemo final : public Kelvo::Component {
public:
    int count = 12;
    float sliderMaxT = 4;
    float perSliderT = 0.3f;
    float itemGapY = 4;

    KELVO_FIELDS(CircleListDemo, count, sliderMaxT, perSliderT, itemGapY)

protected:
    void Start() override;
};

} // namespace UtilityMono
