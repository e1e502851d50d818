#include "ui/lang/Lang.h"

#include "ui/lang/LangModule.h"

namespace Framework {

std::string Lang::Value() const { return GameFrameEntry::GetModule<LangModule>().Get(key); }

std::string Lang::GetValue(ELangType lang) const { return GameFrameEntry::GetModule<LangModule>().Get(key, lang); }

} // namespace Framework
