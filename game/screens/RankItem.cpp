#include "game/screens/RankItem.h"

#include "data/numbers/BigNumExtension.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/features/rank/RankControl.h"
#include "game/screens/ScreenVisibility.h"
#include "game/utility/UtilityConst.h"
#include "game/widgets/AtlasExtension.h"

namespace Proj_vemt::UI::MainMenu {

namespace {
constexpr float flagScale = 0.9f;
constexpr float headScale = 0.8f;
// The computer rows' text colour, #797878.
const Kelvo::Color aiInfoColor{0x79 / 255.0f, 0x78 / 255.0f, 0x78 / 255.0f, 1.0f};
} // namespace

void RankItem::InitializeComponent() {
    texRank = Get<Kelvo::Text>("texRank");
    texPlayerName = Get<Kelvo::Text>("texPlayerName");
    texValue = Get<Kelvo::Text>("texValue");
    imgCountry = Get<Kelvo::Image>("imgCountry");
    imgCountryFram = Get<Kelvo::Image>("imgCountryFram");
}

void RankItem::SetUp() { starTrans = texValue ? texValue->transform() : nullptr; }

void RankItem::SetData(std::optional<RankItemData> entry, bool player) {
    Data = std::move(entry);
    isPlayer = player;
    const bool heads = !RankControl::I().isUseCountryFlg;
    Show(imgCountryFram, heads);
    const Kelvo::Color colour = isPlayer ? Kelvo::Color{1, 1, 1, 1} : aiInfoColor;
    for (Kelvo::Text* text : {texRank, texPlayerName, texValue})
        if (text) text->color = colour;
    Show(Get("imgPlayerBg"), isPlayer);
    ShowData();
    Recycle(); // one head action at most
    if (heads && isPlayer) {
        ShowPlayerHead(RankControl::I().GetPlayerImgName());
        headActionId = RankControl::I().AddHeadChangeAction([this](const std::string& head) { ShowPlayerHead(head); });
    }
}

void RankItem::ShowData() {
    if (!Data) return;
    if (texRank) texRank->text = std::to_string(Data->rankIndex);
    if (texPlayerName) texPlayerName->text = Data->name;
    if (texValue)
        texValue->text = isPlayer ? Framework::BigNumExtension::BigToString(RankControl::I().CurPlayerScore()) : Data->score;
    ShowPicture(Data->countryN);
}

void RankItem::ShowPicture(const std::string& sprite) {
    if (!imgCountry) return;
    AtlasExtension::SetSpriteNew(imgCountry, sprite, UtilityConst::HEAD, true);
    const float scale = RankControl::I().isUseCountryFlg ? flagScale : headScale;
    imgCountry->transform()->setLocalScale({scale, scale, 1.0f});
}

void RankItem::ShowPlayerHead(const std::string& headName) {
    if (imgCountry) AtlasExtension::SetSpriteNew(imgCountry, headName, UtilityConst::HEAD, false);
}

void RankItem::Recycle() {
    if (headActionId == 0) return;
    RankControl::I().RemoveHeadChangeAction(headActionId);
    headActionId = 0;
}

void RankItem::Dispose() {
    Recycle();
    BaseItem::Dispose();
    texRank = texPlayerName = texValue = nullptr;
    imgCountry = imgCountryFram = nullptr;
    starTrans = nullptr;
}

} // namespace Proj_vemt::UI::MainMenu
