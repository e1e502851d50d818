/*
 * Sends the camera and photo-library permission calls through ZelSDKManager::Dispatch and carries
 * the later answer back to the stored receiver. A request returns nothing itself: its outcome
 * comes as a message, so RegisterAnswers has to run on the host component before an answer can
 * arrive here.
 */
#include "sdk/bridge/camera/CameraPermission.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "sdk/bridge/SDKToolAndroid.h"
#include "sdk/bridge/Util.h"
#include "sdk/bridge/ZelSDKManager.h"

namespace ZelSDK {

// While the SDK is ignored this gives int's default, 0, and asks neither the alternative set nor
// the Android wrapper.
int CameraPermission::GetPhotoCameraAuthorizationStateStatic(int ptype) {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetPhotoCameraAuthorizationStateStatic(ptype); },
                                        [&] { return SDKToolAndroid::GetPhotoCameraAuthorizationStateStatic(ptype); });
}

void CameraPermission::ShowPhotoCameraAuthorizationStatic(int ptype) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.ShowPhotoCameraAuthorizationStatic(ptype); },
                                  [&] { SDKToolAndroid::ShowPhotoCameraAuthorizationStatic(ptype); });
}

void CameraPermission::ShowPhotoCameraAuthorizationStatic_Override(int type, std::function<void(int, int)> Result) {
    // Stored before the request goes out, so an answer raised during the call already finds its
    // receiver.
    ShowPhotoCameraAuthorizationCallback = std::move(Result);
    ShowPhotoCameraAuthorizationStatic(type);
}

void CameraPermission::showPhotoCameraAuthorizationCallback(const std::string& data) {
    // An answer that is not a JSON object reaches no receiver.
    const std::optional<KeyTable> answer = Util::DataParse(data);
    if (!answer) return;
    const int type = answer->GetInt("type");
    const int result = answer->GetInt("result");
    Kelvo::Log::Info("解析相机/相册权限申请回调：videoFlag[" + std::to_string(type) + "] result[" + std::to_string(result) + "] ");
    // The receiver stays stored after the call, so a further answer reaches it again.
    if (ShowPhotoCameraAuthorizationCallback) ShowPhotoCameraAuthorizationCallback(type, result);
}

// The handler keeps a bare `this`, so this object has to live as long as the host can deliver the
// message.
void CameraPermission::RegisterAnswers(Kelvo::Component& host) {
    host.RegisterMessage("showPhotoCameraAuthorizationCallback",
                         [this](const std::string& data) { showPhotoCameraAuthorizationCallback(data); });
}

} // namespace ZelSDK
