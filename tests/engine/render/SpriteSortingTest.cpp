/*
 * Checks the list of sprites the render pipeline gives for one camera, sorted by sorting layer,
 * then by order within the layer, then from far to near. Add places sprite objects in the scene
 * and Order returns the sorted names, so a test is a few Add calls and a comparison. Sorting
 * layers and the scene are global, which is why the fixture sets both up for each test and clears
 * them afterwards.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kelvo::SceneObject;
using Kelvo::SortingLayer;
using Kelvo::SpriteRenderer;

class SpriteSortingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::SceneManager::Reset();
        SortingLayer::Define({"Background", "Default", "Foreground"});
        SceneObject* eye = SceneObject::Create("Camera");
        eye->transform()->setPosition({0, 0, -10});
        camera_ = eye->AddComponent<Kelvo::Camera>();
        // One opaque white pixel, four bytes of 255. The renderers share this sprite, so only
        // layer, order and depth can tell them apart.
        sprite_ = Kelvo::Sprite::Create(
            "dot", std::make_shared<Kelvo::Texture>("dot", 1, 1, std::vector<std::uint8_t>(4, 255)));
    }
    void TearDown() override {
        Kelvo::SceneManager::Reset();
        SortingLayer::Define({});
    }

    // layer is the sorting layer that decides drawing order, while objectLayer is the number
    // tested against the camera's culling mask.
    void Add(const std::string& name, const std::string& layer, int order, float z, int objectLayer = 0) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->setPosition({0, 0, z});
        object->setLayer(objectLayer);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite_;
        renderer->setSortingLayerName(layer);
        renderer->sortingOrder = order;
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (SpriteRenderer* renderer : Kelvo::RenderPipeline::SortedSprites(*camera_))
            names.push_back(renderer->name());
        return names;
    }

    Kelvo::Camera* camera_ = nullptr;
    std::shared_ptr<Kelvo::Sprite> sprite_;
};

TEST_F(SpriteSortingTest, LayerThenOrderThenFarToNear) {
    Add("front-low", "Foreground", -5, 0);
    Add("back-high", "Background", 100, 0);
    // The camera is at z = -10, so the three sprites drawn in Default with order 0 lie 15, 12 and
    // 9 away and come out in that order. default-top is farthest at 19, but its order of 1 puts it
    // after them.
    Add("default-near", "Default", 0, -1);
    Add("default-far", "Default", 0, 5);
    Add("default-top", "Default", 1, 9);
    Add("unknown-layer", "NoSuchLayer", 0, 2); // drawn as Default
    EXPECT_EQ(Order(), (std::vector<std::string>{"back-high", "default-far", "unknown-layer", "default-near",
                                                 "default-top", "front-low"}));
}

TEST_F(SpriteSortingTest, RedefinedLayersKeepIdsAndChangeTheOrder) {
    const int background = SortingLayer::NameToID("Background");
    const int foreground = SortingLayer::NameToID("Foreground");
    Add("a", "Background", 0, 0);
    Add("b", "Foreground", 0, 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b"}));

    // Default is missing from this list and is put first. The sprites are not touched again, yet
    // they swap places, since sorting follows the current position of a layer and not its ID.
    SortingLayer::Define({"Foreground", "Background"});
    EXPECT_EQ(SortingLayer::NameToID("Background"), background);
    EXPECT_EQ(SortingLayer::NameToID("Foreground"), foreground);
    EXPECT_EQ(SortingLayer::layerNames(), (std::vector<std::string>{"Default", "Foreground", "Background"}));
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(SortingLayer::IDToName(background), "Background");
    EXPECT_EQ(SortingLayer::IDToName(12345), "");
}

TEST_F(SpriteSortingTest, CullingMaskAndDisabledRenderersLeaveTheList) {
    Add("shown", "Default", 0, 0, 0);
    Add("other-layer", "Default", 0, 0, 5);
    Add("disabled", "Default", 0, 0, 0);
    SceneObject::Find("disabled")->GetComponent<SpriteRenderer>()->setEnabled(false);
    // Clears bit 5 alone, so only objects on layer 5 are culled.
    camera_->cullingMask = ~(1u << 5);
    EXPECT_EQ(Order(), (std::vector<std::string>{"shown"}));
}

} // namespace
