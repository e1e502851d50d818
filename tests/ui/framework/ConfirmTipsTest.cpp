// The framework's message box and busy overlay: fixed button slots, the
// one- and two-button forms, the dialog hidden before its action runs, and
// headless screenshots of both forms (<build>/screens/ConfirmUI_*.png).
#include "tests/support/ShotCheck.h"
#include "tests/ui/framework/UIRig.h"

#include "engine/core/Screen.h"
#include "engine/io/KelvoJson.h"
#include "engine/io/Paths.h"
#include "engine/io/TextSource.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/ConfirmTips.h"
#include "ui/lang/LangModule.h"

#include <algorithm>
#include <gtest/gtest.h>
#include "tests/support/SuiteWindow.h"

namespace Framework::Testing {
namespace {

using ::Testing::ErrorLines;

// Drives the static ConfirmTips interface against the packaged dialog and reads the result back
// from the scene objects it creates. Since that state is static, it is reset both before and after
// each test, along with the template source and language. The helpers look buttons up below
// "root/" in the current dialog and dereference it unchecked, so a dialog must have been shown
// before they are used. Presses go straight to the click handler, which lets a test fire a button
// whose dialog is already hidden.
class ConfirmTipsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window_.Open(); }
    static void TearDownTestSuite() { window_.Close(); }
    void SetUp() override {
        ConfirmTips::ResetForTests();
        Kelvo::Paths::SetPackagedDataPath(VEMT_PACKAGED_DIR);
        // Removes any replacement source, so the dialog comes from the packaged data path set
        // above.
        Kelvo::Template::SetSource({});
        // The tests compare captions with the English "Yes" and "No".
        LangModule::LangTypeStatic = EN;
        auto* scaler = rig.canvasObject->AddComponent<Kelvo::CanvasScaler>();
        scaler->uiScaleMode = Kelvo::ScaleMode::ScaleWithScreenSize;
        // The same size the screenshots are compared at.
        scaler->referenceResolution = {720, 1280};
        scaler->matchWidthOrHeight = 1;
        rig.canvasObject->AddComponent<Kelvo::GraphicRaycaster>();
        rig.Frame();
    }
    void TearDown() override {
        ConfirmTips::ResetForTests();
        Kelvo::Template::SetSource({});
        // One test parses an edited dialog without its cancel button; clearing the cache keeps
        // that template from reaching the next test.
        Kelvo::Template::ClearCache();
        LangModule::ResetStaticsForTests();
    }

    // Returns null when the dialog has no such button, which Shown relies on. Caption and Press do
    // not check, so call them only for buttons that exist.
    static Kelvo::SceneObject* Button(const char* name) {
        Kelvo::Transform* found = ConfirmTips::DialogObject()->transform()->Find(std::string("root/") + name);
        return found ? found->sceneObject() : nullptr;
    }
    static std::string Caption(const char* name) {
        return Button(name)->GetComponentInChildren<Kelvo::Text>(true)->text;
    }
    // Names come out in the order of this list, so expected values must follow it. It reads each
    // button's own active flag, not the dialog's.
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const char* name : {"btnTrue", "btnFalse", "btnReconnect"})
            if (Button(name) && Button(name)->activeSelf()) shown.emplace_back(name);
        return shown;
    }
    // Invokes the handler without a pointer event or raycast, so neither visibility nor overlap
    // plays a part.
    static void Press(const char* name) { Button(name)->GetComponent<Kelvo::Button>()->onClick.Invoke(); }
    static std::string Content() {
        return ConfirmTips::DialogObject()->transform()->Find("root/content")->GetComponent<Kelvo::Text>()->text;
    }
    void Shot(const std::string& name) {
        // Gives a dialog that was just shown or changed two frames to settle before it is drawn.
        rig.Frames(2);
        Kelvo::RenderPipeline::Render();
        Kelvo::RenderPipeline::Render();
        ::Testing::ExpectShotLikeReference(name, 720, 1280);
    }

    // Destroyed with the fixture, after TearDown, so ConfirmTips is reset while the rig still
    // exists.
    UIRig rig;
    static inline ::Testing::SuiteWindow window_;
};

// Closing must not build the dialog or overlay on demand: both objects are still null afterwards.
TEST_F(ConfirmTipsTest, ClosingBeforeAnythingWasShownCreatesNothing) {
    ConfirmTips::CloseConfirm();
    ConfirmTips::CloseLoadingUI();
    EXPECT_EQ(ConfirmTips::DialogObject(), nullptr);
    EXPECT_EQ(ConfirmTips::LoadingObject(), nullptr);
}

