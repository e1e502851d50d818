// Named model nodes and the model click relay.
#include "engine/loop/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/widgets/ModelClick.h"
#include "ui/widgets/ModelOutlet.h"

#include <gtest/gtest.h>

using namespace Framework;

namespace {

TEST(ModelOutletTest, NodesByNameAndTheirComponents) {
    Kelvo::Engine::Reset();
    auto* model = Kelvo::SceneObject::Create("Plate");
    auto* rim = Kelvo::SceneObject::Create("Rim", model->transform());
    rim->AddComponent<Kelvo::MeshRenderer>();
    auto* outlet = model->AddComponent<ModelOutlet>();
    outlet->OutletInfos = {{"rim", rim->transform()}, {"base", model->transform()}};

    EXPECT_EQ(outlet->GetNode("rim"), rim->transform());
    EXPECT_EQ(outlet->GetNode("none"), nullptr);
    EXPECT_EQ(outlet->GetComponent<Kelvo::MeshRenderer>("rim"), rim->GetComponent<Kelvo::MeshRenderer>());
    EXPECT_EQ(outlet->GetComponent<Kelvo::MeshRenderer>("base"), nullptr);
    EXPECT_EQ(outlet->GetComponent<Kelvo::MeshRenderer>("none"), nullptr);
    // The map is built once: later list changes are not seen.
    outlet->OutletInfos.clear();
    EXPECT_EQ(outlet->dicOutletInfo().size(), 2u);
    Kelvo::Engine::Reset();
}

TEST(ModelClickTest, RelaysAPressAwayFromTheInterface) {
    Kelvo::Engine::Reset();
    auto* click = Kelvo::SceneObject::Create("Plate")->AddComponent<ModelClick>();
    int relayed = 0;
    click->kelvoEvent.AddListener([&] { ++relayed; });
    Kelvo::PointerEventData data;
    click->OnPointerDown(data); // no touch is over the interface
    click->needCheck = false;
    click->OnPointerDown(data);
    EXPECT_EQ(relayed, 2);
    Kelvo::Engine::Reset();
}

} // namespace
