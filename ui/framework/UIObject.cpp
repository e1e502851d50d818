/*
 * Binds a wrapper to a scene object, then serves outlet look-ups, visibility and sprite loading on
 * it. initSceneObject fills the references and the outlet table that Get and HideAllObject read,
 * then runs the hooks; Dispose empties those same members. Visibility is a scale of 1 or 0 on an
 * active object. Sprite handles live in a separate map, made on first use, and are given up
 * through ReleaseDynamicResLoad.
 */
#include "ui/framework/UIObject.h"

#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "data/settings/AppSetting.h"
#include "resources/newloader/YOResourcesModule.h"
#include "ui/widgets/UIExtension.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace Framework {

namespace {
// Hiding keeps the object active at scale 0, and hiding an inactive one activates it first.
// Showing sets the scale to 1, whatever it was before.
void SetVisibleByScale(Kelvo::SceneObject& object, bool visible) {
    if (!object.activeSelf()) object.SetActive(true);
    // A running opening scale would bring a hidden screen back to full size.
    if (!visible) Kelvo::TweenManager::Instance().Kill(object.transform());
    object.transform()->setLocalScale(glm::vec3(visible ? 1.0f : 0.0f));
}
} // namespace

std::string UIObject::UIPath() const {
    const std::string space = NameSpace();
    const auto dot = space.rfind('.');
    return (dot == std::string::npos ? space : space.substr(dot + 1)) + "/" + ClassName();
}

void UIObject::Dispose() {
    gameObject.reset();
    transform.reset();
    rectTransform.reset();
    objectList.clear();
    m_isDispose = true;
}

void UIObject::VisibleImp(bool visible) {
    if (Kelvo::SceneObject* object = gameObject.get()) SetVisibleByScale(*object, visible);
}

void UIObject::SetVisible(bool visible) {
    // The hook runs while IsVisible() still returns the old state, so an override can compare it
    // with the argument.
    VisibleBefore(visible);
    VisibleImp(visible);
    m_isVisible = visible;
}

void UIObject::Normalize() {
    if (Kelvo::Transform* own = transform.get()) own->setLocalScale(glm::vec3(1.0f));
}

void UIObject::initSceneObject(Kelvo::SceneObject* object) {
    if (!object) return;
    gameObject = object;
    transform = object->transform();
    // Has to come before SetVisible below, or an object bound as hidden would go back to scale 1.
    Normalize();
    rectTransform = object->GetComponent<Kelvo::RectTransform>();
    objectList.clear();
    // A failed read is logged but binding goes on, so the hooks still run and their Get calls may
    // return null.
    if (!OutletTable::Read(*object, objectList)) CLog::Error("[" + object->name() + "]对象未挂载UIOutlet组件");
    object->SetActive(true);
    isInstance = true;
    InitializeComponent();
    Initialize();
    SetVisible(m_isVisible);
    InitializeSkin();
    SetUp();
}

Kelvo::SceneObject* UIObject::Get(std::string_view name) const {
    auto found = objectList.find(name);
    if (found == objectList.end()) {
        CLog::Error("未找到SceneObject对象,请在UIOutlet中设置:" + std::string(name));
        return nullptr;
    }
    // An outlet that is listed but whose object is gone gives null without a log entry.
    return found->second.get();
}

Kelvo::SceneObject* UIObject::FindDescendant(std::string_view path, Kelvo::Transform* parent, const char* typeName) const {
    Kelvo::Transform* from = parent ? parent : transform.get();
    Kelvo::Transform* found = from ? from->Find(path) : nullptr;
    if (!found) {
        const std::string parentName = from ? from->name() : "null";
        CLog::Error("父对象[" + parentName + "],子路径[" + std::string(path) + "]下未找到[" + typeName + "]类型的对象");
        return nullptr;
    }
    return found->sceneObject();
}

void UIObject::ShowObject(const std::vector<Kelvo::SceneObject*>& objects) const {
    for (Kelvo::SceneObject* object : objects)
        if (object) SetVisibleByScale(*object, true);
}

void UIObject::HideAllObject() const {
    for (const auto& [name, object] : objectList)
        if (Kelvo::SceneObject* live = object.get()) SetVisibleByScale(*live, false);
}

// ---- tracked sprites ------------------------------------------------------------

void UIObject::Track(const void* target, std::shared_ptr<Package::AssetHandle> handle) {
    if (!dynamicResHandles) dynamicResHandles = std::make_unique<std::map<const void*, std::shared_ptr<Package::AssetHandle>>>();
    auto& slot = (*dynamicResHandles)[target];
    // One handle per target: the previous one is released before it is replaced. SetSprite has
    // already obtained the new handle by then, as it is passed in as an argument.
    if (slot) slot->Release();
    slot = std::move(handle);
}

void UIObject::SetSprite(Kelvo::Image* image, const std::string& spriteName, const std::string& uiAtlas, bool autoSetSize) {
    if (!AppSetting::UseNewRes) {
        CLog::Error("仅支持新资源加载");
        return;
    }
    Track(image, UIExtension::SetSpriteForNewRes(image, spriteName, uiAtlas, autoSetSize, false));
}

void UIObject::SetSprite(Kelvo::SpriteRenderer* renderer, const std::string& spriteName, const std::string& uiAtlas) {
    if (!AppSetting::UseNewRes) {
        CLog::Error("仅支持新资源加载");
        return;
    }
    Track(renderer, UIExtension::SetSpriteImageForNewRes(renderer, spriteName, uiAtlas, false, false));
}

void UIObject::ReleaseDynamicResLoad() {
    if (!dynamicResHandles) return;
    for (auto& [target, handle] : *dynamicResHandles)
        if (handle) handle->Release();
    // Runs after the releases above, so that what they let go of can count as unused. Without the
    // module the handles are still released.
    if (auto* loader = GameFrameEntry::HaveModule<YOResourcesModule>()) loader->UnloadUnusedAssets();
    dynamicResHandles.reset();
}

} // namespace Framework
