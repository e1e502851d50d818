#pragma once
// Shared by the suites that walk every screen template: which templates open
// as screens in the screen rig, whether an object is shown, and a readable
// path for messages.
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/screens/MainMenuScreens.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace ScreenTesting {

// The screen templates the rig opens, by class name, sorted. Left out: rows
// of a list, and screens that need the store, the sign-in feature or a level
// board running (the store, sign-in and GM plate replays of the built game
// press their buttons).
inline std::vector<std::string> SurveyedScreens() {
    static const std::set<std::string> notOpenedHere = {"RankItem", "RankItem_gs", "PaymentPromptUI", "SignInActUI",
                                                        "StoreDebugUI", "GMUI",       "ChooseUI"};
    // Every screen class, also those no suite names.
    Proj_vemt::UI::MainMenu::MainMenuScreens::Register();
    std::vector<std::string> names;
    for (const auto& file :
         std::filesystem::directory_iterator(std::string(VEMT_SOURCE_DIR) + "/content/assets/UI/MainMenu"))
        if (file.path().extension() == ".prefab" && !notOpenedHere.count(file.path().stem().string()))
            names.push_back(file.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Shown: active, and no ancestor scaled to nothing (how the screens hide parts).
inline bool IsShown(const Kelvo::SceneObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const Kelvo::Transform* at = object.transform(); at; at = at->parent())
        if (at->localScale().x == 0 || at->localScale().y == 0) return false;
    return true;
}

// "UIRoot/UIWindow/MainMenu/HomeUI/btn_begin", below the canvas; "<nothing>" for null.
inline std::string PathOf(const Kelvo::SceneObject* object) {
    std::string path;
    for (const Kelvo::Transform* at = object ? object->transform() : nullptr; at && at->parent(); at = at->parent())
        path = at->sceneObject()->name() + (path.empty() ? "" : "/" + path);
    return object ? path : "<nothing>";
}

} // namespace ScreenTesting
