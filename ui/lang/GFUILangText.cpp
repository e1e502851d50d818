#include "ui/lang/GFUILangText.h"

#include "ui/lang/FrameWorkLang.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(GFUILangText, "GFUILangText")

std::string GFUILangText::Lookup(const std::string& key) const { return FrameWorkLang::Get(key); }

} // namespace Framework
