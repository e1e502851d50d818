/*
 * Shows one entry of ChallengeModeControl's ranking in a list row. The labels are looked up once,
 * then SetData copies the entry into rowData and writes every label from it, so the same row can
 * be filled again with newer data.
 */
#include "game/screens/ChallengeRankItem.h"
#include "game/screens/ChallengeTexts.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/config/ConfigMgr.h"
#include "game/features/challenge/ChallengeModeControl.h"
#include "game/utility/UtilityConst.h"
#include "game/widgets/AtlasExtension.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt::UI::MainMenu {

void ChallengeRankItem::InitializeComponent() {
    txt_rank = Get<Kelvo::Text>("txt_rank");
    txt_name = Get<Kelvo::Text>("txt_name");
    txt_area = Get<Kelvo::Text>("txt_area");
    txt_score = Get<Kelvo::Text>("txt_score");
}

void ChallengeRankItem::SetUp() {
    // onClick is read at the moment of the press, so it can be set or replaced after SetUp.
    Framework::UIExtension::AddClick(gameObject.get(), [this] {
        if (onClick) onClick(*this);
    });
}

void ChallengeRankItem::SetData(int index, const std::string& playerArea) {
    const auto ten = ChallengeModeControl::I().ChallengerDatas();
    // An index outside the ranking gives a default entry instead of a read past the end.
    rowData = index >= 0 && index < static_cast<int>(ten.size()) ? ten[static_cast<std::size_t>(index)] : ChallengerData{};
    // The player has no opponents' row: name and country come from the player.
    const ChallengeAIInfoConfig* info =
        rowData.IsPlayer() ? nullptr : Framework::FindRow(ConfigMgr::Instance().dicChallengeAIInfo, rowData.playerID);
    // Places count from 1, so index 0 shows "1".
    if (txt_rank) txt_rank->text = std::to_string(index + 1);
    // An opponent without a config row gets an empty name and country but keeps its score.
    if (txt_name) txt_name->text = rowData.IsPlayer() ? ChallengeTexts::PlayerName() : info ? info->playerName : "";
    if (txt_area) txt_area->text = rowData.IsPlayer() ? playerArea : info ? info->areaCode : "";
    if (txt_score) txt_score->text = std::to_string(rowData.score);
    if (auto* background = gameObject ? gameObject->GetComponent<Kelvo::Image>() : nullptr)
        AtlasExtension::SetSpriteNew(background, rowData.IsPlayer() ? "row_player" : "row_ai", UtilityConst::HEAD, false);
}

void ChallengeRankItem::Dispose() {
    BaseItem::Dispose();
    onClick = nullptr;
    // With the pointers cleared, a later SetData skips the labels.
    txt_rank = txt_name = txt_area = txt_score = nullptr;
}

} // namespace Proj_vemt::UI::MainMenu
