/*
 * Answers a caption's key lookup with the text the language module holds, asking the module again
 * on each call.
 */
#include "game/utility/UtilityHelper.h"
#include "game/widgets/UILangText.h"

#include "framework/module/GameFrameEntry.h"
#include "ui/lang/LangModule.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(UILangText, "UILangText")

std::string UILangText::Lookup(const std::string& key) const {
    return UtilityHelper::LangModule().Get(key);
}

} // namespace Proj_vemt
