#pragma once
// UIExtension — binds the game's handlers to interface elements, and puts
// sprites, textures and the shared UI materials on them.
//
// Scene-object forms go through the object's one shared EventListener (or
// DragEventListener) and REPLACE the slot they bind; the button form and the
// AddChange forms ADD to the widget's own event. Values passed with a
// handler are captured when bound. Callers pass live objects and non-empty
// handlers; nothing is checked.
//
// Sprite and texture loads go through the old loader and complete later on
// the main thread; a target destroyed meanwhile is left alone, and of two
// loads for one target the last to complete wins.
#include "framework/core/AnyValue.h"
#include "resources/assetbundle/LoadTask.h"
#include "ui/widgets/DragEventListener.h"
#include "ui/widgets/EventListener.h"

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Kelvo {
class Button;
class Camera;
class Image;
class RawImage;
class RectTransform;
class SpriteRenderer;
class Text;
class Texture;
class Transform;
class Dropdown;
class Toggle;
class ScrollRect;
class Slider;
class InputField;
} // namespace Kelvo

namespace Framework::Package {
class AssetHandle;
}

namespace Framework {

using PointerDataArgDelegate = std::function<void(const AnyValue& arg, Kelvo::PointerEventData&)>;

class UIExtension {
public:
    // ---- clicks on any object (replace) ----------------------------------------
    static void AddClick(Kelvo::SceneObject* object, std::function<void()> action);
    static void AddClick(Kelvo::SceneObject* object, PointerDataArgDelegate action, AnyValue arg);
    template <class... V>
    static void AddClick(Kelvo::SceneObject* object, std::function<void(V...)> action, V... values) {
        AddClick(object, std::function<void()>([action = std::move(action), values...] { action(values...); }));
    }
    static void AddClick(Kelvo::Component* component, std::function<void()> action) {
        AddClick(component->sceneObject(), std::move(action));
    }
    static void AddClick(Kelvo::Component* component, PointerDataArgDelegate action, AnyValue arg) {
        AddClick(component->sceneObject(), std::move(action), std::move(arg));
    }
    template <class... V>
    static void AddClick(Kelvo::Component* component, std::function<void(V...)> action, V... values) {
        AddClick(component->sceneObject(), std::move(action), std::move(values)...);
    }

    // ---- buttons (add; each click also sends "GF_UIButtonClick" [button]) -----
    static void AddClick(Kelvo::Button* btn, std::function<void()> action);

    // ---- pointer slots (replace) -----------------------------------------------
    static void AddEnter(Kelvo::SceneObject* object, std::function<void()> action);
    static void AddEnter(Kelvo::Component* component, std::function<void()> action) {
        AddEnter(component->sceneObject(), std::move(action));
    }
    static void AddExit(Kelvo::SceneObject* object, std::function<void()> action);
    static void AddExit(Kelvo::Component* component, std::function<void()> action) {
        AddExit(component->sceneObject(), std::move(action));
    }
    static void AddDown(Kelvo::SceneObject* object, std::function<void()> action);
    static void AddUp(Kelvo::SceneObject* object, std::function<void()> action);
    // Also clears the listener's arg.
    static void AddDragEnd(Kelvo::SceneObject* object, std::function<void()> action);

    // ---- value changes (add) ---------------------------------------------------
    static void AddChange(Kelvo::Dropdown* dropdown, std::function<void(int)> handler);
    // The toggle itself comes second, so one handler can serve several.
    static void AddChange(Kelvo::Toggle* toogle, std::function<void(bool, Kelvo::Toggle*)> handler);
    static void AddChange(Kelvo::ScrollRect* scroll, std::function<void(glm::vec2)> handler);
    static void AddChange(Kelvo::Slider* slider, std::function<void(float)> handler);
    static void AddChange(Kelvo::InputField* field, std::function<void(std::string)> handler);

