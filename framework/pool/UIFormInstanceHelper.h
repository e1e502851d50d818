#pragma once
// UIFormInstanceHelper — makes and discards the scene-object instances the
// pools hand out.
#include <memory>

namespace Kelvo {
class SceneObject;
class Template;
} // namespace Kelvo

namespace Framework {

class UIFormInstanceHelper {
public:
    // Null for a null asset.
    static Kelvo::SceneObject* InstantiateUIForm(const std::shared_ptr<const Kelvo::Template>& asset);
    // A null or already destroyed instance is ignored.
    static void ReleaseUIForm(const std::shared_ptr<const Kelvo::Template>& asset, Kelvo::SceneObject* instance);
};

} // namespace Framework
