#pragma once
// EffectTemplateLoader — where effects get their templates. The loader is
// chosen at each call by AppSetting::UseNewRes: the new asset-package loader
// through the hook it installs (NewResLoad), the old one through the
// asset-bundle module. The callback gets the template, or null when it
// could not be had; it is called exactly once, possibly before Load returns.
//
// Effects make their copy themselves, straight under their parent: a copy
// made at the top level first would have its canvases placed as root
// canvases of the screen, and keep that placement once moved.
#include <functional>
#include <memory>
#include <string>

namespace Kelvo {
class Template;
}

namespace Framework {

class EffectTemplateLoader {
public:
    using Done = std::function<void(std::shared_ptr<const Kelvo::Template> source)>;
    using Loader = std::function<void(const std::string& path, Done done)>;

    // Installed with the new loader; unset, every new-loader request fails.
    static inline Loader NewResLoad;

    static void Load(const std::string& path, Done done);
};

} // namespace Framework
