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

// Screens that come up only with the store, the sign-in feature or a level's
// HUD running; a suite that starts those opens them the way the game does.
inline const std::set<std::string>& ScreensOpenedByTheGame() {
    static const std::set<std::string> screens = {"PaymentPromptUI", "SignInActUI", "StoreDebugUI", "GMUI", "ChooseUI"};
    return screens;
}

// Every screen template by class name, sorted; rows of a list left out.
inline std::vector<std::string> ScreenTemplates() {
    static const std::set<std::string> rows = {"RankItem", "RankItem_gs"};
    // Every screen class, also those no suite names.
    Proj_vemt::UI::MainMenu::MainMenuScreens::Register();
    std::vector<std::string> names;
    for (const auto& file :
         std::filesystem::directory_iterator(std::string(VEMT_SOURCE_DIR) + "/content/assets/UI/MainMenu"))
        if (file.path().extension() == ".prefab" && !rows.count(file.path().stem().string()))
            names.push_back(file.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The screen templates the rig opens by name: all but those the game opens.
inline std::vector<std::string> SurveyedScreens() {
    std::vector<std::string> names = ScreenTemplates();
    std::erase_if(names, [](const std::string& name) { return ScreensOpenedByTheGame().count(name) > 0; });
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
