/*
 * Runs the settings panel as a thin layer over the saved settings and a few singletons.
 * InitializeComponent finds the outlets, SetUp wires clicks and listeners, OpenLater fills in what
 * is shown, CloseBefore takes the listeners off again and Dispose drops the outlet pointers. A
 * switch press reads the saved value, writes the toggled one, redraws the marks through ShowMarks
 * and, for the two volumes, sends the new volume out. Name and skin changes come back through the
 * listeners, and ShowName and ShowSkins then reread their source instead of taking the new value
 * from the event.
 */
#include "game/screens/SettingUI.h"

#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/module/GameFrameEntry.h"
#include "data/userdata/GlobalData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/config/ConfigMgr.h"
#include "game/config/GameEventType.h"
#include "game/features/NewSkinUIControl.h"
#include "game/features/UserInfoControl.h"
#include "game/screens/PanelPop.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ScreenText.h"
#include "game/screens/ScreenVisibility.h"
#include "game/utility/UtilityConst.h"
#include "game/utility/UtilityHelper.h"
#include "game/widgets/AtlasExtension.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/FunctionButton.h"
#include "sdk/bridge/SDKExtension.h"
#include "ui/audio/AudioTypes.h"
#include "ui/framework/UIModule.h"
#include "ui/widgets/UIExtension.h"

#include <algorithm>
#include <cctype>

