#pragma once
// Shared set-up of the UI tests: a fresh scene on a screen of a given size
// and helpers that build canvases and rectangles in a line each.
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"

#include <gtest/gtest.h>

namespace UITest {

class UIScene : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(1.0 / 60);
        Kelvo::Screen::SetSize(720, 1280);
    }
    void TearDown() override {
        Kelvo::Engine::Reset();
        Kelvo::Screen::Reset();
    }

    static Kelvo::Canvas* MakeCanvas(const char* name = "Canvas") {
        Kelvo::SceneObject* object = Kelvo::SceneObject::Create(name);
        return object->AddComponent<Kelvo::Canvas>();
    }

    // A rectangle under parent with the given anchors, size delta and position.
    static Kelvo::RectTransform* MakeRect(Kelvo::Transform* parent, const char* name, glm::vec2 anchorMin,
                                          glm::vec2 anchorMax, glm::vec2 sizeDelta, glm::vec2 position = {0, 0},
                                          glm::vec2 pivot = {0.5f, 0.5f}) {
        Kelvo::SceneObject* object = Kelvo::SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<Kelvo::RectTransform>();
        rect->setAnchorMin(anchorMin);
        rect->setAnchorMax(anchorMax);
        rect->setPivot(pivot);
        rect->setSizeDelta(sizeDelta);
        rect->setAnchoredPosition(position);
        return rect;
    }
};

} // namespace UITest
