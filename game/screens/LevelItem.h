#pragma once
// LevelItem — one button of the home screen's level path, bound to a child
// of the path that is already in the template. It shows its level number
// and whether that level is passed, current (ring and yellow number) or
// locked (grey number).
#include "ui/framework/BaseItem.h"

#include <functional>

namespace Kelvo {
class Image;
class Text;
} // namespace Kelvo

namespace Proj_vemt::UI::MainMenu {

class LevelItem : public Framework::BaseItem {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", LevelItem)

    enum class Look { Passed, Current, Locked };
    // The sprites of the three looks in atlas "HomeUI".
    static constexpr const char* Atlas = "HomeUI";
    static constexpr const char* PassedSprite = "pafo_sy_gk01";
    static constexpr const char* CurrentSprite = "pafo_sy_gk02";
    static constexpr const char* LockedSprite = "pafo_sy_gk03";

    static Look LookOf(int level, int curLevel);

    void SetData(int level);
    void Refresh() override;
    void Dispose() override;

    int Level() const { return level; }

    std::function<void(LevelItem&)> onClick;

protected:
    void InitializeComponent() override;
    void SetUp() override;

private:
    int level = 0;
    Kelvo::Image* img_cake = nullptr;
    Kelvo::SceneObject* img_huan = nullptr;
    Kelvo::Text* txt_level = nullptr;
    Kelvo::Text* txt_level_grey = nullptr;
};

} // namespace Proj_vemt::UI::MainMenu
