#pragma once
// IUITemplateLoader — where the UI module gets its templates. The game uses
// the bundle loader (UIBundleTemplateLoader); tests put in their own.
#include <functional>
#include <string>

namespace Kelvo { class SceneObject; }

namespace Framework {

class IUITemplateLoader {
public:
    // Called exactly once, at once or in a later frame: an inactive new
    // instance of the template (at the top level of the active scene), or
    // null when the load failed.
    using Done = std::function<void(Kelvo::SceneObject* instance)>;

    virtual ~IUITemplateLoader() = default;
    // path as the module asks for it: "UI/UIRoot", "UI/MainMenu/HomeUI".
    virtual void Load(const std::string& path, Done done) = 0;
    // Gives back what Load of that path holds; only called after its Done ran.
    virtual void Unload(const std::string& path) = 0;
    // Starts the requests made so far now rather than at the loader's next
    // frame step (the module asks this once, after requesting the root).
    virtual void Kick() {}
};

} // namespace Framework
