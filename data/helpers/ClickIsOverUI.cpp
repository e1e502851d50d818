#include "data/helpers/ClickIsOverUI.h"

namespace Framework {

ClickIsOverUI& ClickIsOverUI::Instance() {
    static ClickIsOverUI instance;
    return instance;
}

} // namespace Framework
