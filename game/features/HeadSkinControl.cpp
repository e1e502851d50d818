/*
 * Sets up the two kinds of skin control, each with its own cell sizes and table rows, and leaves
 * the shared work to the base InitSkin.
 */
#include "game/features/HeadSkinControl.h"

namespace Proj_vemt {

HeadSkinControl::HeadSkinControl(HeadSkinManager& kindManager)
    : NewSkinControl(kindManager, HeadSkinManager::defaultSkinId) {
    // The base constructor does not call InitSkin, since a virtual call there would not reach this
    // override.
    InitSkin();
}

void HeadSkinControl::InitSkin() {
    skinType = NewSkinConst::SkinType::headSkin;
    itemW = itemH = 110;
    itemGapW = 40;
    skinConfigs = ConfigMgr::Instance().headSkinConfig;
    // Must come last: the base works out the default and locked skins from skinConfigs.
    NewSkinControl::InitSkin();
}

HeadFrameSkinControl::HeadFrameSkinControl(HeadFrameSkinManager& kindManager)
    : NewSkinControl(kindManager, HeadFrameSkinManager::defaultSkinId) {
    InitSkin();
}

void HeadFrameSkinControl::InitSkin() {
    skinType = NewSkinConst::SkinType::headFramSkin;
    itemW = itemH = 130;
    itemGapW = 20;
    skinConfigs = ConfigMgr::Instance().headFrameSkinConfig;
    NewSkinControl::InitSkin();
}

} // namespace Proj_vemt
