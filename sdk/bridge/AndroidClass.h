#pragma once
// ZelSDK::AndroidClass — the Java object of each SDK role. Every object is
// created once, on first use, with its class's no-argument constructor and
// kept for the run; it only serves as the target of static calls. While
// ZelSDKManager::useCommonGameActHelper is set every role is served by the
// common game-activity helper.
#include "platform/java/JavaBridge.h"

namespace ZelSDK {

class AndroidClass {
public:
    static const Platform::JavaObject& GameActHelper();
    static const Platform::JavaObject& BaseActivityHelper();
    static const Platform::JavaObject& UserAppHelper();
    static const Platform::JavaObject& AdsManagerTemplate();
    static const Platform::JavaObject& Cocos2dxAdsViewHelper();
    static const Platform::JavaObject& FeedAdsGameHelper();
    static const Platform::JavaObject& AdsManager();
    static const Platform::JavaObject& ShareHelper();
    static const Platform::JavaObject& PayManagerTemplate();

    // Forgets every cached object (the platform was replaced; tests).
    static void ResetCache();
};

} // namespace ZelSDK
