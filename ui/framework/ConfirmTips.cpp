/*
 * Shows one message dialog and one busy overlay, each built from its template on first use and
 * afterwards switched on and off. The public ShowConfirm forms turn keys into captions and pass
 * them to ShowOne or ShowTwo on a lazily made instance, which fill the dialog and store the
 * actions by slot. A click returns through Press, which looks up the action stored at that moment.
 * The objects are held by reference, and an empty reference makes the next show build again.
 */
#include "ui/framework/ConfirmTips.h"

#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/OutletTable.h"
#include "ui/framework/UIModule.h"
#include "ui/lang/LangModule.h"

namespace Framework {

// Null until Instance() first runs. Methods that only hide, update or query test this pointer
// instead of calling Instance(), so they never create the object.
std::unique_ptr<ConfirmTips> ConfirmTips::instance;

namespace {

constexpr const char* kDialogPath = "Resources/UI/ConfirmUI.prefab";
constexpr const char* kLoadingPath = "Resources/UI/LoadingUI.prefab";

// Null has two meanings here: a name absent from the table is logged, while an empty reference or
// an object without a T gives null silently.
template <class T> T* GetOutletComponent(const OutletTable::Table& table, const std::string& name) {
    auto found = table.find(name);
    if (found == table.end()) {
        CLog::Error("未找到SceneObject对象,请在UIOutlet中设置:" + name);
        return nullptr;
    }
    Kelvo::SceneObject* object = found->second.get();
    return object ? object->GetComponent<T>() : nullptr;
}

// A new instance of a packaged template under the UI module's node "UIStory".
Kelvo::SceneObject* MakeUnderStory(const char* path) {
    const auto source = Kelvo::Template::Load(path);
    if (!source) return nullptr;
    UIModule* module = GameFrameEntry::HaveModule<UIModule>();
    // Without a UI module the parent is null, and the template is still instantiated.
    Kelvo::Transform* node = module ? module->_GetUINode("UIStory") : nullptr;
    Kelvo::SceneObject* object = Kelvo::Object::Instantiate(*source, node);
    object->setName(source->name());
    object->transform()->setLocalPosition(glm::vec3(0.0f));
    object->transform()->setLocalScale(glm::vec3(1.0f));
    // Anchors at the parent's corners with zero offsets stretch the rect over the whole parent,
    // whatever its size.
    if (auto* rect = object->GetComponent<Kelvo::RectTransform>()) {
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
    }
    return object;
}

std::string LangText(const std::string& key) { return GameFrameEntry::GetModule<LangModule>().Get(key); }

} // namespace

ConfirmTips& ConfirmTips::Instance() {
    if (!instance) instance = std::make_unique<ConfirmTips>();
    return *instance;
}

void ConfirmTips::ResetForTests() { instance.reset(); }

Kelvo::SceneObject* ConfirmTips::DialogObject() { return instance ? instance->dialog_.get() : nullptr; }

Kelvo::SceneObject* ConfirmTips::LoadingObject() { return instance ? instance->loading_.get() : nullptr; }

// ---- the dialog ------------------------------------------------------------------------

bool ConfirmTips::BuildDialog() {
    // Reusing a live dialog also means each button gets its listener once; adding one per show
    // would run the action several times for a click.
    if (dialog_) return true;
    // Forgets the buttons of an earlier dialog, so a button missing from the new one leaves an
    // empty slot rather than an old reference.
    buttons_ = {};
    Kelvo::SceneObject* dialog = MakeUnderStory(kDialogPath);
    if (!dialog) return false;
    dialog_ = dialog;
    OutletTable::Table table;
    OutletTable::Read(*dialog, table);
    static constexpr const char* kNames[] = {"btnTrue", "btnFalse", "btnReconnect"};
    static constexpr const char* kMissing[] = {"未完成订单界面的确认按钮未找到", "未完成订单界面的取消按钮未找到",
                                               "未完成订单界面的重连按钮未找到"};
    for (int slot = 0; slot < 3; ++slot) {
        Kelvo::Button* button = GetOutletComponent<Kelvo::Button>(table, kNames[slot]);
        if (!button) {
            CLog::Error(kMissing[slot]);
            continue;
        }
        buttons_[static_cast<std::size_t>(slot)] = button;
        // The listener holds just the slot number and goes through the static instance, so a click
        // after the instance is gone does nothing. Looking the action up later lets one listener
        // serve every message.
        button->onClick.AddListener([slot] {
            if (instance) instance->Press(static_cast<Slot>(slot));
        });
    }
    content_ = GetOutletComponent<Kelvo::Text>(table, "content");
    // Built hidden; ShowOne and ShowTwo activate it after filling in texts and actions.
    dialog->SetActive(false);
    return true;
}

void ConfirmTips::ShowSlot(Slot slot, const std::string& caption) {
    Kelvo::Button* button = buttons_[slot].get();
    if (!button) return;
    button->sceneObject()->SetActive(true);
    if (auto* text = button->sceneObject()->GetComponentInChildren<Kelvo::Text>(true)) text->text = caption;
}

void ConfirmTips::ShowOne(const std::string& content, const std::string& caption, Action onClick) {
    if (!BuildDialog()) return;
    // Hides all the buttons first, since the previous message may have used the other form.
    for (auto& button : buttons_)
        if (button) button->sceneObject()->SetActive(false);
    ShowSlot(SlotReconnect, caption);
    if (Kelvo::Text* text = content_.get()) text->text = content;
    actions_[SlotReconnect] = std::move(onClick);
    dialog_->SetActive(true);
}

void ConfirmTips::ShowTwo(const std::string& content, const std::string& trueCaption, const std::string& falseCaption,
                          Action onTrue, Action onFalse) {
    if (!BuildDialog()) return;
    for (auto& button : buttons_)
        if (button) button->sceneObject()->SetActive(false);
    ShowSlot(SlotTrue, trueCaption);
    ShowSlot(SlotFalse, falseCaption);
    if (Kelvo::Text* text = content_.get()) text->text = content;
    actions_[SlotTrue] = std::move(onTrue);
    actions_[SlotFalse] = std::move(onFalse);
    dialog_->SetActive(true);
}

// Runs a copy of the action, because the action may call ShowConfirm and overwrite its own slot
// while running. An empty action makes the button simply dismiss the dialog.
void ConfirmTips::Press(Slot slot) {
    // Hidden first: an action that shows another message keeps it visible.
    Action action = actions_[slot];
    if (Kelvo::SceneObject* dialog = dialog_.get()) dialog->SetActive(false);
    if (action) action();
}

void ConfirmTips::ShowConfirm(const std::string& content, const std::string& langKey, Action onClick) {
    Instance().ShowOne(content, LangText(langKey), std::move(onClick));
}

void ConfirmTips::ShowConfirm(const std::string& content, FrameWorkLangKey key, Action onClick) {
    Instance().ShowOne(content, FrameWorkLang::Get(key), std::move(onClick));
}

void ConfirmTips::ShowConfirm(const std::string& content, Action onTrue, Action onFalse) {
    Instance().ShowTwo(content, FrameWorkLang::Get(FrameWorkLang::True), FrameWorkLang::Get(FrameWorkLang::Fasle),
                       std::move(onTrue), std::move(onFalse));
}

void ConfirmTips::ShowConfirm(const std::string& content, Action onTrue, const std::string& trueKey,
                              const std::string& falseKey, Action onFalse) {
    Instance().ShowTwo(content, LangText(trueKey), LangText(falseKey), std::move(onTrue), std::move(onFalse));
}

void ConfirmTips::ShowConfirm(const std::string& content, Action onTrue, FrameWorkLangKey trueKey,
                              FrameWorkLangKey falseKey, Action onFalse) {
    Instance().ShowTwo(content, FrameWorkLang::Get(trueKey), FrameWorkLang::Get(falseKey), std::move(onTrue),
                       std::move(onFalse));
}

void ConfirmTips::CloseConfirm() {
    if (!instance || !instance->dialog_) return;
    // Clearing the actions also releases whatever they captured. SlotReconnect keeps its action
    // until the next ShowOne replaces it.
    instance->actions_[SlotTrue] = nullptr;
    instance->actions_[SlotFalse] = nullptr;
    instance->dialog_->SetActive(false);
}

// ---- the busy overlay ----------------------------------------------------------------------

bool ConfirmTips::BuildLoading() {
    if (loading_) return true;
    Kelvo::SceneObject* loading = MakeUnderStory(kLoadingPath);
    if (!loading) return false;
    loading_ = loading;
    loading->SetActive(false);
    return true;
}

void ConfirmTips::ShowLoadingUI() {
    ConfirmTips& tips = Instance();
    if (!tips.BuildLoading()) return;
    tips.loading_->SetActive(true);
    Kelvo::Transform* icon = tips.loading_->transform()->Find("icon");
    // A repeated show keeps the running spin, as a second tween would turn the same icon as well.
    // A template without "icon" is shown without a spin.
    if (icon && (!tips.spin_ || !tips.spin_->IsActive())) {
        // The lambdas hold a reference instead of the raw pointer, so if the icon goes away first,
        // the tween reads zero angles and writes nothing.
        Kelvo::ObjectRef<Kelvo::Transform> ref(icon);
        // Each loop turns the icon by a full -360 degrees over 1.2, a rate of 300 per unit of
        // time. Linear easing keeps that speed even where one loop meets the next.
        tips.spin_ = Kelvo::Tween::RotateBy([ref] { return ref ? ref->localEulerAngles() : glm::vec3(0.0f); },
                                            [ref](glm::vec3 angles) {
                                                if (ref) ref->setLocalEulerAngles(angles);
                                            },
                                            glm::vec3(0, 0, -360), 1.2f)
                         ->SetLoops(-1)
                         ->SetEase(Kelvo::Ease::Linear)
                         ->SetUnscaled(true);
    }
}

void ConfirmTips::SetLoadingProgress(const std::string& text) {
    if (!instance || !instance->loading_) return;
    Kelvo::Transform* line = instance->loading_->transform()->Find("progress");
    // The line is optional: without a "progress" child or its Text, the call does nothing.
    if (auto* label = line ? line->sceneObject()->GetComponent<Kelvo::Text>() : nullptr) label->text = text;
}

void ConfirmTips::CloseLoadingUI() {
    // Cleared before hiding, so the next show does not open with the old progress line.
    SetLoadingProgress({});
    if (!instance || !instance->loading_) return;
    instance->loading_->SetActive(false);
    // The spin is killed and then dropped, so the next ShowLoadingUI finds spin_ empty and starts
    // a new one.
    if (instance->spin_) instance->spin_->Kill();
    instance->spin_.reset();
}

} // namespace Framework
