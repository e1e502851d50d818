#pragma once
// Kelvo::Scene — a loaded set of root scene objects. Held by shared_ptr so a
// caller that keeps one past its unload sees isLoaded() false and no roots,
// never freed memory.
#include <memory>
#include <string>
#include <vector>

namespace Kelvo {

class SceneObject;

class Scene : public std::enable_shared_from_this<Scene> {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<SceneObject*> GetRootSceneObjects() const;

private:
    friend class SceneObject;
    friend class Object;
    friend class Transform;
    friend class Lifecycle;
    friend class SceneManager;
    friend struct SceneAccess;
    friend class TemplateBuilder;

    std::string name_;
    int handle_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

} // namespace Kelvo
