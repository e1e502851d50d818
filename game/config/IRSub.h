#pragma once
// IRSub — one rank step as the rank code sees it: an upper bound and the
// range of the random rise or drop inside it.
#include <vector>

namespace Proj_vemt {

class IRSub {
public:
    virtual ~IRSub() = default;
    virtual int Interface_id() const = 0;
    virtual void set_Interface_id(int value) = 0;
    virtual int Interface_areaValue() const = 0;
    virtual void set_Interface_areaValue(int value) = 0;
    virtual const std::vector<int>& Interface_randValue() const = 0;
    virtual void set_Interface_randValue(std::vector<int> value) = 0;
};

} // namespace Proj_vemt
