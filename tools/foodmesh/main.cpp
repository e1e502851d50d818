// foodmesh — the board's art from the meshes of game/board/FoodArt:
//
//   foodmesh --content <repo>/content --out <build>/generated
//     reads   content/config/FoodInfoConfig.json   the food types, their ResPath and iconPath
//     writes  <out>/assets/Prefabs/Plate.prefab        the plate template
//             <out>/assets/Prefabs/DoublePlate.prefab  the double plate's holder, with its "Link"
//             <out>/assets/<ResPath>.prefab            one food template per food row
//             <out>/assets/Prefabs/Cube1.prefab ... Cube6  the models of the first six rows (as many as there are),
//                                                      which the level preloads
//             <out>/assets/UIAtlas/Cake.png, Cake.asset  the food icons, and "Cake99" for any food
//
// The build runs it before packaging (VEMT_ART_TOOLS), with an offscreen GL
// window for the icons. Same sources, same bytes.
#include "engine/core/Log.h"
#include "engine/io/KelvoJson.h"
#include "engine/platform/Window.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateBuilder.h"
#include "game/boardview/FoodArt.h"
#include "tools/foodmesh/FoodIcons.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kAtlas = "Cake";
constexpr const char* kAnyFoodIcon = "Cake99";
constexpr std::size_t kCubeCount = 6; // the food models the level preloads

struct FoodRow {
    int id = 0;
    std::string ResPath;
    std::string iconPath;
};

bool Fail(const std::string& message) {
    std::cerr << "foodmesh: " << message << "\n";
    return false;
}

bool Write(const fs::path& path, const std::string& text) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary);
    out << text;
    return out.good() || Fail("cannot write " + path.string());
}

// A table path that stays inside the output folder.
bool IsPlainRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : fs::path(path))
        if (part == ".." || part == ".") return false;
    return true;
}

bool ReadFoods(const fs::path& content, std::vector<FoodRow>& foods) {
    const fs::path table = content / "config" / "FoodInfoConfig.json";
    std::ifstream in(table);
    if (!in) return Fail("cannot read " + table.string());
    std::stringstream text;
    text << in.rdbuf();
    const auto json = Kelvo::Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.contains("Datas") || !json["Datas"].is_array())
        return Fail(table.string() + " is not a table");
    for (const auto& row : json["Datas"]) {
        FoodRow food{row.value("id", 0), row.value("ResPath", std::string()), row.value("iconPath", std::string())};
        if (!Proj_vemt::FoodArt::HasFood(food.id)) return Fail("food " + std::to_string(food.id) + " has no art");
        if (!IsPlainRelative(food.ResPath)) return Fail("food " + std::to_string(food.id) + ": bad ResPath");
        if (food.iconPath.empty()) return Fail("food " + std::to_string(food.id) + " has no iconPath");
        foods.push_back(std::move(food));
    }
    return !foods.empty() || Fail("no foods in " + table.string());
}

// Saves the object as a template and takes it out of the way of the icons.
bool WriteTemplate(Kelvo::SceneObject* object, const fs::path& path) {
    const bool written = Write(path, Kelvo::TemplateBuilder::Capture(*object).dump(1) + "\n");
    object->SetActive(false);
    return written;
}

bool WriteAtlas(const std::vector<FoodMesh::Icon>& icons, const fs::path& folder) {
    const FoodMesh::IconSheet sheet = FoodMesh::FoodIcons::Render(icons);
    if (sheet.rgba.empty()) return Fail("the icons did not render");
    Kelvo::Json sprites = Kelvo::Json::array();
    for (size_t i = 0; i < icons.size(); ++i) {
        sprites.push_back({{"name", icons[i].name},
                           {"rect", {sheet.corners[i].first, sheet.corners[i].second, FoodMesh::FoodIcons::iconSize,
                                     FoodMesh::FoodIcons::iconSize}},
                           {"pivot", {0.5, 0.5}}});
    }
    const Kelvo::Json atlas = {{"texture", std::string(kAtlas) + ".png"}, {"sprites", sprites}};
    std::error_code error;
    fs::create_directories(folder, error);
    if (!Kelvo::ScreenCapture::WritePNG(folder / (std::string(kAtlas) + ".png"), sheet.width, sheet.height, sheet.rgba))
        return Fail("cannot write the atlas picture");
    return Write(folder / (std::string(kAtlas) + ".asset"), atlas.dump(1) + "\n");
}

bool Run(const fs::path& content, const fs::path& out) {
    std::vector<FoodRow> foods;
    if (!ReadFoods(content, foods)) return false;
    Kelvo::WindowSettings settings;
    settings.headless = true;
    auto window = Kelvo::Window::Create(settings);
    if (!window) return Fail("no GL window (is SDL_VIDEODRIVER=offscreen set?)");

    const fs::path assets = out / "assets";
    using Proj_vemt::FoodArt;
    bool ok = WriteTemplate(FoodArt::BuildPlate(nullptr), assets / "Prefabs" / "Plate.prefab");
    ok = WriteTemplate(FoodArt::BuildDoublePlate(nullptr), assets / "Prefabs" / "DoublePlate.prefab") && ok;
    std::vector<FoodMesh::Icon> icons;
    for (const FoodRow& food : foods) {
        ok = WriteTemplate(FoodArt::BuildFood(food.id, nullptr), assets / (food.ResPath + ".prefab")) && ok;
        icons.push_back({food.iconPath, food.id});
    }
    for (std::size_t cube = 0; cube < std::min(kCubeCount, foods.size()); ++cube)
        ok = WriteTemplate(FoodArt::BuildFood(foods[cube].id, nullptr),
                           assets / "Prefabs" / ("Cube" + std::to_string(cube + 1) + ".prefab")) &&
             ok;
    icons.push_back({kAnyFoodIcon, 0});
    return WriteAtlas(icons, assets / "UIAtlas") && ok;
}

} // namespace

int main(int argc, char** argv) {
    fs::path content, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--content") content = argv[i + 1];
        else if (option == "--out") out = argv[i + 1];
    }
    if (content.empty() || out.empty()) {
        std::cerr << "usage: foodmesh --content <content folder> --out <output folder>\n";
        return 2;
    }
    const bool ok = Run(content, out);
    SDL_Quit();
    return ok ? 0 : 1;
}
