#pragma once
// LangConfigHelper — the game's fixed interface texts in the current
// language, one language key per property. The language module plugs in
// through SetTextSource / SetZhCnSource; until it does, every text is empty
// (as a missing translation) and the language is not Chinese.
#include <functional>
#include <string>

namespace Proj_vemt {

class LangConfigHelper {
public:
    using TextSource = std::function<std::string(const std::string& key)>;
    using ZhCnSource = std::function<bool()>;

    static LangConfigHelper& Instance();

    // ---- the language module's side -----------------------------------------
    void SetTextSource(TextSource source) { textSource_ = std::move(source); }
    void SetZhCnSource(ZhCnSource source) { zhCnSource_ = std::move(source); }
    std::string Get(const std::string& key) const { return textSource_ ? textSource_(key) : std::string(); }
    // The current language is simplified Chinese.
    bool IsZhCn() const { return zhCnSource_ && zhCnSource_(); }

    // ---- texts ----------------------------------------------------------------
    std::string PlayerName() const { return Get("PlayerName"); }
    std::string GameMainUI_Combo() const { return Get("GameMainUI_Combo"); }
    std::string ProcessRewardUI_Process() const { return Get("ProcessRewardUI_Process"); }
    std::string ReviveUI_ResortPropDesc() const { return Get("ReviveUI_ResortPropDesc"); }
    std::string ReviveUI_Title_NoEmpty() const { return Get("ReviveUI_Title_NoEmpty"); }
    std::string ReviveUI_Title_NoEmptyEnough() const { return Get("ReviveUI_Title_NoEmptyEnough"); }
    std::string ReviveUI_Title_TimeOver() const { return Get("ReviveUI_Title_TimeOver"); }
    std::string ReviveUI_MatchPropDesc() const { return Get("ReviveUI_MatchPropDesc"); }
    std::string ReviveUI_AddTime() const { return Get("ReviveUI_AddTime"); }
    std::string ChallengeRankUI_Empty() const { return Get("ChallengeRankUI_Empty"); }
    std::string ChallengeUI_Time() const { return Get("ChallengeUI_Time"); }
    std::string GameSettleUI_Get() const { return Get("SettleUI_Get"); }
    // Both read "SettleUI_Receive".
    std::string GameSettleUI_Receive() const { return Get("SettleUI_Receive"); }
    std::string SettleUI_Receive() const { return Get("SettleUI_Receive"); }
    std::string SettleUI_Title() const { return Get("SettleUI_Title"); }
    std::string NormalUI_Level() const { return Get("NormalUI_Level"); }
    std::string TipUI_GoldNotEnough() const { return Get("TipUI_GoldNotEnough"); }
    std::string SkinTitle03() const { return Get("SkinTitle03"); }
    std::string SignInUI_Day() const { return Get("SignInUI_Day"); }

private:
    LangConfigHelper() = default;
    TextSource textSource_;
    ZhCnSource zhCnSource_;
};

} // namespace Proj_vemt
