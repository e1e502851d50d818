#pragma once
// Framework::SDK::IZelVideoBtn — what the SDK layer asks of a rewarded-video
// button: follow the platform's video state, and report being shown.
namespace Framework::SDK {

// Hide 0; ActiveNotClick 1 (visible, a click plays no video); Active 2.
enum class BtnState { Hide = 0, ActiveNotClick = 1, Active = 2 };

class IZelVideoBtn {
public:
    virtual ~IZelVideoBtn() = default;
    virtual void SetButtonState(BtnState state) = 0;
    virtual void VideoBtnShow(bool shown) = 0;
};

} // namespace Framework::SDK
