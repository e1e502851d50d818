#pragma once
// A suite of texts on a 720 x 1280 canvas in one headless window (glyphs
// need a GL context): each test gets a fresh canvas object.
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "tests/support/SuiteWindow.h"

#include <gtest/gtest.h>

namespace WidgetTest {

class TextCanvasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window().Open(720, 1280); }
    static void TearDownTestSuite() { window().Close(); }
    void SetUp() override {
        ASSERT_TRUE(window().open());
        canvas = Kelvo::SceneObject::Create("canvas");
        canvas->AddComponent<Kelvo::RectTransform>()->SetRootSize({720, 1280});
        canvas->AddComponent<Kelvo::Canvas>();
    }
    void TearDown() override { Kelvo::Engine::Reset(); }
    // A child of the canvas with a rectangle of the given size.
    Kelvo::SceneObject* Child(const char* name, glm::vec2 size) const {
        Kelvo::SceneObject* object = Kelvo::SceneObject::Create(name, canvas->transform());
        object->AddComponent<Kelvo::RectTransform>()->setSizeDelta(size);
        return object;
    }

    Kelvo::SceneObject* canvas = nullptr;

private:
    static Testing::SuiteWindow& window() {
        static Testing::SuiteWindow shared;
        return shared;
    }
};

} // namespace WidgetTest
