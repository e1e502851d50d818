#pragma once
// IPoolAssetLoader — how NormalPool reaches the active resource module: it
// loads object templates by asset name and gives them back when the pool goes.
// Completion may come inside the call or in a later frame, on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kelvo {
class Template;
} // namespace Kelvo

namespace Framework {

class IPoolAssetLoader {
public:
    using TemplateHandler = std::function<void(std::shared_ptr<const Kelvo::Template>)>;

    virtual ~IPoolAssetLoader() = default;
    // Delivers the template, or null when it could not be loaded.
    virtual void LoadTemplate(const std::string& assetName, TemplateHandler onLoaded) = 0;
    // The pool is gone: the named assets it loaded may be unloaded.
    virtual void UnloadAssets(const std::vector<std::string>& assetNames) = 0;
};

} // namespace Framework
