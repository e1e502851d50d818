#pragma once
// UtilityHelper — short ways to the UI and language modules, the reset of a
// scene object placed under a new parent, and a swap across two lists.
//
// The modules are looked up at each call: the registry may shut a module
// down and make it again (a restart, the tests), and a reference kept
// across that would dangle.
#include "framework/module/GameFrameEntry.h"
#include "ui/framework/UIModule.h"
#include "ui/lang/LangModule.h"

#include <utility>
#include <vector>

namespace Kelvo {
class SceneObject;
class Transform;
} // namespace Kelvo

namespace Proj_vemt {

class UtilityHelper {
public:
    static Framework::UIModule& UIModule() { return Framework::GameFrameEntry::GetModule<Framework::UIModule>(); }
    static Framework::LangModule& LangModule() {
        return Framework::GameFrameEntry::GetModule<Framework::LangModule>();
    }
    // obj under parent at the parent's origin: no offset, no turn, scale 1.
    static void SceneObjectInitSetV(Kelvo::SceneObject* obj, Kelvo::Transform* parent);
    // Swaps a[i] and b[j] (a and b may be one list); nothing when either
    // index is past its list.
    template <class T>
    static void ExchangeTwoListElement(std::vector<T>& a, std::vector<T>& b, std::size_t i, std::size_t j) {
        if (i < a.size() && j < b.size()) std::swap(a[i], b[j]);
    }
};

} // namespace Proj_vemt
