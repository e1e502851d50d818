/*
 * Hands out the Java objects that static calls are aimed at, from one map keyed by class name.
 * Each accessor passes its own class name to a shared lookup, which may swap in the common
 * helper's name and creates the object on a miss.
 */
#include "sdk/bridge/AndroidClass.h"

#include "sdk/bridge/SdkDefine.h"
#include "sdk/bridge/ZelSDKManager.h"

#include <map>
#include <optional>
#include <string>

namespace ZelSDK {
namespace {

std::map<std::string, Platform::JavaObject>& cache() {
    static std::map<std::string, Platform::JavaObject> objects;
    return objects;
}

// The flag is read on every call and the key is the name in effect, so flipping it switches
// objects without a reset, and roles with the same name share one entry.
const Platform::JavaObject& Role(const char* ownClass) {
    const std::string className =
        ZelSDKManager::useCommonGameActHelper ? "com.common.game.GameActHelper" : ownClass;
    auto found = cache().find(className);
    // Map nodes stay put on insertion, so references returned earlier survive later misses.
    if (found == cache().end()) found = cache().emplace(className, Platform::JavaBridge::NewObject(className)).first;
    return found->second;
}

} // namespace

const Platform::JavaObject& AndroidClass::GameActHelper() { return Role("com.ombrast.game.GameActHelper"); }
const Platform::JavaObject& AndroidClass::BaseActivityHelper() { return Role(ZelSDK::SdkDefine::ReportClassName); }
const Platform::JavaObject& AndroidClass::UserAppHelper() { return Role("com.ombrast.common.UserAppHelper"); }
const Platform::JavaObject& AndroidClass::AdsManagerTemplate() { return Role(ZelSDK::SdkDefine::AdsClassName); }
const Platform::JavaObject& AndroidClass::Cocos2dxAdsViewHelper() {
    return Role("com.ombrast.game.feed.Cocos2dxAdsViewHelper");
}
const Platform::JavaObject& AndroidClass::FeedAdsGameHelper() { return Role("com.ombrast.game.feed.FeedAdsGameHelper"); }
const Platform::JavaObject& AndroidClass::AdsManager() { return Role("com.ombrast.ad.AdsManager"); }
const Platform::JavaObject& AndroidClass::ShareHelper() { return Role("com.ombrast.game.helper.ShareHelper"); }
const Platform::JavaObject& AndroidClass::PayManagerTemplate() { return Role("com.ombrast.ad.PayManagerTemplate"); }

// References returned before this call dangle afterwards; fetch them again through the accessors.
void AndroidClass::ResetCache() { cache().clear(); }

} // namespace ZelSDK
