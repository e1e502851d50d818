#pragma once
// UIBundleTemplateLoader — screen templates from asset bundles through the
// resources module: "UI/MainMenu/HomeUI" is the bundle
// "ui/mainmenu/homeui.prefab.ab" (content/assets/UI/MainMenu/HomeUI.prefab).
#include "ui/framework/IUITemplateLoader.h"

namespace Framework {

class UIBundleTemplateLoader : public IUITemplateLoader {
public:
    void Load(const std::string& path, Done done) override;
    void Unload(const std::string& path) override;
    // One step of the resources module with both times 0.
    void Kick() override;
};

} // namespace Framework
