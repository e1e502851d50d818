#pragma once
// ZelSDK::IAntiAddiction — the anti-addiction notice the account manager
// owns; the game's notice widget implements it.
#include <string>

namespace Kelvo {
class Transform;
}

namespace ZelSDK {

// A rectangle of the UI: x, y, width, height.
struct UIRectangle {
    float x = 0, y = 0, width = 0, height = 0;
};

class IAntiAddiction {
public:
    virtual ~IAntiAddiction() = default;
    virtual void InitAntiAddiction(Kelvo::Transform* parent, const UIRectangle& UIrect, bool isTop, float OffsetY) = 0;
    virtual void ShowAntiAddiction(const std::string& ContentCorlor, const std::string& txtContent) = 0;
    virtual void CloseAntiAddiction() = 0;
};

} // namespace ZelSDK