namespace Proj_vemt::UI::MainMenu {

using Framework::GlobalData;
using Framework::MsgDispatcher;
using Framework::UIExtension;

namespace {

// Adding and removing each build a handler of their own, so both calls must name the same screen
// and method for the removal to match.
MsgDispatcher::EventHandler NameHandler(SettingUI* screen, void (SettingUI::*handler)(const Framework::EventArgs*)) {
    return MsgDispatcher::EventHandler(screen, handler);
}

void Click() { AudioCtrl::Instance().PLayClip(AudioDefine::btnSound); }

// The message carries the voice type as an int first and the volume as a float second; listeners
// depend on that order and on those types.
void SendVolume(Framework::VoiceType type, float volume) {
    MsgDispatcher::SendMessage(Framework::GlobalEventType::GlobalVolumeChange,
                               {Framework::AnyValue(static_cast<int>(type)), Framework::AnyValue(volume)});
}
} // namespace

SettingUI::SettingUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

// The margins absorb float noise in a saved volume. 1.0 gives 0.0 and 0.0 gives 1.0, while 0.5,
// and also exactly 0.99f or 0.01f, comes back unchanged.
float SettingUI::ToggledVolume(float volume) {
    if (volume > 0.99f) return 0.0f;
    if (volume < 0.01f) return 1.0f;
    return volume;
}

// Outlets are looked up by child name, so renaming a child in the template needs the same change
// here. The sprites may arrive some frames later; nothing below waits for them.
void SettingUI::InitializeComponent() {
    ScreenArt::Apply(gameObject.get());
    btn_sound = Get<Kelvo::Button>("btn_sound");
    img_MuteState = Get("img_MuteState");
    img_UnmuteState = Get("img_UnmuteState");
    btn_vibrate = Get<Kelvo::Button>("btn_vibrate");
    img_VibrateState = Get("img_VibrateState");
    img_UnVibrateState = Get("img_UnVibrateState");
    btn_share = Get<Kelvo::Button>("btn_share");
    btn_gdpr = Get<Kelvo::Button>("btn_gdpr");
    btn_feedback = Get<Kelvo::Button>("btn_feedback");
    btn_privacy = Get<Kelvo::Button>("btn_privacy");
    btn_agreement = Get<Kelvo::Button>("btn_agreement");
    btn_exit = Get<Kelvo::Button>("btn_exit");
    btn_music = Get<Kelvo::Button>("btn_music");
    img_noMusic = Get("img_noMusic");
    img_music = Get("img_music");
    txt_playerName = Get<Kelvo::Text>("txt_playerName");
    btn_randomName = Get<Kelvo::Button>("btn_randomName");
    txt_randomCost = Get<Kelvo::Text>("txt_randomCost");
    txt_area = Get<Kelvo::Text>("txt_area");
    root = Get("root");
    img_mask = Get<Kelvo::Image>("img_mask");
    img_head = Get<Kelvo::Image>("img_head");
    img_headFrame = Get<Kelvo::Image>("img_headFrame");
}

void SettingUI::SetUp() {
    // OnClose leaves this flag set, so it has to be cleared here or a panel set up again could not
    // be closed.
    closing_ = false;
    if (btn_sound) UIExtension::AddClick(btn_sound, [this] { OnSound(); });
    if (btn_vibrate) UIExtension::AddClick(btn_vibrate, [this] { OnVibrate(); });
    if (btn_music) UIExtension::AddClick(btn_music, [this] { OnMusic(); });
    if (btn_exit) UIExtension::AddClick(btn_exit, [this] { OnClose(); });
    if (btn_randomName) UIExtension::AddClick(btn_randomName, [this] { OnRandomName(); });
    BindSdkButtons();
    // The image is passed as a plain component, because it is not a button; a press on the mask
    // closes the panel just as the exit button does.
    if (img_mask) UIExtension::AddClick(static_cast<Kelvo::Component*>(img_mask), [this] { OnClose(); });
    if (auto* info = ZelSDK::AppInfoManager::Instance())
        info->GetOnlineOsCountryCode_Override([](const std::string& code) {
            // The answer may come after the panel closed: write into the one open now.
            auto open = UtilityHelper::UIModule().GetUI<SettingUI>();
            // The panel may be closed by now, or its template may lack the caption; either way the
            // answer is dropped.
            if (!open || !open->txt_area) return;
            std::string upper = code;
            // The lambda takes an unsigned char because std::toupper is undefined for negative
            // values, which a plain char can hold. "us" becomes "US".
            std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
            ScreenText::Set(open->txt_area, upper);
        });
    // The head button is used just here, so it has no field and nothing to clear in Dispose. Its
    // handler captures nothing and opens the skin panel by name.
    if (auto* head = Get<Kelvo::Button>("btn_head"))
        UIExtension::AddClick(head, [] {
            Click();
            UtilityHelper::UIModule().Open("Proj_vemt.UI.MainMenu", "NewSkinUI");
        });
    PanelPop::In(root);
    // The three registrations from here on hold a pointer to this screen. CloseBefore must undo
    // each of them, so a listener added here needs its removal there.
    MsgDispatcher::AddEventListener(GlobalEventType::UserNameChange, NameHandler(this, &SettingUI::OnUserNameChange));
    // The skin panel opens over this one: the head follows its choice.
    NewSkinUIControl::I().Heads().AddRefreshSkinAction({this, &SettingUI::ShowSkins});
    NewSkinUIControl::I().Frames().AddRefreshSkinAction({this, &SettingUI::ShowSkins});
}

void SettingUI::BindSdkButtons() {
    using ZelSDK::SDKOpenFunction;
    // One row pairs a button with the SDK function it stands for; a further function button needs
    // a row here and its outlet in InitializeComponent and Dispose.
    const std::pair<Kelvo::Button*, SDKOpenFunction> functions[] = {{btn_gdpr, SDKOpenFunction::GDPRUser},
                                                                   {btn_share, SDKOpenFunction::ShowShare},
                                                                   {btn_feedback, SDKOpenFunction::ShowFeedback},
                                                                   {btn_privacy, SDKOpenFunction::ShowPolicy},
                                                                   {btn_agreement, SDKOpenFunction::ShowUserProtocol}};
    for (const auto& [button, function] : functions) {
        // A template may leave out any of these buttons; the others are still bound.
        if (!button) continue;
        // The event system hands the press to every click handler of the
        // object, so the function button runs the SDK's own action by itself;
        // the button adds only the click sound (and, for sharing, the share:
        // the SDK has no action of its own for it).
        auto* sdkButton = button->sceneObject()->AddComponent<ZelSDK::FunctionButton>();
        ZelSDK::SDKExtension::BindFunctionBtn(function, sdkButton);
        // Worked out here and captured by value, since the handler runs long after the loop
        // variables are gone.
        const bool share = function == SDKOpenFunction::ShowShare;
        UIExtension::AddClick(button, [share] {
            Click();
            if (!share) return;
            // The SDK's user manager can be absent; the press then ends with the click sound.
            if (ZelSDK::AppUserManager* users = ZelSDK::AppUserManager::Instance()) users->ShowShareApp(0, "", "");
        });
    }
}

// Fills the panel from the saved state on opening. These are the same Show methods that the
// switches and listeners call later, so the first picture and every update follow one path.
void SettingUI::OpenLater() {
    BaseUI::OpenLater();
    ShowMarks();
    ShowName();
    ShowSkins();
    if (txt_randomCost) ScreenText::Set(txt_randomCost, std::to_string(ConfigMgr::Instance().settingConfig.RandomNameCost));
}

// Mirrors the registrations at the end of SetUp. Without it the dispatcher and the two skin
// controls would go on calling into a screen that has closed.
void SettingUI::CloseBefore() {
    BaseUI::CloseBefore();
    MsgDispatcher::RemoveEventListener(GlobalEventType::UserNameChange, NameHandler(this, &SettingUI::OnUserNameChange));
    NewSkinUIControl::I().Heads().RemoveRefreshSkinAction({this, &SettingUI::ShowSkins});
    NewSkinUIControl::I().Frames().RemoveRefreshSkinAction({this, &SettingUI::ShowSkins});
}

// The outlets are borrowed from the panel's objects, not owned, so they are set to null and not
// deleted. The null checks elsewhere then also cover a call that comes after disposal.
void SettingUI::Dispose() {
    BaseUI::Dispose();
    btn_sound = btn_vibrate = btn_music = btn_exit = btn_randomName = nullptr;
    btn_share = btn_gdpr = btn_feedback = btn_privacy = btn_agreement = nullptr;
    img_MuteState = img_UnmuteState = img_VibrateState = img_UnVibrateState = img_noMusic = img_music = nullptr;
    txt_playerName = txt_randomCost = txt_area = nullptr;
    img_head = img_headFrame = img_mask = nullptr;
    root = nullptr;
}

// ---- switches ---------------------------------------------------------------------------

void SettingUI::ShowMarks() {
    // Reads everything from GlobalData, so it has to run after the new value is written. A volume
    // of 0.5 shows the on mark, although its switch would leave it unchanged.
    const float sound = GlobalData::SoundGameVolume();
    Show(img_MuteState, ShowsOff(sound));
    Show(img_UnmuteState, ShowsOn(sound));
    // The two vibration marks test for 1 and 0 separately; another saved value would show neither.
    Show(img_VibrateState, GlobalData::Vibration() == 1);
    Show(img_UnVibrateState, GlobalData::Vibration() == 0);
    const float music = GlobalData::MusicGameVolume();
    Show(img_noMusic, ShowsOff(music));
    Show(img_music, ShowsOn(music));
}

void SettingUI::OnSound() {
    const float sound = GlobalData::SoundGameVolume();
    // The click sounds while sound is still on; turning it on is silent.
    if (sound > 0.99f) Click();
    // Store first, then redraw and send: ShowMarks and SendVolume both take the volume back from
    // GlobalData, and would otherwise show and announce the old one.
    GlobalData::SetSoundGameVolume(ToggledVolume(sound));
    ShowMarks();
    SendVolume(Framework::VoiceType::Sound, GlobalData::SoundGameVolume());
}

void SettingUI::OnMusic() {
    // The click is a sound effect, so it depends on the sound volume and not on the music volume
    // being switched.
    if (GlobalData::SoundGameVolume() > 0.99f) Click();
    GlobalData::SetMusicGameVolume(ToggledVolume(GlobalData::MusicGameVolume()));
    ShowMarks();
    SendVolume(Framework::VoiceType::Music, GlobalData::MusicGameVolume());
}

void SettingUI::OnVibrate() {
    Click();
    // Anything other than 1 counts as off and turns to 1, so a press always leaves 0 or 1 behind.
    GlobalData::SetVibration(GlobalData::Vibration() == 1 ? 0 : 1);
    ShowMarks();
}

// ---- name, skins, closing -------------------------------------------------------------------

void SettingUI::ShowName() { ScreenText::Set(txt_playerName, UserInfoControl::I().GetUserName()); }

void SettingUI::ShowSkins() {
    NewSkinUIControl& skins = NewSkinUIControl::I();
    // Head and frame sprites both come from the HEAD atlas; what differs is the control that
    // supplies the current skin name.
    AtlasExtension::SetSpriteNew(img_head, skins.Heads().curSkinName(), UtilityConst::HEAD, false);
    AtlasExtension::SetSpriteNew(img_headFrame, skins.Frames().curSkinName(), UtilityConst::HEAD, false);
}

void SettingUI::OnUserNameChange(const Framework::EventArgs*) { ShowName(); }

// The caption is not rewritten here; it follows the UserNameChange event through OnUserNameChange.
void SettingUI::OnRandomName() {
    Click();
    UserInfoControl::I().RandomUserName();
}

void SettingUI::OnClose() {
    // The exit button and the mask both lead here. The flag lets the first press through, so a
    // second one during the closing animation neither clicks nor starts another close.
    if (closing_) return;
    closing_ = true;
    Click();
    PanelPop::OutAndClose(*this, root);
}

} // namespace Proj_vemt::UI::MainMenu
