/*
 * Maps each UI layer to its node name; a value outside the enumerators falls back to "UIWindow".
 */
#include "ui/framework/EUINode.h"

namespace Framework {

std::string EUINodeName(EUINode node) {
    switch (node) {
    case EUINode::UIMain: return "UIMain";
    case EUINode::UIWindow: return "UIWindow";
    case EUINode::UIPopup: return "UIPopup";
    case EUINode::UITip: return "UITip";
    case EUINode::UIAlert: return "UIAlert";
    case EUINode::UIStory: return "UIStory";
    case EUINode::UIMessage: return "UIMessage";
    }
    return "UIWindow";
}

} // namespace Framework
