#pragma once
// UILangText — a caption that shows the text of a language key in the text
// component of its object, and follows language changes through Refresh.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectRef.h"
#include "ui/lang/IUILang.h"

#include <string>

namespace Kelvo {
class Text;
}

namespace Proj_vemt {

class UILangText : public Kelvo::Component, public Framework::IUILang {
public:
    std::string key;

    KELVO_FIELDS(UILangText, key)

    const std::string& Key() const override { return key; }
    // An equal key fetches nothing again.
    void SetKey(const std::string& value) override;
    // The caption's text; empty without a text component (writes are dropped).
    const std::string& Value() const override;
    void SetValue(const std::string& value) override;
    void Refresh() override;

protected:
    void Start() override;

private:
    Kelvo::Text* TextComp();

    Kelvo::ObjectRef<Kelvo::Text> textComp;
};

} // namespace Proj_vemt
