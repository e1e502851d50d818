/*
 * Creates the one shared LangConfigHelper on the first Instance call.
 */
#include "game/config/LangConfigHelper.h"

namespace Proj_vemt {

LangConfigHelper& LangConfigHelper::Instance() {
    static LangConfigHelper instance;
    return instance;
}

} // namespace Proj_vemt
