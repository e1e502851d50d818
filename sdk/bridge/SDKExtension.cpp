/*
 * Gives other code static access to ZelSDKManager's feature switches and button bindings, and
 * turns text keys into display text. The switch calls go straight to the singleton and keep no
 * state here. Text lookup depends on one process-wide function that starts empty and is replaced
 * through SetTextSource.
 */
#include "sdk/bridge/SDKExtension.h"

#include "sdk/bridge/ZelSDKManager.h"

namespace ZelSDK {
namespace {

// The static sits inside the function, so it is built on first use and can be set even while other
// globals are still being constructed.
std::function<std::string(const std::string&)>& textSource() {
    static std::function<std::string(const std::string&)> source;
    return source;
}

} // namespace

bool SDKExtension::IsOpen(SDKOpenFunction function, bool IsRefresh) {
    return ZelSDKManager::Instance()->GetSDKOpenFunctionState(function, IsRefresh);
}

void SDKExtension::BindFunctionBtn(SDKOpenFunction function, const std::vector<FunctionButton*>& buttons) {
    ZelSDKManager::Instance()->BindFunctionBtn(function, buttons);
}

void SDKExtension::BindFunctionBtn(SDKOpenFunction function, FunctionButton* button) {
    BindFunctionBtn(function, std::vector<FunctionButton*>{button});
}

std::string SDKExtension::Text(const std::string& key) { return textSource() ? textSource()(key) : key; }

void SDKExtension::SetTextSource(std::function<std::string(const std::string&)> source) {
    textSource() = std::move(source);
}

} // namespace ZelSDK