    // ---- atlas sprites ("UIAtlas/<uiAtlas>.spriteatlas") ------------------------
    // An atlas without the name leaves the target with no sprite; a failed
    // load keeps the old one (warning "图集[<uiAtlas>]加载失败").
    static void SetSprite(Kelvo::Image* img, const std::string& spriteName, const std::string& uiAtlas,
                          bool autoSetSize = false);
    // The same, through the loader's immediate form: a loaded atlas may be in
    // place when the call returns.
    static void SetSpriteNow(Kelvo::Image* img, const std::string& spriteName, const std::string& uiAtlas,
                             bool autoSetSize = false);
    static void SetSpriteImage(Kelvo::SpriteRenderer* img, const std::string& spriteName, const std::string& uiAtlas);
    // New loader only (else error "此接口只支持新资源加载" and null): the load's
    // handle, which holds the atlas until released; autoRelease lets go of it
    // once the sprite is set. autoSetSize has no effect on a sprite renderer.
    static std::shared_ptr<Package::AssetHandle> SetSpriteForNewRes(Kelvo::Image* img, const std::string& spriteName,
                                                                    const std::string& uiAtlas, bool autoSetSize,
                                                                    bool autoRelease);
    static std::shared_ptr<Package::AssetHandle> SetSpriteImageForNewRes(Kelvo::SpriteRenderer* spriteRenderer,
                                                                         const std::string& spriteName,
                                                                         const std::string& uiAtlas, bool autoSetSize,
                                                                         bool autoRelease);

    // ---- stand-alone textures ("Textures/<name>.png") ---------------------------
    // A sprite over the whole texture; error "图片加载失败[<path>]" when none.
    static void SetTexturesSprite(Kelvo::Image* img, const std::string& assetBundleName, bool autoSetSize);
    // The same from a full asset path ("Textures/Icon.png") through the old
    // loader, whichever loader is in use.
    static void SetTexturesSpriteForAll(Kelvo::Image* img, const std::string& assetBundleName, bool autoSetSize);
    // The raw image is cleared when the loader yields no texture.
    static void SetTextures(Kelvo::RawImage* img, const std::string& imgName);
    // The same; the task ends, with the texture set (or none), once it is in
    // place. No image: a task already ended with none.
    static Framework::LoadTaskPtr<std::shared_ptr<Kelvo::Texture>> SetTexturesAwait(Kelvo::RawImage* img,
                                                                                    const std::string& imgName);

    // ---- shared materials (false / off restores the default material) ----------
    static void SetGray(Kelvo::Image* image, bool gray);
    // Every active image, raw image and text of the tree, the object included;
    // their outline and shadow effects are off while gray.
    static void SetGray(Kelvo::SceneObject* object, bool gray);
    static void SetGray(Kelvo::Button* button, bool gray);
    // Kept for callers; changes nothing.
    static void SetGrayButton(Kelvo::Button* button, bool gray);
    static void SetGrayByUIMark(Kelvo::Image* image, bool gray);
    // Like SetGray on a tree, but effects are left alone.
    static void SetGrayByUIMark(Kelvo::SceneObject* object, bool gray);
    // One light material for every caller: the last brightness set wins.
    static void SetLight(Kelvo::Image* image, bool on, float brightness = 1.5f);
    static void SetLight(Kelvo::Button* button, bool on);
    static void Setflash(Kelvo::Image* image, bool on);
    static void Setflash(Kelvo::Button* button, bool on);
    static void CloseAllLight(Kelvo::Image* image);

    // ---- small operations ---------------------------------------------------------
    template <class TGraphic> static void SetAlpha(TGraphic* graphic, float alpha) { graphic->color.a = alpha; }
    // Presses on pixels with alpha below 0.3 miss the button.
    static void AlphaUnClick(Kelvo::Button* button);
    // Gives the default font ("Font/SIMHEI") to a text that has none.
    static void SetDefultFont(Kelvo::Text* text);
    // Direct children in order; grandchildren are not included.
    static std::vector<Kelvo::Transform*> GetChildrenTransform(Kelvo::SceneObject* object);
    // Disposes each row in order, then empties the list.
    template <class TItem> static void Dispose(std::vector<TItem*>& items) {
        for (TItem* item : items) item->Dispose();
        items.clear();
    }
    // Screen points of the rectangle's corners, taken as centred on its own
    // origin: top-left, bottom-left, top-right, bottom-right.
    static std::array<glm::vec2, 4> GetRect4ScreenPointPoint(Kelvo::RectTransform* rect, Kelvo::Camera* camera);

    // The family that stands for "Font/SIMHEI".
    static constexpr const char* DefaultFontFamily = "Noto Sans CJK SC";
};

} // namespace Framework
