#include "game/config/LangConfigHelper.h"

#include "app/framework/module/GameFrameEntry.h"
#include "ui/lang/LangModule.h"

namespace Proj_vemt {

LangConfigHelper& LangConfigHelper::Instance() {
    static LangConfigHelper instance;
    return instance;
}

std::string LangConfigHelper::Get(const std::string& key) const {
    if (textSource_) return textSource_(key);
    // Looked up, never created: a text asked for before start-up stays empty.
    auto* lang = Framework::GameFrameEntry::HaveModule<Framework::LangModule>();
    return lang ? lang->Get(key) : std::string();
}

bool LangConfigHelper::IsZhCn() const {
    if (zhCnSource_) return zhCnSource_();
    auto* lang = Framework::GameFrameEntry::HaveModule<Framework::LangModule>();
    return lang && lang->LangType() == Framework::ZH_CN;
}

} // namespace Proj_vemt
