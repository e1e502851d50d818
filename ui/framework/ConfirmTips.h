#pragma once
// ConfirmTips — the framework's own message box ("UI/ConfirmUI") and busy
// overlay ("UI/LoadingUI"), templates shipped with the app (not in bundles),
// placed under the UI module's node "UIStory" and shown by activation.
//
// The dialog has three fixed button slots: confirm ("btnTrue"), cancel
// ("btnFalse") and the single button of the one-button form
// ("btnReconnect"); a button the template lacks leaves its slot empty. A
// press hides the dialog first and then runs its action, so a message the
// action shows stays on screen. One message at a time: a second ShowConfirm
// replaces the first one's texts and actions.
#include "engine/scene/ObjectRef.h"
#include "ui/lang/FrameWorkLang.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Kelvo {
class Button;
class SceneObject;
class Text;
class Tween;
} // namespace Kelvo

namespace Framework {

class ConfirmTips {
public:
    using Action = std::function<void()>;
    using FrameWorkLangKey = FrameWorkLang::FrameWorkLangKey;

    // ---- one button ----------------------------------------------------------------
    // Caption: the language module's text of langKey.
    static void ShowConfirm(const std::string& content, const std::string& langKey, Action onClick);
    // Caption: the framework text of key.
    static void ShowConfirm(const std::string& content, FrameWorkLangKey key, Action onClick);

    // ---- two buttons ---------------------------------------------------------------
    // Captions: the framework texts True and Fasle.
    static void ShowConfirm(const std::string& content, Action onTrue, Action onFalse);
    static void ShowConfirm(const std::string& content, Action onTrue, const std::string& trueKey,
                            const std::string& falseKey, Action onFalse);
    static void ShowConfirm(const std::string& content, Action onTrue, FrameWorkLangKey trueKey,
                            FrameWorkLangKey falseKey, Action onFalse);

    // Hides the dialog and forgets the two-button actions; nothing before a first show.
    static void CloseConfirm();
    static void ShowLoadingUI();
    static void CloseLoadingUI();
    // A line under the busy overlay's spinner (what is being fetched, how far);
    // empty hides it. Cleared when the overlay closes.
    static void SetLoadingProgress(const std::string& text);

    // The dialog and overlay objects, null until built (tests, screenshots).
    static Kelvo::SceneObject* DialogObject();
    static Kelvo::SceneObject* LoadingObject();
    // Forgets the shared instance (tests).
    static void ResetForTests();

    enum Slot { SlotTrue = 0, SlotFalse = 1, SlotReconnect = 2 };

private:
    static ConfirmTips& Instance();
    bool BuildDialog();
    bool BuildLoading();
    void ShowOne(const std::string& content, const std::string& caption, Action onClick);
    void ShowTwo(const std::string& content, const std::string& trueCaption, const std::string& falseCaption,
                 Action onTrue, Action onFalse);
    void ShowSlot(Slot slot, const std::string& caption);
    void Press(Slot slot);

    static std::unique_ptr<ConfirmTips> instance;

    Kelvo::ObjectRef<Kelvo::SceneObject> dialog_;
    Kelvo::ObjectRef<Kelvo::Text> content_;
    std::array<Kelvo::ObjectRef<Kelvo::Button>, 3> buttons_;
    std::array<Action, 3> actions_;
    Kelvo::ObjectRef<Kelvo::SceneObject> loading_;
    std::shared_ptr<Kelvo::Tween> spin_;
};

} // namespace Framework
