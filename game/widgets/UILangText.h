#pragma once
// UILangText — a caption that shows the text of a game language key (the
// language module's table) and follows language changes through Refresh.
#include "engine/scene/ComponentRegistry.h"
#include "ui/lang/LangCaption.h"

namespace Proj_vemt {

class UILangText : public Framework::LangCaption {
public:
    KELVO_FIELDS(UILangText, key)

protected:
    std::string Lookup(const std::string& key) const override;
};

} // namespace Proj_vemt
