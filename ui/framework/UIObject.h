#pragma once
// UIObject — wraps one scene object made from a template: its outlet table
// (the named children the template exposes), the set-up hooks in a fixed
// order, look-ups by outlet name and visibility by scale.
//
// Binding (initSceneObject) runs, in this order:
//   InitializeComponent   fetch outlets here
//   Initialize
//   SetVisible(IsVisible())
//   InitializeSkin
//   SetUp                 bind buttons and listeners here
//
// Screens (BaseUI) and rows (BaseItem) declare their namespace and class
// name once in the class body with VEMT_UI_CLASS; both make the template
// path "<last part of the namespace>/<class name>".
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/framework/OutletTable.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// In the class body of a screen or row; the members after it are public.
//   class HomeUI : public Framework::BaseUI {
//       VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", HomeUI)
//       ...
#define VEMT_UI_CLASS(NameSpaceText, Type)                                                                          \
public:                                                                                                            \
    static constexpr const char* UINameSpace = NameSpaceText;                                                      \
    static constexpr const char* UIClassName = #Type;                                                              \
    const char* NameSpace() const override { return UINameSpace; }                                                 \
    const char* ClassName() const override { return UIClassName; }

namespace Kelvo {
class Image;
class SpriteRenderer;
} // namespace Kelvo

namespace Framework::Package {
class AssetHandle;
}

namespace Framework {

class UIObject {
public:
    UIObject() = default;
    virtual ~UIObject() = default;
    UIObject(const UIObject&) = delete;
    UIObject& operator=(const UIObject&) = delete;

    // ---- identity (VEMT_UI_CLASS) ---------------------------------------------
    virtual const char* NameSpace() const { return ""; }
    virtual const char* ClassName() const { return ""; }
    // "<last part of NameSpace>/<ClassName>", e.g. "MainMenu/HomeUI".
    std::string UIPath() const;

    // ---- lifecycle -------------------------------------------------------------
    // Drops the object, transform and outlet table; does not destroy the object.
    virtual void Dispose();
    // Activates the object when inactive and sets its scale to 1 or 0.
    virtual void VisibleImp(bool visible);
    // VisibleBefore, VisibleImp, then remembers the choice; before binding
    // it only remembers it, and binding applies it.
    virtual void SetVisible(bool visible);
    bool IsVisible() const { return m_isVisible; }
    bool IsInstance() const { return isInstance; }
    bool IsDispose() const { return m_isDispose; }

    // ---- outlets -----------------------------------------------------------------
    // The outlet's object; an unknown name logs an error and gives null.
    Kelvo::SceneObject* Get(std::string_view name) const;
    // The outlet object's component T, or null.
    template <class T> T* Get(std::string_view name) const {
        Kelvo::SceneObject* object = Get(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The component T of the descendant at path ("a/b") under parent, or
    // under this object when parent is null; logs when nothing is there.
    template <class T> T* GetComponen(std::string_view path, Kelvo::Transform* parent = nullptr) const {
        Kelvo::SceneObject* found = FindDescendant(path, parent, typeid(T).name());
        return found ? found->GetComponent<T>() : nullptr;
    }
    template <class T> T* GetComponen(std::string_view path, Kelvo::SceneObject* parent) const {
        return GetComponen<T>(path, parent ? parent->transform() : nullptr);
    }
    template <class T> T* GetComponen(std::string_view path, Kelvo::Component* parent) const {
        return GetComponen<T>(path, parent ? parent->transform() : nullptr);
    }
    void ShowObject(const std::vector<Kelvo::SceneObject*>& objects) const;
    void HideAllObject() const;

    // ---- tracked sprites (new loader only: else error "仅支持新资源加载") -----
    // The atlas stays held per target until its next SetSprite or
    // ReleaseDynamicResLoad, which also closes what nothing holds any more.
    void SetSprite(Kelvo::Image* image, const std::string& spriteName, const std::string& uiAtlas, bool autoSetSize = false);
    void SetSprite(Kelvo::SpriteRenderer* renderer, const std::string& spriteName, const std::string& uiAtlas);
    void ReleaseDynamicResLoad();

    // The wrapped object; empty before binding and after disposal.
    Kelvo::ObjectRef<Kelvo::SceneObject> gameObject;
    Kelvo::ObjectRef<Kelvo::Transform> transform;
    Kelvo::ObjectRef<Kelvo::RectTransform> rectTransform;

protected:
    // Binds the object and runs the set-up hooks (see the top of the file).
    void initSceneObject(Kelvo::SceneObject* object);

    virtual void Normalize();
    virtual void VisibleBefore(bool visible) {}
    virtual void SetUp() {}
    virtual void InitializeSkin() {}
    virtual void Initialize() {}
    virtual void InitializeComponent() {}

    OutletTable::Table objectList;
    bool m_isVisible = true;
    bool isInstance = false;
    bool m_isDispose = false;

private:
    Kelvo::SceneObject* FindDescendant(std::string_view path, Kelvo::Transform* parent, const char* typeName) const;
    void Track(const void* target, std::shared_ptr<Package::AssetHandle> handle);

    std::unique_ptr<std::map<const void*, std::shared_ptr<Package::AssetHandle>>> dynamicResHandles;
};

} // namespace Framework
