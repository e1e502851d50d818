// Named model nodes, the model click relay and the atlases a template holds.
#include "engine/loop/Engine.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/graphics/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/widgets/ModelClick.h"
#include "ui/widgets/ModelOutlet.h"
#include "ui/widgets/SpriteAtlasList.h"
#include "tests/support/ErrorLines.h"

#include <gtest/gtest.h>

using namespace Framework;

namespace {

TEST(ModelOutletTest, NodesByNameAndTheirComponents) {
    Kelvo::Engine::Reset();
    auto* model = Kelvo::SceneObject::Create("Plate");
    auto* rim = Kelvo::SceneObject::Create("Rim", model->transform());
    rim->AddComponent<Kelvo::MeshRenderer>();
    auto* outlet = model->AddComponent<ModelOutlet>();
    // A name may point at the model itself as well as at a child, as "base" does.
    outlet->OutletInfos = {{"rim", rim->transform()}, {"base", model->transform()}};

    EXPECT_EQ(outlet->GetNode("rim"), rim->transform());
    EXPECT_EQ(outlet->GetNode("none"), nullptr);
    EXPECT_EQ(outlet->GetComponent<Kelvo::MeshRenderer>("rim"), rim->GetComponent<Kelvo::MeshRenderer>());
    // The node exists but has no renderer of its own. The one on its child Rim is not picked up,
    // so the lookup does not search downwards. An unknown name gives null as well.
    EXPECT_EQ(outlet->GetComponent<Kelvo::MeshRenderer>("base"), nullptr);
    EXPECT_EQ(outlet->GetComponent<Kelvo::MeshRenderer>("none"), nullptr);
    // The map is built once: later list changes are not seen.
    outlet->OutletInfos.clear();
    // The lookups above already built the map, so it keeps its two entries although the list is
    // now empty.
    EXPECT_EQ(outlet->dicOutletInfo().size(), 2u);
    Kelvo::Engine::Reset();
}

TEST(ModelClickTest, RelaysAPressAwayFromTheInterface) {
    Kelvo::Engine::Reset();
    auto* click = Kelvo::SceneObject::Create("Plate")->AddComponent<ModelClick>();
    int relayed = 0;
    click->kelvoEvent.AddListener([&] { ++relayed; });
    Kelvo::PointerEventData data;
    // needCheck still has the value the component was created with. Both ways, with the check and
    // with it switched off, must relay the press, which makes two calls.
    click->OnPointerDown(data); // no touch is over the interface
    click->needCheck = false;
    click->OnPointerDown(data);
    EXPECT_EQ(relayed, 2);
    Kelvo::Engine::Reset();
}

TEST(SpriteAtlasListTest, TemplateNamesTheAtlasesItHolds) {
    Kelvo::Engine::Reset();
    // The library is global, so it is emptied before the test and again at its end.
    Kelvo::SpriteLibrary::Reset();
    Kelvo::SpriteLibrary::RegisterAtlas(std::make_shared<Kelvo::SpriteAtlas>(
        "HeadAndFrame", nullptr, std::map<std::string, std::shared_ptr<Kelvo::Sprite>>{}));
    auto* list = Kelvo::SceneObject::Create("Atlases")->AddComponent<SpriteAtlasList>();
    // Has to exist before the parse, as the error line is written during it.
    Testing::ErrorLines errors;
    Kelvo::Json::parse(R"({"AtlasList":["HeadAndFrame","Missing",null]})").get_to(*list);
    // Entries keep their places: a name that is not found becomes null and logs one error, while a
    // null in the JSON becomes null without a line. Three entries therefore give one error.
    ASSERT_EQ(list->AtlasList.size(), 3u);
    EXPECT_EQ(list->AtlasList[0], Kelvo::SpriteLibrary::FindAtlas("HeadAndFrame"));
    EXPECT_EQ(list->AtlasList[1], nullptr);
    EXPECT_EQ(list->AtlasList[2], nullptr);
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_TRUE(errors.Contains("atlas not found: Missing"));
    // Writing goes by the atlas held, not by the name read, so "Missing" comes back out as null.
    EXPECT_EQ(Kelvo::Json(*list).dump(), R"({"AtlasList":["HeadAndFrame",null,null]})");
    Kelvo::SpriteLibrary::Reset();
    Kelvo::Engine::Reset();
}

} // namespace
