#pragma once
// ILv — one level row as the level code sees it.
#include <vector>

namespace Proj_vemt {

class ILv {
public:
    virtual ~ILv() = default;
    virtual int Interface_id() const = 0;
    virtual void set_Interface_id(int value) = 0;
    virtual int Interface_goldReward() const = 0;
    virtual void set_Interface_goldReward(int value) = 0;
    virtual int Interface_ruleId() const = 0;
    virtual void set_Interface_ruleId(int value) = 0;
    virtual const std::vector<int>& Interface_ProgressRewardId() const = 0;
    virtual void set_Interface_ProgressRewardId(std::vector<int> value) = 0;
};

} // namespace Proj_vemt
