#pragma once
// ZelSDK::Permission::PermissionRequestBase — one permission the game wants
// to ask for, with the thresholds that say when: home-screen entries in this
// run and seconds of game time since the start.
#include <string>

namespace ZelSDK::Permission {

enum class PermissionType { Push = 0, IDFA = 1 };

struct PermissionPriority {
    static constexpr int PushPriority = 10;
    static constexpr int IDFAPriority = 20;
};

std::string ToString(PermissionType type);

class PermissionRequestBase {
public:
    virtual ~PermissionRequestBase() = default;

    int needOpenUICount = 2;
    float needGameTimes = 60;
    bool isNeedRequestPermission = false;

    virtual int Priority() const { return 0; }
    virtual bool IsNeedRequest(int openHomeUITimes, float gameTimes) = 0;
    virtual void RequestPermission() = 0;
    virtual void ActivelyRequestPermission() {}

protected:
    // "3_120.5": entries, an underscore, seconds. False (logged) otherwise;
    // a count already read stays.
    bool ParsingParams(const std::string& text);
};

} // namespace ZelSDK::Permission