TEST_F(ConfirmTipsTest, OneAndTwoButtonFormsUseTheirSlots) {
    int yes = 0, no = 0, single = 0;
    ConfirmTips::ShowConfirm("Restore your purchase?", [&] { ++yes; }, [&] { ++no; });
    // Stops the test here if there is no dialog, since the helpers below would dereference null.
    ASSERT_NE(ConfirmTips::DialogObject(), nullptr) << "no packaged ConfirmUI";
    EXPECT_EQ(ConfirmTips::DialogObject()->transform()->parent()->name(), "UIStory");
    EXPECT_TRUE(ConfirmTips::DialogObject()->activeSelf());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnTrue", "btnFalse"}));
    EXPECT_EQ(Caption("btnTrue"), "Yes");
    EXPECT_EQ(Caption("btnFalse"), "No");
    EXPECT_EQ(Content(), "Restore your purchase?");
    Shot("ConfirmUI_two");

    // Called while the two-button form is still open: the one-button form must replace it, hiding
    // btnTrue and btnFalse, without running either of their actions.
    ConfirmTips::ShowConfirm("Connection lost.", FrameWorkLang::Login_Reconnect, [&] { ++single; });
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnReconnect"}));
    EXPECT_EQ(Caption("btnReconnect"), FrameWorkLang::Get(FrameWorkLang::Login_Reconnect));
    Shot("ConfirmUI_one");
    Press("btnReconnect");
    EXPECT_EQ(single, 1);
    EXPECT_FALSE(ConfirmTips::DialogObject()->activeSelf());
    // Neither callback of the replaced question ran, not when it was replaced and not on the
    // press.
    EXPECT_EQ(yes + no, 0);
}

TEST_F(ConfirmTipsTest, TheDialogIsHiddenBeforeItsActionSoAFollowUpStaysVisible) {
    ConfirmTips::ShowConfirm("Buy 100 coins?", [] { ConfirmTips::ShowConfirm("Purchase failed.", FrameWorkLang::True, nullptr); },
                             [] {});
    // The press hides the dialog and then runs the action, which shows the second message in it.
    // With the two steps swapped, the hide would come last and the next check would find the
    // dialog inactive.
    Press("btnTrue");
    EXPECT_TRUE(ConfirmTips::DialogObject()->activeSelf());
    EXPECT_EQ(Content(), "Purchase failed.");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnReconnect"}));
    Press("btnReconnect"); // no action: just hides
    EXPECT_FALSE(ConfirmTips::DialogObject()->activeSelf());
}

TEST_F(ConfirmTipsTest, CloseConfirmForgetsTheTwoButtonActions) {
    int yes = 0;
    ConfirmTips::ShowConfirm("Sure?", [&] { ++yes; }, [] {});
    ConfirmTips::CloseConfirm();
    EXPECT_FALSE(ConfirmTips::DialogObject()->activeSelf());
    // The button can still be fired while hidden; yes staying 0 shows that closing dropped the
    // stored action rather than just hiding the dialog.
    Press("btnTrue");
    EXPECT_EQ(yes, 0);
}

TEST_F(ConfirmTipsTest, AMissingButtonLeavesItsSlotEmpty) {
    // The packaged dialog without its cancel button.
    auto text = Kelvo::FolderSource(Kelvo::Paths::packagedDataPath())("Resources/UI/ConfirmUI.prefab");
    ASSERT_TRUE(text);
    Kelvo::Json json = Kelvo::Json::parse(*text);
    // Builds a predicate that matches an item by "Name", falling back to "name", so one helper
    // serves both the outlet list and the child objects.
    const auto named = [](const char* name) { return [name](const Kelvo::Json& item) { return item.value("Name", item.value("name", "")) == name; }; };
    // These indices follow the prefab's layout: the outlets sit in its third component and the
    // buttons under its first child. Reordering the prefab means changing them. The button is
    // taken out of both lists, so neither an outlet nor an object is left.
    auto& outlets = json["components"][2]["fields"]["outletInfos"];
    outlets.erase(std::remove_if(outlets.begin(), outlets.end(), named("btnFalse")), outlets.end());
    auto& children = json["children"][0]["children"];
    children.erase(std::remove_if(children.begin(), children.end(), named("btnFalse")), children.end());
    const std::string edited = json.dump();
    // Answers every path with the edited dialog. The text is captured by value because the source
    // stays set until TearDown, after the local string is gone.
    Kelvo::Template::SetSource([edited](const std::string&) { return std::optional<std::string>(edited); });
    // Created before the dialog is shown, so that it catches the line logged while the buttons are
    // being looked up.
    ErrorLines errors;
    int single = 0;
    ConfirmTips::ShowConfirm("Sure?", [] {}, [] {});
    EXPECT_TRUE(errors.Contains("未完成订单界面的取消按钮未找到"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnTrue"}));
    ConfirmTips::ShowConfirm("Retry?", FrameWorkLang::Login_Reconnect, [&] { ++single; });
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnReconnect"})) << "the single button keeps its slot";
    Press("btnReconnect");
    EXPECT_EQ(single, 1);
}

TEST_F(ConfirmTipsTest, LoadingOverlayShowsAndHides) {
    ConfirmTips::ShowLoadingUI();
    ASSERT_NE(ConfirmTips::LoadingObject(), nullptr);
    EXPECT_TRUE(ConfirmTips::LoadingObject()->activeSelf());
    EXPECT_EQ(ConfirmTips::LoadingObject()->transform()->parent()->name(), "UIStory");
    rig.Seconds(0.3);
    // Any nonzero angle passes, so speed and direction of the spin are left open.
    EXPECT_NE(ConfirmTips::LoadingObject()->transform()->Find("icon")->localEulerAngles().z, 0.0f) << "the icon spins";
    ConfirmTips::CloseLoadingUI();
    EXPECT_FALSE(ConfirmTips::LoadingObject()->activeSelf());
}

} // namespace
} // namespace Framework::Testing
