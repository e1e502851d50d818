#include "game/screens/RankItem_gs.h"

#include "data/numbers/BigNumExtension.h"
#include "engine/ui/core/CanvasGroup.h"
#include "app/framework/log/CLog.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/tween/UITweens.h"
#include "game/config/ConfigMgr.h"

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

RankItem_gs::Timings RankItem_gs::TimingsFromConfig() {
    const NewRankSettingConfig& config = ConfigMgr::Instance().newRankSettingConfig;
    Timings timings;
    if (config.playerItemScaleT > 0) timings.scaleSeconds = static_cast<float>(config.playerItemScaleT) / 1000.0f;
    if (config.upInfoHidT > 0) timings.fadeSeconds = static_cast<float>(config.upInfoHidT) / 1000.0f;
    return timings;
}

void RankItem_gs::PlaySpecialShowAnim(float scale, float y, bool final, std::function<void()> done) {
    if (final) SetRank(finalRank);
    if (rankSeq && rankSeq->IsActive()) rankSeq->Kill(false);
    rankSeq.reset();
    Kelvo::SceneObject* object = gameObject.get();
    auto* rect = object ? object->GetComponent<Kelvo::RectTransform>() : nullptr;
    if (!rect) {
        if (done) done();
        return;
    }
    const Timings timings = TimingsFromConfig();
    auto sequence = Kelvo::Sequence::Create();
    sequence->Pause();
    if (rect->transform()->localScale().x != scale)
        sequence->Append(Kelvo::UITweens::DOScale(*rect->transform(), glm::vec3(scale, scale, 1.0f), timings.scaleSeconds));
    if (rect->anchoredPosition().y != y) {
        rect->setAnchoredPosition({0.0f, rect->anchoredPosition().y}); // moving the row centres it
        sequence->Join(Kelvo::UITweens::DOAnchorPosY(*rect, y, timings.scaleSeconds));
    }
    auto* scoreBadge = Get<Kelvo::CanvasGroup>("imgScoreShow");
    auto* rankBadge = Get<Kelvo::CanvasGroup>("imgRankUpShow");
    const float scoreAlpha = scoreBadge ? scoreBadge->alpha : 0.0f;
    const float rankAlpha = rankBadge ? rankBadge->alpha : 0.0f;
    Framework::CLog::LogByColor(Framework::LogColor{0, 1, 0, 1}, "StopMove:" + std::to_string(scoreAlpha) + ":" +
                                                                      std::to_string(rankAlpha));
    if (final && scoreAlpha >= 1.0f) {
        sequence->Join(Kelvo::UITweens::DOFade(*scoreBadge, 0.0f, timings.fadeSeconds)->SetEase(Kelvo::Ease::InOutQuart));
        if (rankAlpha >= 1.0f)
            sequence->Join(Kelvo::UITweens::DOFade(*rankBadge, 0.0f, timings.fadeSeconds)->SetEase(Kelvo::Ease::InOutQuart));
    }
    if (sequence->TweenCount() == 0) sequence->AppendInterval(0.01f); // still ends, and says so
    sequence->OnComplete([done = std::move(done)] {
        if (done) done();
    });
    rankSeq = sequence;
    sequence->Play();
}

void RankItem_gs::Recycle() {
    if (rankSeq && rankSeq->IsActive()) rankSeq->Kill(false);
    rankSeq.reset();
    RankItem::Recycle();
}

} // namespace Proj_vemt::UI::MainMenu
