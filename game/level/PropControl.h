#pragma once
// PropControl — the match and resort prop counters: grants, uses, their item
// reports and "PropChanged". Counters stay within 0 and the 32-bit limit
// (a clamp is logged); a use at 0 spends, reports and announces nothing.
#include "framework/logic/ControlBase.h"
#include "game/level/LevelEnums.h"
#include "game/level/PropManager.h"

#include <memory>

namespace Proj_vemt {

class PropControl : public Framework::ControlBase<PropControl> {
public:
    static constexpr const char* TypeName = "PropControl";

    void AddProp(ItemType type, int n);
    // True when a prop was spent.
    bool UseProp(ItemType type);

    int MatchPropNum() const { return Record().matchPropNum; }
    void SetMatchPropNum(int n) { Record().matchPropNum = n; }
    int ResortPropNum() const { return Record().resortPropNum; }
    void SetResortPropNum(int n) { Record().resortPropNum = n; }

    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;

private:
    friend class Framework::ControlBase<PropControl>;
    PropControl() = default;

    PropSaveData& Record() const;
    // The counter of a prop type; none for coins.
    int* Counter(ItemType type);

    PropManager* propManager = nullptr;
    // Used until the data manager pool has made the prop manager (tools, tests).
    mutable std::unique_ptr<PropManager> fallbackManager_;
};

} // namespace Proj_vemt
