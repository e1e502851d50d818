#pragma once
// LangCaption — a caption that shows the text of a language key in the text
// component of its object, shaped for the language shown, and follows
// language changes through Refresh. Its kinds differ only in the text table
// they read (Lookup): the game's captions (UILangText) and the framework's
// own (GFUILangText).
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "ui/lang/IUILang.h"

#include <string>

namespace Kelvo {
class Text;
}

namespace Framework {

class LangCaption : public Kelvo::Component, public IUILang {
public:
    std::string key;

    const std::string& Key() const override { return key; }
    // An equal key fetches nothing again.
    void SetKey(const std::string& value) override;
    // The caption's text; empty without a text component (writes are dropped).
    const std::string& Value() const override;
    void SetValue(const std::string& value) override;
    void Refresh() override;

protected:
    // The text is set as the caption wakes, so a screen made during a frame
    // draws its language in that frame, and again at start, after the
    // screen's own set-up.
    void Awake() override;
    void Start() override;
    // The text of `key` in the current language, from this kind's table.
    virtual std::string Lookup(const std::string& key) const = 0;

private:
    Kelvo::Text* TextComp();

    Kelvo::ObjectRef<Kelvo::Text> textComp;
};

} // namespace Framework
