// The packaged root layout: one stretched node per layer, in draw order,
// and the loading overlay, which starts hidden.
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/core/RectTransform.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(UIRootTemplateTest, LayerNodesInDrawOrderAndHiddenLoading) {
    Kelvo::Engine::Reset();
    Kelvo::UIComponents::Register();
    std::vector<std::string> errors;
    const int listener = Kelvo::Log::AddListener([&](Kelvo::LogLevel level, std::string_view line) {
        // Warnings are collected as well as errors, so a layout that parses with complaints still
        // fails the test.
        if (level != Kelvo::LogLevel::Info) errors.emplace_back(line);
    });
    std::ifstream in(std::string(VEMT_SOURCE_DIR) + "/content/assets/UI/UIRoot.prefab");
    std::stringstream text;
    text << in.rdbuf();
    const auto root = Kelvo::Template::Parse(text.str(), "UI/UIRoot");
    ASSERT_NE(root, nullptr);
    Kelvo::SceneObject* instance = Kelvo::Object::Instantiate(*root);
    ASSERT_NE(instance, nullptr);
    Kelvo::Log::RemoveListener(listener);
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Names are compared by index, so swapping two layers fails the test even though the count
    // still fits.
    const std::vector<std::string> expected{"UIMain", "UIWindow", "UIPopup", "UITip",
                                            "UIAlert", "UIStory", "UIMessage", "Loading"};
    // A mismatch has to stop the test here, because the loop runs over the children and uses the
    // same index into expected.
    ASSERT_EQ(instance->childCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < instance->childCount(); ++i) {
        Kelvo::SceneObject* child = instance->GetChild(i);
        SCOPED_TRACE(expected[static_cast<std::size_t>(i)]);
        EXPECT_EQ(child->name(), expected[static_cast<std::size_t>(i)]);
        auto* rect = child->GetComponent<Kelvo::RectTransform>();
        ASSERT_NE(rect, nullptr);
        // Anchors from (0,0) to (1,1) tie each layer to all four edges of its parent, so it
        // follows the size of the root.
        EXPECT_EQ(rect->anchorMin(), glm::vec2(0, 0));
        EXPECT_EQ(rect->anchorMax(), glm::vec2(1, 1));
        // Loading is the one child expected to be inactive; every other layer must start active.
        EXPECT_EQ(child->activeSelf(), child->name() != "Loading");
    }
    Kelvo::Engine::Reset();
}

} // namespace
