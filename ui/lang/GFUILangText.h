#pragma once
// GFUILangText — a caption showing one of the framework's own texts
// (FrameWorkLang) by key, for the framework's templates such as the confirm
// box. Refreshed like the game's captions after a language change.
#include "engine/scene/ComponentRegistry.h"
#include "ui/lang/LangCaption.h"

namespace Framework {

class GFUILangText : public LangCaption {
public:
    KELVO_FIELDS(GFUILangText, key)

protected:
    std::string Lookup(const std::string& key) const override;
};

} // namespace Framework
