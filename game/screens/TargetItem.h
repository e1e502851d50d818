#pragma once
// TargetItem — one target row of the level HUD: the food's icon and the
// count still missing ("×3"), or a done mark once the target is reached.
// RestTargetItem shares the icon rule through IconOf.
#include "game/widgets/GameUIAtlas.h"
#include "ui/framework/BaseItem.h"

#include <functional>
#include <string>

namespace Kelvo {
class Image;
class Text;
} // namespace Kelvo

namespace Proj_vemt::UI::MainMenu {

class TargetItem : public Framework::BaseItem {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", TargetItem)

    static constexpr const char* Atlas = GameUIAtlas::Cake;
    static constexpr const char* AnyFoodSprite = "Cake99";

    // The icon sprite of a target: "Cake99" for the any-food target, else
    // the food table's icon; empty (logged) for a food without a row.
    static std::string IconOf(int targetId);
    // The missing count as the rows show it: "×" and the number.
    static std::string CountText(int count);

    void SetData(int targetId);
    void RefreshData() { SetData(targetId); }
    void Refresh() override {}
    void Dispose() override;

    int TargetId() const { return targetId; }

    std::function<void(TargetItem&)> onClick;

protected:
    void InitializeComponent() override;
    void SetUp() override;
    void InitializeSkin() override {}

private:
    int targetId = 0;
    Kelvo::Image* targetIcon = nullptr;
    Kelvo::Text* txtcount = nullptr;
    Kelvo::SceneObject* imgFInish = nullptr;
};

} // namespace Proj_vemt::UI::MainMenu
