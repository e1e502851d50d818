#pragma once
// EUINode — the layer a screen goes in; its name is also the name of the
// layer's node under "UI/UIRoot". EUIAnim — a screen's open or close
// animation, played by the UI module.
#include <string>

namespace Framework {

enum class EUINode { UIMain = 0, UIWindow = 1, UIPopup = 2, UITip = 3, UIAlert = 4, UIStory = 5, UIMessage = 6 };

enum class EUIAnim { None = 0, FadeIn = 1, FadeOut = 2, ScaleIn = 3, ScaleOut = 4, Customize = 5 };

// "UIMain", "UIWindow", ... as the root layout names its nodes.
std::string EUINodeName(EUINode node);

} // namespace Framework
