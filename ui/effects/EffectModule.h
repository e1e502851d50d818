#pragma once
// EffectModule — shows visual effects by number: an effect number is a row of
// "EffectConfig" naming the effect's kind, its template under "Effect/" and
// how long it lives. Show builds the effect of the kind's class, puts it
// under the caller's node or under one of three shared roots, registers it
// under a fresh id and returns that id; the effect loads, plays and leaves
// the registry by itself when it ends.
//
//   auto& effects = GameFrameEntry::GetModule<EffectModule>();
//   effects.Show(GameDefine::PutIn, cell->transform());
//
// Start-up: GameFrameEntry::Initialize(effects, callback, {}) (it completes
// at once). The UI roots hang under the UI module's canvas and UIRoot, and
// line points convert through its UICamera; without a UI module (or before
// it has them) the canvas tagged "GFUICanvas" and its "UICamera" serve.
#include "framework/module/GameFrameEntry.h"
#include "framework/module/GameFrameModule.h"
#include "framework/module/ModulePriorityConst.h"
#include "engine/scene/ObjectRef.h"
#include "ui/effects/BaseEffect.h"
#include "ui/effects/EffectData.h"

#include <map>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Kelvo {
class Camera;
class RectTransform;
class SceneObject;
class Transform;
} // namespace Kelvo

namespace Framework {

class EffectModule : public GameFrameModule {
public:
    static constexpr const char* TypeName = "Framework.EffectModule";
    const char* ModuleTypeName() const override { return TypeName; }
    int ModulePriority() const override { return ModulePriorityConst::EffectModule; }

    // Sorting orders with a meaning of their own.
    static constexpr int KeepTemplateOrder = -9999; // the template's sorting stays as it is
    static constexpr int FitToCanvas = -1;          // the nearest canvas's layer, its order + 1
    static constexpr int NoEffect = 0;              // what Show returns when nothing was built

    ~EffectModule() override;
    void OnModuleInit(const EventArgs& args) override;
    void OnModuleStart() override {}
    void OnModuleUpdate(float, float) override {}
    // Disposes the registered effects, empties registry and table (the
    // table stays marked as read) and destroys the three roots.
    void OnModuleShutdown() override;

    // ---- showing (the new effect's UID, or NoEffect) ---------------------------
    int Show(int id, Kelvo::Transform* parent);
    int Show(int id, glm::vec3 pos, Kelvo::Transform* parent, int layer, int order);
    int Show(int id, glm::vec3 pos, glm::vec3 rot, Kelvo::Transform* parent, int layer, int order);
    int Show(int id, glm::vec3 pos, glm::vec3 rot, glm::vec3 targetPos, float flyTime, Kelvo::Transform* parent, int layer,
             int order);

    // ---- creating without registering (null when nothing was built) ------------
    std::shared_ptr<BaseEffect> CreateEffect(int id, glm::vec3 pos, glm::vec3 rot, glm::vec3 targetPos, float flyTime,
                                             Kelvo::Transform* parent, int layer, int order);
    template <class T>
    std::shared_ptr<T> CreateEffect(int id, glm::vec3 pos, glm::vec3 rot, glm::vec3 targetPos, float flyTime,
                                    Kelvo::Transform* parent, int layer, int order) {
        return As<T>(CreateEffect(id, pos, rot, targetPos, flyTime, parent, layer, order));
    }
    template <class T> std::shared_ptr<T> CreateEffect(int id, Kelvo::Transform* parent, int order) {
        return CreateEffect<T>(id, {}, {}, {}, 0, parent, -1, order);
    }

    // ---- registry ----------------------------------------------------------------
    std::shared_ptr<BaseEffect> Get(int uid) const;
    double GetEffectDuration(int uid) const;
    void Close(int uid);
    void CloseAll();
    int EffectCount() const { return static_cast<int>(effects.size()); }

    // ---- table ---------------------------------------------------------------------
    void ReadEffectData();
    // Null (logged) without a row. Valid until the table is next replaced.
    const EffectData* GetEffectDataById(int id) const;
    void SetEffectData(std::map<int, EffectData> data);
    bool IsEffectDataLoaded() const { return isEffectDataLoaded; }

    // ---- roots and geometry --------------------------------------------------------------
    Kelvo::Transform* WorldEffectRoot();
    Kelvo::Transform* UIEffectRoot();
    Kelvo::RectTransform* LineEffectRoot();
    // A world point as a point of the line root's plane, through the UI
    // camera; (0, 0) when it cannot be converted.
    glm::vec2 WorldToRectLocalPoint(const glm::vec3& world);

private:
    template <class T> static std::shared_ptr<T> As(std::shared_ptr<BaseEffect> effect);
    static void NotOfType(const BaseEffect& effect);
    void Register(const std::shared_ptr<BaseEffect>& effect);
    static Kelvo::SceneObject* UICanvas();
    static Kelvo::Transform* UIRootNode();
    static Kelvo::Camera* UICamera();

    std::map<int, std::shared_ptr<BaseEffect>> effects;
    std::map<int, EffectData> effectDatas;
    bool isEffectDataLoaded = false;
    Kelvo::ObjectRef<Kelvo::SceneObject> worldEffectRoot;
    Kelvo::ObjectRef<Kelvo::SceneObject> uiEffectRoot;
    Kelvo::ObjectRef<Kelvo::RectTransform> lineEffectRoot;
};

template <class T> std::shared_ptr<T> EffectModule::As(std::shared_ptr<BaseEffect> effect) {
    if (!effect) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(effect);
    if (!typed) NotOfType(*effect);
    return typed;
}

inline const bool kEffectModuleRegistered = GameFrameEntry::RegisterModuleType<EffectModule>();

} // namespace Framework
