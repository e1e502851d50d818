// foodmesh end to end: the food table in, templates and the icon atlas out,
// the same bytes on every run, and table paths that would leave the output
// folder refused.
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Binary mode hands back PNG and text bytes unchanged. A file that cannot be opened gives an empty
// string, so two missing files would compare equal; callers check for emptiness first.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the tool on a content folder whose food table is `table`; its exit code.
int RunFoodMesh(const fs::path& content, const std::string& table, const fs::path& out) {
    fs::create_directories(content / "config");
    // The temporary stream closes at the end of this statement, so the table is on disk before the
    // tool starts.
    std::ofstream(content / "config" / "FoodInfoConfig.json") << table;
    const fs::path tool = fs::path(VEMT_BINARY_DIR) / "tools" / "foodmesh";
    EXPECT_TRUE(fs::exists(tool)) << "build the foodmesh target first";
    // The SDL drivers named here need neither a display nor a sound device. The quotes keep paths
    // with spaces in one piece, and stderr is dropped because refusals are expected in half of the
    // tests.
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \"" + tool.string() +
                                "\" --content \"" + content.string() + "\" --out \"" + out.string() + "\" 2>/dev/null";
    // On POSIX this is a wait status, where an exit code of 1 comes back as 256, so compare it
    // with 0 and nothing else.
    return std::system(command.c_str());
}

constexpr const char* kTable = R"({"Datas":[
{"id":1001,"foodName":"strawberry_cake","ResPath":"Prefabs/Food/strawberry_cake","iconPath":"Cake01"},
{"id":1004,"foodName":"matcha_roll","ResPath":"Prefabs/Food/matcha_roll","iconPath":"Cake04"}]})";

TEST(FoodMesh, WritesTheTemplatesAndTheAtlasTheSameOnEveryRun) {
    Testing::TempFolder folder("foodmesh");
    const fs::path root = folder.path();
    ASSERT_EQ(RunFoodMesh(root / "content", kTable, root / "a"), 0);
    // Same content, separate output folder: run b cannot pass by finding the files of run a.
    ASSERT_EQ(RunFoodMesh(root / "content", kTable, root / "b"), 0);
    for (const char* file : {"Prefabs/Plate.prefab", "Prefabs/DoublePlate.prefab", "Prefabs/Food/strawberry_cake.prefab",
                             "Prefabs/Food/matcha_roll.prefab", "UIAtlas/Cake.png", "UIAtlas/Cake.asset"}) {
        SCOPED_TRACE(file);
        const std::string first = Read(root / "a" / "assets" / file);
        // Without this check, a file that neither run wrote would pass as identical.
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, Read(root / "b" / "assets" / file));
    }
    // The level's preloaded models: one per row, the first six at most.
    EXPECT_EQ(Read(root / "a" / "assets" / "Prefabs" / "Cube2.prefab"),
              Read(root / "a" / "assets" / "Prefabs" / "Food" / "matcha_roll.prefab"));
    // Two rows give models up to Cube2, which equals the second row's prefab.
    EXPECT_FALSE(fs::exists(root / "a" / "assets" / "Prefabs" / "Cube3.prefab"));
    const std::string atlas = Read(root / "a" / "assets" / "UIAtlas" / "Cake.asset");
    // Cake99 stands in neither row, yet the atlas has to hold it beside the two icons of the
    // table.
    for (const char* sprite : {"\"Cake01\"", "\"Cake04\"", "\"Cake99\""}) EXPECT_NE(atlas.find(sprite), std::string::npos) << sprite;
}

TEST(FoodMesh, RefusesATableItCannotDraw) {
    struct Case {
        const char* name;
        const char* table;
    };
    const Case cases[] = {
        {"path leaving the output", R"({"Datas":[{"id":1001,"ResPath":"../../escaped","iconPath":"Cake01"}]})"},
        {"absolute path", R"({"Datas":[{"id":1001,"ResPath":"/tmp/escaped","iconPath":"Cake01"}]})"},
        {"food without art", R"({"Datas":[{"id":4242,"ResPath":"Prefabs/Food/x","iconPath":"Cake01"}]})"},
        {"no icon", R"({"Datas":[{"id":1001,"ResPath":"Prefabs/Food/x"}]})"},
        {"broken JSON", R"({"Datas":[)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TempFolder folder("foodmesh");
        // The output lies two folders down, so a path that climbs two levels still ends inside the
        // temporary folder and is removed with it.
        const fs::path out = fs::path(folder.path()) / "deep" / "out";
        EXPECT_NE(RunFoodMesh(fs::path(folder.path()) / "content", c.table, out), 0);
        EXPECT_FALSE(fs::exists(fs::path(folder.path()) / "escaped.prefab"));
        // A non-zero exit is not enough: a refused table must not leave an atlas behind either.
        EXPECT_FALSE(fs::exists(out / "assets" / "UIAtlas" / "Cake.asset"));
    }
}

} // namespace
