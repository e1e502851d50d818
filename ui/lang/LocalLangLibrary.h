#pragma once
// LocalLangLibrary — a scene marker of the languages a build ships. It only
// logs each frame whether English is among them; nothing reads it.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/lang/ELangType.h"

namespace Framework {

class LocalLangLibrary : public Kelvo::Component {
public:
    int localLibrary = LocalELangLibrary::ZH_CN;

    KELVO_FIELDS(LocalLangLibrary, localLibrary)

protected:
    void Update() override;
};

} // namespace Framework
