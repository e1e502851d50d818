#pragma once
// ZelSDK::Evaluate::EvaluateUI — the store-rating prompt, in one of its
// styles chosen by the online value "pingjia2020": the old three buttons
// (like, complain, later), the ask style (rate now or not), and the star
// styles (tap stars; enough stars open the store page, fewer ask whether to
// send feedback). Each open counts toward the day and the three-times rule,
// and any answer ends the prompt for good.
//
//   EvaluateUI::Open("2.5", nullptr, onClosed);   // AppUserManager's rating window
#include "sdk/account/IDriveEvaluateProcedure.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kelvo {
class SceneObject;
class Template;
}

namespace ZelSDK::Evaluate {

class EvaluateUI : public Framework::BaseUI {
    VEMT_UI_CLASS("ZelSDK.Evaluate", EvaluateUI)

    EvaluateUI();
    // Opens the prompt and counts the open; false while the UI is not up.
    // A prompt not yet open is built on a new instance of window when one is
    // given, else on its own template; an open one is shown as it is.
    static bool Open(const std::string& value, std::shared_ptr<const Kelvo::Template> window, std::function<void()> onClosed);
    // The style of this run's prompt: fixed by the first open.
    static EvaluateStyle style();

    // ---- handlers of the buttons -------------------------------------------------------
    void OnGoEvaluateClick();
    void OnUnlikeClick();
    void OnWaitClick();
    void OnAskGoEvaluateClick();
    void OnFeedbackYesClick();
    void OnIgnoreClick();
    void OnNoClick();
    void OnStarClick(const std::string& name);

protected:
    void InitializeComponent() override;
    void SetUp() override;

private:
    void BuildStars();
    void CloseWindow();
    static void Report(const char* key, const std::string& label);
    static void Done();
    void Label(const char* button, const char* key);

    std::function<void()> onClosed;
    std::vector<Kelvo::SceneObject*> starImages;
    bool answered_ = false;
};

inline const bool kEvaluateUIRegistered = Framework::UIScreenTable::Register<EvaluateUI>();

} // namespace ZelSDK::Evaluate
