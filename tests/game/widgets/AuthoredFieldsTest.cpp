// Every component an authored template carries reads its fields as the
// template writes them: a field the tools write in one type (an alignment
// by name) and the reader takes in another (a number) is warned about on
// every screen the game opens.
#include "engine/io/KelvoJson.h"
#include "engine/loop/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextGenerationSettings.h"
#include "game/widgets/OldOutlineInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// "file: Type on object: what went wrong" for each component whose fields do not read.
void CollectBadFields(const Kelvo::Json& node, const std::string& where, std::vector<std::string>& bad, int& read) {
    if (const auto list = node.find("components"); list != node.end() && list->is_array()) {
        for (const Kelvo::Json& item : *list) {
            const auto* entry = Kelvo::ComponentRegistry::Find(item.value("type", ""));
            const auto fields = item.find("fields");
            if (!entry || fields == item.end()) continue;
            // On an object of its own, inactive so that no component wakes.
            Kelvo::SceneObject* probe = Kelvo::SceneObject::Create("probe");
            probe->SetActive(false);
            Kelvo::Component* component = probe->AddComponent(entry->name);
            try {
                if (component) entry->readFields(*component, *fields);
                ++read;
            } catch (const nlohmann::json::exception& error) {
                bad.push_back(where + ": " + entry->name + " on " + node.value("name", "?") + ": " + error.what());
            }
            Kelvo::Object::DestroyImmediate(probe);
        }
    }
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const Kelvo::Json& child : *children) CollectBadFields(child, where, bad, read);
}

TEST(AuthoredFieldsTest, EveryScreenTemplateReadsItsFieldsWithoutAnError) {
    // The caption record is named only by templates: make sure its registrar is in.
    if (!Kelvo::ComponentRegistry::Find("OldOutlineInfo"))
        Kelvo::ComponentRegistry::Register<Proj_vemt::OldOutlineInfo>("OldOutlineInfo");
    std::vector<std::string> bad;
    int read = 0;
    for (const char* folder : {"content/assets/UI", "content/ui", "content/demo"}) {
        for (const auto& file : fs::recursive_directory_iterator(fs::path(VEMT_SOURCE_DIR) / folder)) {
            if (file.path().extension() != ".prefab" && file.path().extension() != ".template") continue;
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            const auto json = Kelvo::Json::parse(text.str(), nullptr, false);
            ASSERT_FALSE(json.is_discarded()) << file.path();
            CollectBadFields(json, file.path().filename().string(), bad, read);
        }
    }
    Kelvo::Engine::Reset();
    EXPECT_GT(read, 0);
    for (const std::string& line : bad) ADD_FAILURE() << line;
}

TEST(AuthoredFieldsTest, TheCaptionRecordKeepsItsAlignmentByName) {
    Proj_vemt::OldOutlineInfo info;
    Kelvo::Json::parse(R"({"alignment": "MiddleLeft", "fontSize": 40})").get_to(info);
    EXPECT_EQ(info.alignment, Kelvo::TextAnchor::MiddleLeft);
    EXPECT_EQ(info.fontSize, 40);
    Kelvo::Json written;
    to_json(written, info);
    EXPECT_EQ(written["alignment"], "MiddleLeft");
}

} // namespace
