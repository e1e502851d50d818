#pragma once
// MLangImage — a picture that shows the sprite the current language assigns
// to a key (MLanguageImageConfig: sprite name, then atlas name), and follows
// language changes through Refresh. Data without both names, or with an
// empty atlas name, leaves the current sprite in place.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectRef.h"
#include "ui/lang/IUILang.h"

#include <string>
#include <vector>

namespace Kelvo {
class Image;
}

namespace Proj_vemt {

class MLangImage : public Kelvo::Component, public Framework::IUILang {
public:
    std::string key;
    bool autoSetSize = true;

    KELVO_FIELDS(MLangImage, key, autoSetSize)

    const std::string& Key() const override { return key; }
    // An equal key changes nothing. Unlike start and refresh, an empty
    // atlas name is not skipped here.
    void SetKey(const std::string& value) override;
    // Stored and returned; nothing else reads it.
    const std::string& Value() const override { return value_; }
    void SetValue(const std::string& value) override { value_ = value; }
    void Refresh() override;

    Kelvo::Image* Target();

protected:
    void Start() override;

private:
    const std::vector<std::string>* ImageData() const;
    void Show(const std::vector<std::string>* data, bool skipEmptyAtlas);

    Kelvo::ObjectRef<Kelvo::Image> image;
    std::string value_;
};

} // namespace Proj_vemt
