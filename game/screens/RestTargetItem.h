#pragma once
// RestTargetItem — a target the fail screen lists as not reached: the
// food's icon and the count still missing.
#include "ui/framework/BaseItem.h"

#include <functional>

namespace Kelvo {
class Image;
class Text;
} // namespace Kelvo

namespace Proj_vemt::UI::MainMenu {

class RestTargetItem : public Framework::BaseItem {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", RestTargetItem)

    void SetData(int targetId, int count);
    void Refresh() override {}
    void Dispose() override;

    std::function<void(RestTargetItem&)> onClick;

protected:
    void InitializeComponent() override;
    void SetUp() override;
    void InitializeSkin() override {}

private:
    Kelvo::Image* targetIcon = nullptr;
    Kelvo::Text* txtcount = nullptr;
};

} // namespace Proj_vemt::UI::MainMenu
