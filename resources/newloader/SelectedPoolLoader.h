#pragma once
// SelectedPoolLoader — the object pools' way to the loader AppSetting::UseNewRes
// selects: a template path without its extension ("Prefabs/Food/lemon_tart")
// gives the template itself, which the pool copies. A failed load gives
// null after an error line.
#include "framework/pool/IPoolAssetLoader.h"

namespace Framework {

class SelectedPoolLoader final : public IPoolAssetLoader {
public:
    void LoadTemplate(const std::string& assetName, TemplateHandler onLoaded) override;
    // The new loader lets go of everything unused; the old one of each
    // named template's bundle.
    void UnloadAssets(const std::vector<std::string>& assetNames) override;
};

} // namespace Framework
