#include "game/screens/RankItem_gs.h"

#include "data/numbers/BigNumExtension.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>
#include <charconv>

namespace Proj_vemt::UI::MainMenu {

void RankItem_gs::SetData(const Framework::BigInteger& scoreAdded, bool player, int finalRankOfClimb, int placesClimbed) {
    RankItem::SetData(std::nullopt, player);
    if (!isPlayer) return;
    SetBadge("imgRankUpShow", "texRankUp", "+" + std::to_string(placesClimbed), placesClimbed != 0);
    SetBadge("imgScoreShow", "texScoreUp", "+" + Framework::BigNumExtension::BigToString(scoreAdded),
             scoreAdded > Framework::BigInteger(0));
    finalRank = finalRankOfClimb;
}

void RankItem_gs::SetBadge(const char* group, const char* text, const std::string& caption, bool shown) {
    if (auto* label = Get<Kelvo::Text>(text)) label->text = caption;
    if (auto* badge = Get<Kelvo::CanvasGroup>(group)) badge->alpha = shown ? 1.0f : 0.0f;
}

void RankItem_gs::RefreshDataShow(const std::string& entryText) {
    if (!Data) Data.emplace();
    // rank;sprite;name;score — a part that is missing reads as empty.
    std::string parts[4];
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t end = i < 3 ? entryText.find(';', start) : std::string::npos;
        parts[i] = entryText.substr(std::min(start, entryText.size()), end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (texRank) texRank->text = parts[0];
    rankIndex = 0;
    std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), rankIndex);
    Data->rankIndex = rankIndex;
    Data->countryN = parts[1];
    ShowPicture(parts[1]);
    Data->name = parts[2];
    if (texPlayerName) texPlayerName->text = parts[2];
    Data->score = parts[3];
    if (texValue) texValue->text = parts[3];
}

void RankItem_gs::SetRank(int rank) {
    if (isPlayer) rank = std::max(rank, finalRank);
    rankIndex = rank;
    if (texRank) texRank->text = std::to_string(rank);
}

} // namespace Proj_vemt::UI::MainMenu
