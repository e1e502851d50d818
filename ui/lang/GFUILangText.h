#pragma once
// GFUILangText — a caption showing one of the framework's own texts
// (FrameWorkLang) by key, for the framework's templates such as the confirm
// box. Refreshed like the game's captions after a language change.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectRef.h"
#include "ui/lang/IUILang.h"

#include <string>

namespace Kelvo {
class Text;
}

namespace Framework {

class GFUILangText : public Kelvo::Component, public IUILang {
public:
    std::string key;

    KELVO_FIELDS(GFUILangText, key)

    const std::string& Key() const override { return key; }
    // An equal key changes nothing; another one shows its text.
    void SetKey(const std::string& value) override;
    // The caption's text; empty without a text component.
    const std::string& Value() const override;
    void SetValue(const std::string& value) override;
    void Refresh() override;

protected:
    void Start() override;

private:
    Kelvo::Text* TextComp();

    Kelvo::ObjectRef<Kelvo::Text> textComp;
};

} // namespace Framework
