#pragma once
// ZelSDK::SDKExtension — static shortcuts to the feature switches of the
// ZelSDKManager singleton, for screens, video buttons and other callers.
#include "sdk/bridge/FunctionButton.h"
#include "sdk/bridge/SDKOpenFunction.h"

#include <functional>
#include <string>
#include <vector>

namespace ZelSDK {

class SDKExtension {
public:
    static bool IsOpen(SDKOpenFunction function, bool IsRefresh = false);
    static void BindFunctionBtn(SDKOpenFunction function, const std::vector<FunctionButton*>& buttons);
    static void BindFunctionBtn(SDKOpenFunction function, FunctionButton* button);

    // The framework text of a key (the language module plugs in its table);
    // without one the key itself is the text.
    static std::string Text(const std::string& key);
    static void SetTextSource(std::function<std::string(const std::string&)> source);
};

} // namespace ZelSDK
