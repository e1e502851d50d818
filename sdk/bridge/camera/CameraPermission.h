#pragma once
// ZelSDK::CameraPermission — the camera and photo-library permission, part
// of the SDK tool manager: the state for one kind, and the request to the
// user, answered later by "showPhotoCameraAuthorizationCallback".
//
//   tools->camera().ShowPhotoCameraAuthorizationStatic_Override(1, [](int type, int result) { ... });
//
// One receiver is stored: a second request before the answer replaces it.
#include <functional>
#include <string>

namespace Kelvo {
class Component;
}

namespace ZelSDK {

class CameraPermission {
public:
    std::function<void(int type, int result)> ShowPhotoCameraAuthorizationCallback;

    int GetPhotoCameraAuthorizationStateStatic(int ptype);
    void ShowPhotoCameraAuthorizationStatic(int ptype);
    void ShowPhotoCameraAuthorizationStatic_Override(int type, std::function<void(int, int)> Result);

    void showPhotoCameraAuthorizationCallback(const std::string& data);
    void RegisterAnswers(Kelvo::Component& host);
};

} // namespace ZelSDK
