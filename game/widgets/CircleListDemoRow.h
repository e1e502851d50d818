#pragma once
// CircleListDemoRow — a row of the widget demo's circular list: shows the
// record's text in its caption.
#include "game/widgets/CircleListItemMono.h"

namespace UtilityMono {

class CircleListDemoRow final : public CircleListItemMono {
public:
    void ShowRecord(const HeDataType& record) override;
};

} // namespace UtilityMono
