#pragma once
// BaseItem — a UIObject made from a template inside a screen: a list row, a
// cell, a badge. Its hooks have run when Instantiate returns; Dispose
// destroys its object.
#include "ui/framework/UIObject.h"

namespace Framework {

class IUIoutlet;

class BaseItem : public UIObject {
public:
    // Clones the template under parent (keeping its local placement), then binds it.
    void Instantiate(const Kelvo::SceneObject& prefab, Kelvo::Transform* parent);
    void Instantiate(const IUIoutlet& prefab, Kelvo::Transform* parent);
    // Binds an object that already exists, without cloning it.
    void InstantiateNoNewItem(Kelvo::SceneObject* object);

    virtual void Refresh() {}
    void Dispose() override;
};

} // namespace Framework
