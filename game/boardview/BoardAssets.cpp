/*
 * Supplies the two callbacks through which the board gets its objects: one instantiates a template
 * by name, the other makes a food by type. Food types are turned into paths through the config
 * table on each request, so that table must be filled before the first spawn. Results arrive
 * through the caller's `done`.
 */
#include "game/boardview/BoardAssets.h"

#include "framework/log/CLog.h"
#include "framework/pool/NormalPool.h"
#include "game/config/ConfigMgr.h"
#include "resources/newloader/SelectedLoader.h"

namespace Proj_vemt {

namespace {

// Logs a missing object but still passes the null on, so the caller's `done` has to accept null.
Framework::SelectedLoader::ObjectDone Instantiating(std::string what, BoardAssets::Done done) {
    return [what = std::move(what), done = std::move(done)](Kelvo::SceneObject* object) {
        if (!object) Framework::CLog::Error("BoardAssets: " + what + " did not load");
        done(object);
    };
}

} // namespace

BoardAssets BoardAssets::FromBundles(Framework::NormalPool* foodPool) {
    BoardAssets assets;
    assets.loadTemplate = [](const std::string& name, Done done) {
        Framework::SelectedLoader::InstantiatePrefab(name, Instantiating("template \"" + name + "\"", std::move(done)));
    };
    assets.spawnFood = [foodPool](int type, Done done) {
        const auto& foods = ConfigMgr::Instance().dicFoodInfo;
        const auto row = foods.find(Framework::IntKey(type));
        // An unknown type and a row with an empty path end alike: one error line, then
        // `done(nullptr)` within this same call.
        if (row == foods.end() || row->second.ResPath.empty()) {
            Framework::CLog::Error("BoardAssets: food " + std::to_string(type) + " has no ResPath in FoodInfoConfig");
            done(nullptr);
            return;
        }
        const std::string path = row->second.ResPath;
        // On this path a failed load leaves `done` uncalled, so no caller may wait for it.
        if (foodPool) {
            // The pool calls back only with a food; its loader writes the error line of a failed load.
            foodPool->Spawn(path, std::move(done));
            return;
        }
        Framework::SelectedLoader::InstantiatePrefabOri(path, Instantiating("food \"" + path + "\"", std::move(done)));
    };
    return assets;
}

} // namespace Proj_vemt
