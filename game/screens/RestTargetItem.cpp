#include "game/screens/RestTargetItem.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/screens/TargetItem.h"
#include "game/widgets/AtlasExtension.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt::UI::MainMenu {

void RestTargetItem::InitializeComponent() {
    targetIcon = Get<Kelvo::Image>("targetIcon");
    txtcount = Get<Kelvo::Text>("txtcount");
}

void RestTargetItem::SetUp() {
    Framework::UIExtension::AddClick(gameObject.get(), [this] {
        if (onClick) onClick(*this);
    });
}

void RestTargetItem::SetData(int targetId, int count) {
    if (const std::string icon = TargetItem::IconOf(targetId); !icon.empty())
        AtlasExtension::SetSpriteNew(targetIcon, icon, TargetItem::Atlas, false);
    if (txtcount) txtcount->text = TargetItem::CountText(count);
}

void RestTargetItem::Dispose() {
    BaseItem::Dispose();
    onClick = nullptr;
    targetIcon = nullptr;
    txtcount = nullptr;
}

} // namespace Proj_vemt::UI::MainMenu
