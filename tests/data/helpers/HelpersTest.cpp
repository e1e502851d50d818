/*
 * Checks helper code against small scenes, mostly built by hand, and fixed input tables. The
 * camera and switch tests set the global state first, add the component and then run a frame,
 * since the component acts only once the engine loop runs. Engine, Screen and AppSetting are
 * shared by the whole process, so the tests that change them put them back at the end, or the next
 * test would start from their leftovers. The conversion tests need no scene and call the helpers
 * directly.
 */
#include "framework/random/RandomHelper.h"
#include "data/helpers/CameraAdjust.h"
#include "data/helpers/ClickIsOverUI.h"
#include "data/helpers/ExtensionMethods.h"
#include "data/helpers/GlobalVexorEngineAPI.h"
#include "data/helpers/ReleaseVerSwitch.h"
#include "data/settings/AppSetting.h"
#include "data/helpers/Utils.h"
#include "engine/core/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <string>

namespace Framework {
namespace {

TEST(CameraAdjust, FitFactor) {
    struct Case {
        int width, height;
        float factor;
    };
    // The factor is the screen's height-to-width ratio over that of the reference, and never below
    // 1. For 1080x2400 against 720x1280 that is 2.2222 / 1.7778 = 1.25. 1536x2048 gives 0.75,
    // which is held at 1, so a wider screen does not shrink the view.
    for (const Case c : {Case{1080, 2400, 1.25f}, Case{1080, 1920, 1.0f}, Case{1536, 2048, 1.0f}, Case{720, 1600, 1.25f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FLOAT_EQ(CameraAdjust::FitFactor(c.width, c.height, 720, 1280), c.factor);
    }
}

TEST(CameraAdjust, WidensTheCameraAtStart) {
    Kelvo::Engine::Reset();
    Kelvo::Screen::SetSize(1080, 2400);
    Kelvo::SceneObject* object = Kelvo::SceneObject::Create("camera");
    auto* camera = object->AddComponent<Kelvo::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 8;
    object->AddComponent<CameraAdjust>();
    Kelvo::Engine::RunFrame();
    // The size of 8 is multiplied by the factor 1.25 of a 1080x2400 screen.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.0f);
    Kelvo::Screen::Reset();
    Kelvo::Engine::Reset();
}

// The game's perspective camera: a window resized while the game runs is
// fitted again from the view the camera started with.
TEST(CameraAdjust, FitsAResizedWindowFromTheStartingView) {
    Kelvo::Engine::Reset();
    Kelvo::Screen::SetSize(720, 1280);
    Kelvo::SceneObject* object = Kelvo::SceneObject::Create("camera");
    auto* camera = object->AddComponent<Kelvo::Camera>();
    camera->fieldOfView = 55;
    object->AddComponent<CameraAdjust>();
    struct Step {
        int width, height;
        float fieldOfView;
    };
    // The factors are taken from the first view, not the last one: 600x1400 gives 2.3333 / 1.7778
    // = 1.3125, then 540x1170 gives 1.21875. Were they applied to the current view they would pile
    // up, and the last, wide step could not come back to 55.
    for (const Step step : {Step{720, 1280, 55}, Step{600, 1400, 55 * 1.3125f}, Step{540, 1170, 55 * 1.21875f},
                            Step{1280, 720, 55}}) {
        SCOPED_TRACE(std::to_string(step.width) + "x" + std::to_string(step.height));
        Kelvo::Screen::SetSize(step.width, step.height);
        Kelvo::Engine::RunFrame();
        EXPECT_FLOAT_EQ(camera->fieldOfView, step.fieldOfView);
    }
    Kelvo::Screen::Reset();
    Kelvo::Engine::Reset();
}

TEST(Utils, ValueConversions) {
    struct FloatCase {
        double in;
        float out;
    };
    // Values are rounded to two decimals. 2.675 is stored as a double just below the half, so it
    // goes down; 0.125 and 0.375 are exact halves and go to the even digit, 0.12 and 0.38.
    for (const FloatCase c : {FloatCase{2.675, 2.67f}, FloatCase{1.5, 1.5f}, FloatCase{0.125, 0.12f},
                              FloatCase{0.375, 0.38f}, FloatCase{-1.006, -1.01f}}) {
        SCOPED_TRACE(c.in);
        EXPECT_FLOAT_EQ(Utils::Float(AnyValue(c.in)), c.out);
    }
    EXPECT_FLOAT_EQ(Utils::Float(AnyValue(std::string("3.14159"))), 3.14f);
    // This is 2^53 + 1, which a double cannot hold; a text parsed by way of a double would come
    // out as 9007199254740992.
    EXPECT_EQ(Utils::Long(AnyValue(std::string("9007199254740993"))), 9007199254740993LL);
    EXPECT_EQ(Utils::Long(AnyValue()), 0);
    EXPECT_EQ(Utils::Int(AnyValue(42)), 42);
    // The fraction is cut off, not rounded to 8.
    EXPECT_EQ(Utils::Int(AnyValue(7.9)), 7);

    struct UidCase {
        const char *in, *out;
    };
    // The result is what follows the last underscore: the whole text when there is none, and an
    // empty one when the underscore ends it.
    for (const UidCase c : {UidCase{"user_12_345", "345"}, UidCase{"plain", "plain"}, UidCase{"ends_", ""}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Utils::Uid(c.in), c.out);
    }
}

TEST(Utils, RandomDraws) {
    RandomHelper::Seed(7);
    const std::vector<int> excluded{0};
    // The upper bound is left out of the draw, so with 0 excluded only 1 remains.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Utils::RandomId(0, 2, &excluded), 1);
    for (int i = 0; i < 50; ++i) {
        const float value = Utils::Random(1.0f, 2.0f);
        EXPECT_GE(value, 1.0f);
        EXPECT_LE(value, 2.0f);
    }
}

TEST(Utils, SceneObjectHelpers) {
    Kelvo::Engine::Reset();
    Kelvo::SceneObject* parent = Kelvo::SceneObject::Create("parent");
    parent->setLayer(5);
    Kelvo::SceneObject* child = Utils::NewSceneObject(parent, "child");
    Kelvo::SceneObject* other = Kelvo::SceneObject::Create("other");
    other->transform()->setLocalScale(glm::vec3(2.0f));
    // With false as the last argument, the moved object keeps its own layer and local scale,
    // whereas NewSceneObject gives the child its parent's layer 5.
    Utils::SetParent(parent, other, false);
    EXPECT_EQ(child->layer(), 5);
    EXPECT_EQ(other->layer(), 0);
    EXPECT_EQ(other->transform()->localScale(), glm::vec3(2.0f));
    Utils::NewSceneObject(child, "leaf");
    EXPECT_EQ(Utils::Child(parent->transform(), "child/leaf")->name(), "leaf");
    EXPECT_EQ(Utils::Peer(child, "other"), other);
    EXPECT_EQ(Utils::Peer(parent, "x"), nullptr);

    ExtensionMethods::SetVisible(*other, false);
    EXPECT_FALSE(ExtensionMethods::IsVisible(*other));
    other->SetActive(false);
    // Showing an object must also activate it, as an inactive one would stay hidden.
    ExtensionMethods::SetVisible(*other, true);
    EXPECT_TRUE(other->activeSelf());
    EXPECT_TRUE(ExtensionMethods::IsVisible(*other));

    Utils::ClearChild(parent->transform());
    // The children are counted only after a frame has run, so removal need not be immediate.
    // Clearing a childless parent afterwards must do nothing.
    Kelvo::Engine::RunFrame();
    EXPECT_EQ(parent->transform()->childCount(), 0);
    Utils::ClearChild(parent->transform());
    GlobalVexorEngineAPI::Destroy(nullptr);
    EXPECT_EQ(GlobalVexorEngineAPI::Instantiate(nullptr), nullptr);
    Kelvo::Engine::Reset();
}

TEST(ClickIsOverUI, WithoutAnEventSystemEveryPointIsOverTheInterface) {
    EXPECT_TRUE(ClickIsOverUI::Instance().IsPointerOverUIObject(10, 10));
    EXPECT_FALSE(Utils::IsClickOnUI()); // no touch at all
}

// A scene names the switch; in a release version its object hides itself as
// it starts, in any other it stays.
TEST(ReleaseVerSwitch, HidesItsObjectInReleaseVersions) {
    for (const bool release : {true, false}) {
        SCOPED_TRACE(release ? "release" : "test version");
        Kelvo::Engine::Reset();
        AppSetting::IsVersionPackage = release;
        const auto debugOnly = Kelvo::Template::Parse(
            R"({"name": "DebugOnly", "components": [{"type": "ReleaseVerSwitch"}]})", "DebugOnly");
        ASSERT_NE(debugOnly, nullptr);
        Kelvo::SceneObject* object = Kelvo::Object::Instantiate(*debugOnly);
        // Without this check a component missing from the parsed template would go unnoticed in
        // the false case, where the object stays active anyway.
        ASSERT_NE(object->GetComponent<ReleaseVerSwitch>(), nullptr);
        Kelvo::Engine::RunFrame();
        EXPECT_EQ(object->activeSelf(), !release);
    }
    AppSetting::IsVersionPackage = false;
}

} // namespace
} // namespace Framework
